// Settings: what the program remembers between runs, in
// $XDG_CONFIG_HOME/yuelin/yuelin.conf (~/.config when the variable is unset
// or not absolute), an INI file: the month calendar's mode ([calendar] mode =
// lunar, ganzhi or numbers) and whether the user has been told once where a
// closed window goes ([tray] hidingExplained = true).
//
// Each change is written at once, as one read-modify-write under a lock on
// the file's folder: the file is read whole, only the changed value's line is
// rewritten (comments, order and keys of others kept byte for byte,
// files/IniText.h), and the result replaces the file atomically
// (files/DurableFile.h); a missing folder is made. A file that cannot be read
// is never written over: the change is refused with a warning. Anything
// unreadable reads as unset.
//
//   TSettings settings;                            // the user's file
//   settings.CalendarMode()                        -> TCnCalMode::LunarDays at first
//   settings.SetCalendarMode(TCnCalMode::GanZhi);  // [calendar] mode=ganzhi, on the disk
//   TSettings(folder + "/yuelin.conf")             // another file, for tests
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "widgets/CnMonthCalendar.h"

class TSettings {
public:
    TSettings() : TSettings(UserFile()) {}
    explicit TSettings(const QString& File) : file(File) {}

    // $XDG_CONFIG_HOME/yuelin/yuelin.conf; empty with neither a config folder nor a home.
    static QString UserFile();
    QString File() const { return file; }

    TCnCalMode CalendarMode() const;
    void SetCalendarMode(TCnCalMode Mode);
    // Whether the notice of where a closed window went has been given.
    bool HidingExplained() const;
    void SetHidingExplained();

private:
    std::optional<std::string> Value(const char* Section, const char* Key) const;
    void SetValue(const char* Section, const char* Key, const std::string& Value);

    QString file;
};
