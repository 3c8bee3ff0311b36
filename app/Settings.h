// Settings: what the program remembers between runs, in
// $XDG_CONFIG_HOME/yuelin/yuelin.conf (~/.config when the variable is unset
// or not absolute), an INI file kept by QSettings: the month calendar's mode
// ([calendar] mode = lunar, ganzhi or numbers) and whether the user has been
// told once where a closed window goes. Each change is written at once. On
// Qt 6 QSettings writes the whole file through QSaveFile, a temporary file
// beside it flushed to the disk and renamed over it, under a lock file, so a
// reader finds the old file or the new one; a missing folder is made.
// Anything unreadable counts as unset.
//
//   TSettings settings;                            // the user's file
//   settings.CalendarMode()                        -> TCnCalMode::LunarDays at first
//   settings.SetCalendarMode(TCnCalMode::GanZhi);  // [calendar] mode=ganzhi, on the disk
//   TSettings(folder + "/yuelin.conf")             // another file, for tests
#pragma once

#include <QSettings>
#include <QString>

#include "widgets/CnMonthCalendar.h"

class TSettings {
public:
    TSettings() : TSettings(UserFile()) {}
    explicit TSettings(const QString& File);

    // $XDG_CONFIG_HOME/yuelin/yuelin.conf
    static QString UserFile();
    QString File() const { return settings.fileName(); }

    TCnCalMode CalendarMode() const;
    void SetCalendarMode(TCnCalMode Mode);
    // Whether the notice of where a closed window went has been given.
    bool HidingExplained() const;
    void SetHidingExplained();

private:
    void Write();

    QSettings settings;
};
