#include "app/Autostart.h"

#include <unistd.h>

#include <cerrno>

#include "files/DurableFile.h"
#include "files/XdgBase.h"

namespace {

const char* const EntryName = YUELIN_APP_ID ".desktop";

bool HasLine(const std::string& Text, const std::string& Line) {
    for (std::size_t at = Text.find(Line); at != std::string::npos; at = Text.find(Line, at + 1)) {
        const bool starts = at == 0 || Text[at - 1] == '\n';
        const std::size_t end = at + Line.size();
        const bool ends = end == Text.size() || Text[end] == '\n' || Text[end] == '\r';
        if (starts && ends) return true;
    }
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
    if (File.empty() || ReadWholeFile(File, 1 << 16, text) != 0) return false;
    return !HasLine(text, "Hidden=true") && !HasLine(text, "X-GNOME-Autostart-enabled=false");
}

int SetAutostart(const std::filesystem::path& File, bool Enabled) {
    if (File.empty()) return ENOENT;
    if (!Enabled) {
        if (::unlink(File.c_str()) != 0 && errno != ENOENT) return errno;
        return 0;
    }
    if (const int error = MakeFolders(File.parent_path()); error != 0) return error;
    return ReplaceFileDurably(File, AutostartEntry(), 0644);
}
