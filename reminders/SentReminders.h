// SentReminders: the keys of the reminders already sent (Reminders.h), kept in
// a file so that a restart sends none of them again.
//
// The file is $XDG_STATE_HOME/yuelin/reminders-sent (~/.local/state when the
// variable is unset or not an absolute path), one key a line after a comment
// line. Marking keys sent reads the file, adds them and replaces the file
// whole (DurableFile.h), all under the lock of reminders-sent.lock beside it
// (FileLock.h): two programs marking at once lose neither's keys, and a crash
// leaves the old record or the new one, never a part. Keys of days more than
// a week before the day marked are dropped then, so the file stays short.
// Missing folders are made, 0700 as the XDG base directories want them.
//
//   TSentReminders sent(SentRemindersPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
//   sent.Unsent({"2025-10-06 festival 7"}, error)   -> {"2025-10-06 festival 7"}, error 0
//   sent.Mark({"2025-10-06 festival 7"}, {2025, 10, 6})   -> 0 (or an errno)
//   sent.Unsent({"2025-10-06 festival 7"}, error)   -> {}
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/CivilDate.h"

// The record's path for these values of XDG_STATE_HOME and HOME (null or
// empty when unset); empty when neither gives a folder.
std::filesystem::path SentRemindersPath(const char* StateHome, const char* Home);

class TSentReminders {
public:
    explicit TSentReminders(std::filesystem::path File) : file_(std::move(File)) {}

    const std::filesystem::path& File() const { return file_; }
    // The keys of Keys the record does not hold, in their order. A record that
    // cannot be read (Error: its errno; a missing one is an empty record, 0)
    // holds none.
    std::vector<std::string> Unsent(const std::vector<std::string>& Keys, int& Error) const;
    // Adds Keys to the record, Today being the day they were sent: 0 or an errno.
    int Mark(const std::vector<std::string>& Keys, const TCivilDate& Today) const;

private:
    std::filesystem::path file_;
};
