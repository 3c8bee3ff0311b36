// Yuelin: the Chinese calendar's desktop window.
//
// The calendar library has built its name tables before main runs; then
// YUELIN_TODAY, when set, sets the clock's day (TodayOverride.h), the
// application takes its title and the language the environment chooses, or
// the one --lang names (WindowOptions.h), and asks the session bus whether
// the program runs already (ApplicationBus.h): if so, the running one shows
// its window (unless this launch is --hidden) and this one ends with 0.
// Otherwise the main window is created (which fills it with today and reads
// the user's days, of the file --days-file names or of the default place),
// the desktop shell gives it its remembered mode, a tray icon where there is
// a tray and the day's reminders (DesktopShell.h), and the message loop runs
// until the window is closed, or with a tray until 結束 in its menu.
#include <QSystemTrayIcon>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ApplicationBus.h"
#include "app/DesktopShell.h"
#include "app/Form1.h"
#include "app/Settings.h"
#include "app/TodayOverride.h"
#include "app/WindowOptions.h"
#include "platform/Application.h"
#include "platform/UiLanguage.h"

int main(int argc, char** argv) {
    const TWindowOptions options = ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.Error.empty()) {
        std::fprintf(stderr, "%s\n", options.Error.c_str());
        return 2;
    }
    const TLanguage language = options.Language.value_or(LanguageOf(TLanguageEnvironment::OfProcess()));
    if (const std::string error = ApplyTodayOverride(std::getenv("YUELIN_TODAY"), language); !error.empty()) {
        std::fprintf(stderr, "yuelin: %s\n", error.c_str());
        return 2;
    }
    // The toolkit sees only the program's name: none of its own options apply.
    int argumentCount = 1;
    TApplication Application(argumentCount, argv);
    if (options.Language) SetUiLanguage(*options.Language);
    Application.SetTitle(QStringLiteral("Qorvane: Yuelin V1.0"));
    // Lets the desktop match the window to its menu entry and icon.
    Application.setDesktopFileName(QStringLiteral(YUELIN_APP_ID));

    TApplicationBus bus;
    if (bus.Claim() == TApplicationBus::Running) {
        if (options.Hidden) return 0;
        QString error;
        if (bus.ActivateRunning(error)) return 0;
        std::fprintf(stderr, "yuelin: the running Yuelin did not answer: %s\n", qPrintable(error));
        return 1;
    }

    TForm1 Form1(nullptr, options.DaysFile);
    TSettings settings;
    TDesktopShell shell(Form1, settings, QSystemTrayIcon::isSystemTrayAvailable());
    QObject::connect(&bus, &TApplicationBus::activated, &shell, &TDesktopShell::Activate);
    QObject::connect(&bus, &TApplicationBus::actionActivated, &shell, &TDesktopShell::RunAction);
    shell.Start(options.Hidden, &QSystemTrayIcon::isSystemTrayAvailable);
    return Application.exec();
}
