#include "app/Settings.h"

#include <QStandardPaths>

namespace {

const QString ModeKey = QStringLiteral("calendar/mode");
const QString HidingKey = QStringLiteral("tray/hidingExplained");

const struct {
    TCnCalMode Mode;
    const char* Value;
} Modes[] = {
    {TCnCalMode::LunarDays, "lunar"},
    {TCnCalMode::GanZhi, "ganzhi"},
    {TCnCalMode::DayNumbers, "numbers"},
};

}  // namespace

TSettings::TSettings(const QString& File) : settings(File, QSettings::IniFormat) {}

QString TSettings::UserFile() {
    // XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/yuelin/yuelin.conf");
}

TCnCalMode TSettings::CalendarMode() const {
    const QString value = settings.value(ModeKey).toString();
    for (const auto& m : Modes)
        if (value == QLatin1String(m.Value)) return m.Mode;
    return TCnCalMode::LunarDays;
}

void TSettings::SetCalendarMode(TCnCalMode Mode) {
    for (const auto& m : Modes)
        if (m.Mode == Mode) settings.setValue(ModeKey, QLatin1String(m.Value));
    Write();
}

bool TSettings::HidingExplained() const { return settings.value(HidingKey, false).toBool(); }

void TSettings::SetHidingExplained() {
    settings.setValue(HidingKey, true);
    Write();
}

void TSettings::Write() {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("yuelin: cannot write %s", qPrintable(settings.fileName()));
}
