// DesktopShell: the program's life on the desktop around its window.
//
// It gives the month calendar the mode the settings remember and remembers
// each change (Settings.h). With a tray (WithTray: Qt found a host), it puts
// the tray icon there (TrayIcon.h) and closing the window only hides it, the
// first time with a notification saying where the window went; the program
// then ends by the menu's 結束. Without one the window behaves as it always
// has. It sends today's reminders once the program runs, and the new day's
// at each midnight, when the window's tick finds another day; the tray's
// picture and tooltip turn then too. Activate (a second launch, a launcher)
// shows the window; RunAction runs an action of the application bus
// ("report", "quit"). Start shows the window, or with Hidden and a tray
// leaves the program in the tray alone. At login the panel may come up after
// the program: started hidden with no tray yet, it asks TrayAppears every
// quarter of a second for the tray's patience (10 s) and goes into the tray
// when one comes, showing the window only if none did.
//
// The user's own days (the window's, TWatchedDays) remind on their day and
// on their reminder days before (OwnDaysOf); a change of the file sends what
// it brings for today, and turns the tooltip.
//
//   TDesktopShell shell(form, settings, QSystemTrayIcon::isSystemTrayAvailable());
//   shell.Start(options.Hidden, &QSystemTrayIcon::isSystemTrayAvailable);
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/DesktopNotifier.h"
#include "reminders/Reminders.h"

class TForm1;
class TReminderSender;
class TSettings;
class TTrayIcon;

class TDesktopShell : public QObject {
    Q_OBJECT
public:
    TDesktopShell(TForm1& Window, TSettings& Settings, bool WithTray, QObject* Parent = nullptr);
    ~TDesktopShell() override;

    void Start(bool Hidden, std::function<bool()> TrayAppears = {});
    // How long a hidden start waits for a tray to appear.
    void SetTrayPatience(std::chrono::milliseconds Value) { trayPatience = Value; }
    TTrayIcon* Tray() const { return tray.get(); }

    // The entries of the user's own days that remind on Date.
    std::vector<TOwnDayEntry> OwnDaysOf(const TCivilDate& Date) const;

public slots:
    void Activate();
    void RunAction(const QString& Name);

private:
    void AddTray();
    void WaitForTray(std::function<bool()> TrayAppears);
    // A new day, or new days of the user's for it: the tray turns, and its reminders go out.
    void TodayChanged();
    void SendReminders();
    void ExplainHiding();

    TForm1& window;
    TSettings& settings;
    TDesktopNotifier notifier;
    std::unique_ptr<TReminderSender> reminders;
    std::unique_ptr<TTrayIcon> tray;
    std::chrono::milliseconds trayPatience{10000};
};
