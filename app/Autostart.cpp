#include "app/Autostart.h"

#include <unistd.h>

#include <cerrno>

#include "files/DurableFile.h"
#include "files/FileLock.h"
#include "files/IniText.h"
#include "files/XdgBase.h"

namespace {

const char* const EntryName = YUELIN_APP_ID ".desktop";

constexpr std::size_t LargestEntry = 1 << 16;

// The keys by which an entry is turned off, as desktops' settings write them,
// and the values that turn it off and on again.
struct TSwitchKey {
    const char* Key;
    const char* Off;
    const char* On;
};
constexpr TSwitchKey SwitchKeys[] = {{"Hidden", "true", "false"}, {"X-GNOME-Autostart-enabled", "false", "true"}};

bool TurnedOff(const std::string& Entry) {
    for (const TSwitchKey& k : SwitchKeys)
        if (IniValue(Entry, "Desktop Entry", k.Key) == k.Off) return true;
    return false;
}

}  // namespace

std::filesystem::path AutostartFile(const char* ConfigHome, const char* Home) {
    const std::filesystem::path base = XdgBaseFolder(ConfigHome, Home, ".config");
    if (base.empty()) return {};
    return base / "autostart" / EntryName;
}

std::string AutostartEntry() {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Yuelin\n"
           "Name[zh_TW]=月曆\n"
           "Name[zh_CN]=月历\n"
           "Comment=Today's lunar date in the tray, and reminders of festivals, solar terms and days off\n"
           "Comment[zh_TW]=在系統匣顯示今天的農曆，並提醒節日、節氣與放假\n"
           "Comment[zh_CN]=在系统托盘显示今天的农历，并提醒节日、节气与放假\n"
           "Exec=yuelin --hidden\n"
           "Icon=" YUELIN_APP_ID "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool AutostartEnabled(const std::filesystem::path& File) {
    std::string text;
    if (File.empty() || ReadWholeFile(File, LargestEntry, text) != 0) return false;
    return !TurnedOff(text);
}

int SetAutostart(const std::filesystem::path& File, bool Enabled) {
    if (File.empty()) return ENOENT;
    if (!Enabled) {
        if (::unlink(File.c_str()) != 0 && errno != ENOENT) return errno;
        return 0;
    }
    if (const int error = MakeFolders(File.parent_path()); error != 0) return error;
    TFileLock lock;
    if (const int error = lock.Acquire(File.parent_path()); error != 0) return error;
    RemoveLeftoverTemporaries(File);
    std::string text;
    const int read = ReadWholeFile(File, LargestEntry, text);
    if (read == ENOENT) return ReplaceFileDurably(File, AutostartEntry(), 0644);
    if (read != 0) return read;  // an entry that cannot be read is never written over
    // An entry that is there keeps what its owner put in it; only its switches turn.
    std::string changed = text;
    for (const TSwitchKey& k : SwitchKeys)
        if (IniValue(changed, "Desktop Entry", k.Key) == k.Off) changed = WithIniValue(changed, "Desktop Entry", k.Key, k.On);
    return changed == text ? 0 : ReplaceFileDurably(File, changed);
}
