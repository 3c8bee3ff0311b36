/*
 * Turns a text file into a sorted set of keys and back, parsing it afresh on every call, so the
 * object carries no state but the path. Unsent only filters against that set and records nothing;
 * keys are held back later only once Mark has written them. Mark does its read, merge, pruning and
 * rewrite under one lock.
 */
#include "reminders/SentReminders.h"

#include <cerrno>
#include <set>

#include "files/DurableFile.h"
#include "files/FileLock.h"
#include "files/XdgBase.h"
#include "reminders/Reminders.h"

namespace {

constexpr std::size_t LargestRecord = 1 << 20;
constexpr int KeptDays = 7;
const char* const Heading = "# Reminders Yuelin has sent, one a line; a key begins with its day.\n";

// The record's lines that are keys.
std::set<std::string> KeysOf(const std::string& Text) {
    std::set<std::string> keys;
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find('\n', start);
        if (end == std::string::npos) end = Text.size();
        const std::string line = Text.substr(start, end - start);
        // Skipping '#' lines drops the heading here, so Mark can write it anew without it piling
        // up.
        if (!line.empty() && line[0] != '#') keys.insert(line);
        start = end + 1;
    }
    return keys;
}

// Reads the record: 0 (a missing file being an empty record) or an errno.
int ReadKeys(const std::filesystem::path& File, std::set<std::string>& Keys) {
    std::string text;
    const int error = ReadWholeFile(File, LargestRecord, text);
    if (error == ENOENT) return 0;
    if (error == 0) Keys = KeysOf(text);
    return error;
}

}  // namespace

std::filesystem::path SentRemindersPath(const char* StateHome, const char* Home) {
    const std::filesystem::path base = XdgBaseFolder(StateHome, Home, ".local/state");
    if (base.empty()) return {};
    return base / "yuelin" / "reminders-sent";
}

std::vector<std::string> TSentReminders::Unsent(const std::vector<std::string>& Keys, int& Error) const {
    std::set<std::string> sent;
    // On an error the set stays empty, so every key comes back as unsent.
    Error = file_.empty() ? ENOENT : ReadKeys(file_, sent);
    std::vector<std::string> unsent;
    for (const std::string& key : Keys)
        if (!sent.count(key)) unsent.push_back(key);
    return unsent;
}

int TSentReminders::Mark(const std::vector<std::string>& Keys, const TCivilDate& Today) const {
    if (file_.empty()) return ENOENT;
    if (const int error = MakeFolders(file_.parent_path()); error != 0) return error;
    TFileLock lock;
    // The lock has its own file because file_ itself is replaced by each write.
    std::filesystem::path lockFile = file_;
    lockFile += ".lock";
    if (const int error = lock.Acquire(lockFile); error != 0) return error;
    RemoveLeftoverTemporaries(file_);
    std::set<std::string> keys;
    // An unreadable record is not replaced: what it holds would be lost.
    if (const int error = ReadKeys(file_, keys); error != 0) return error;
    keys.insert(Keys.begin(), Keys.end());

    // ISO dates sort as text in day order, so comparing a key's leading characters is enough:
    // marking on 2025-10-06 gives 2025-09-29, which is kept, while 2025-09-28 is dropped.
    const std::string first = IsoDateText(DaysAfter(Today, -KeptDays));
    std::string text = Heading;
    for (const std::string& key : keys)
        if (key.compare(0, first.size(), first) >= 0) text += key + "\n";
    return ReplaceFileDurably(file_, text, 0600);
}
