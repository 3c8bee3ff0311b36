/*
 * Keeps the program's settings as text values in one INI file, with nothing cached: each getter
 * reads the file again, and each setter goes through SetValue, which changes one value under a
 * lock and replaces the file. Reading failures give the caller a default, while writing failures
 * are logged and leave the setting as it was.
 */
#include "app/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "files/DurableFile.h"
#include "files/FileLock.h"
#include "files/IniText.h"
#include "files/XdgBase.h"

namespace {

// A settings file is a few lines; anything larger is not ours to rewrite.
constexpr std::size_t LargestFile = 1 << 20;

// Read in both directions, by CalendarMode and SetCalendarMode. The texts are stored in users'
// files, so renaming one makes files that hold the old text fall back to LunarDays.
const struct {
    TCnCalMode Mode;
    const char* Value;
} Modes[] = {
    {TCnCalMode::LunarDays, "lunar"},
    {TCnCalMode::GanZhi, "ganzhi"},
    {TCnCalMode::DayNumbers, "numbers"},
};

}  // namespace

QString TSettings::UserFile() {
    // By the rule of every user file of the program's (XdgBase.h).
    const std::filesystem::path base = XdgBaseFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config");
    if (base.empty()) return {};
    return QString::fromStdString((base / "yuelin" / "yuelin.conf").string());
}

std::optional<std::string> TSettings::Value(const char* Section, const char* Key) const {
    std::string text;
    if (ReadWholeFile(file.toStdString(), LargestFile, text) != 0) return std::nullopt;
    return IniValue(text, Section, Key);
}

void TSettings::SetValue(const char* Section, const char* Key, const std::string& Value) {
    const std::filesystem::path path = file.toStdString();
    const auto refuse = [&](int Error) {
        qWarning("yuelin: cannot write %s: %s", path.c_str(), std::strerror(Error));
    };
    if (const int error = MakeFolders(path.parent_path()); error != 0) return refuse(error);
    // Held until the function returns, so that the read, the change and the replacement are one
    // step to other writers that take this lock.
    TFileLock lock;
    if (const int error = lock.Acquire(path.parent_path()); error != 0) return refuse(error);
    RemoveLeftoverTemporaries(path);
    std::string text;
    // A missing file counts as empty text and is created below; a file that exists but cannot be
    // read whole is left alone.
    if (const int error = ReadWholeFile(path, LargestFile, text); error != 0 && error != ENOENT)
        return refuse(error);  // never written over
    const std::string changed = WithIniValue(text, Section, Key, Value);
    if (changed == text) return;
    if (const int error = ReplaceFileDurably(path, changed); error != 0) refuse(error);
}

TCnCalMode TSettings::CalendarMode() const {
    const std::optional<std::string> value = Value("calendar", "mode");
    // Compares the text, and an absent value equals no entry: "ganzhi" gives GanZhi, while a
    // missing file or an unknown word gives LunarDays.
    for (const auto& m : Modes)
        if (value == m.Value) return m.Mode;
    return TCnCalMode::LunarDays;
}

void TSettings::SetCalendarMode(TCnCalMode Mode) {
    for (const auto& m : Modes)
        if (m.Mode == Mode) SetValue("calendar", "mode", m.Value);
}

bool TSettings::HidingExplained() const { return Value("tray", "hidingExplained") == "true"; }

void TSettings::SetHidingExplained() { SetValue("tray", "hidingExplained", "true"); }
