/*
 * Ties the window, the settings, the tray icon and the reminders together. The constructor wires
 * the signals and, if a tray is there, adds the icon; Start then decides what becomes visible and
 * queues the first reminders. Later changes of the day or of the user's own days come through
 * TodayChanged. The tray pointer tells the two ways of running apart, and it may be filled late,
 * by WaitForTray, so code outside the tray's own handlers tests it first.
 */
#include "app/DesktopShell.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "app/Autostart.h"
#include "app/Form1.h"
#include "app/ReminderSender.h"
#include "app/Settings.h"
#include "app/TrayIcon.h"
#include "app/WatchedDays.h"
#include "widgets/CnMonthCalendar.h"

TDesktopShell::TDesktopShell(TForm1& Window, TSettings& Settings, bool WithTray, QObject* Parent)
    : QObject(Parent), window(Window), settings(Settings) {
    TCnMonthCalendar& calendar = window.Calendar();
    // Set before the connection below, so that restoring the mode does not write it back to the
    // settings.
    calendar.SetMode(settings.CalendarMode());
    connect(&calendar, &TCnMonthCalendar::modeChanged, this, [this] { settings.SetCalendarMode(window.Calendar().Mode()); });

    reminders = std::make_unique<TReminderSender>(
        notifier, TSentReminders(SentRemindersPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))));
    connect(&window, &TForm1::dayChanged, this, &TDesktopShell::TodayChanged);
    // A day added or changed in the file today may remind today; what was
    // sent already is not sent again.
    connect(window.OwnDays(), &TWatchedDays::changed, this, &TDesktopShell::TodayChanged);

    if (WithTray) AddTray();
}

// Defined here, where the types behind the two unique_ptr members are complete; the header only
// declares them.
TDesktopShell::~TDesktopShell() = default;

// Runs from the constructor or, after a hidden start, from the poll. It draws the current day at
// once, because the window's first dayChanged was emitted in its own constructor, before this
// object could hear it.
void TDesktopShell::AddTray() {
    tray = std::make_unique<TTrayIcon>(window, AutostartFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    tray->ShowDay(window.TodayFacts());
    tray->SetOwnDaysHandler([this] { window.OpenOwnDays(); });
    window.SetHideOnClose(true);
    // The program ends by the menu, not with its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    connect(&window, &TForm1::hiddenOnClose, this, &TDesktopShell::ExplainHiding);
}

void TDesktopShell::Start(bool Hidden, std::function<bool()> TrayAppears) {
    if (tray) tray->Icon().show();
    // Three outcomes: hidden without a tray but with a way to ask for one waits; hidden with a
    // tray shows no window; anything else shows the window, so that a start is not left with
    // nothing to see.
    if (Hidden && !tray && TrayAppears)
        WaitForTray(std::move(TrayAppears));
    else if (!Hidden || !tray)
        window.show();
    // Once the program runs: the first paint goes first.
    QTimer::singleShot(0, this, &TDesktopShell::SendReminders);
}

void TDesktopShell::WaitForTray(std::function<bool()> TrayAppears) {
    auto* poll = new QTimer(this);
    poll->setInterval(250);
    // A deadline on the steady clock, which a change of the system time does not move.
    const auto given = std::chrono::steady_clock::now() + trayPatience;
    // The tray is asked for before the deadline is checked, so the last tick still gets a chance.
    // While time remains, the early return keeps the timer running; both other branches end the
    // poll. With 10 s of patience that is about 40 questions.
    connect(poll, &QTimer::timeout, this, [this, poll, given, appears = std::move(TrayAppears)] {
        if (appears()) {
            AddTray();
            tray->Icon().show();
        } else if (std::chrono::steady_clock::now() < given) {
            return;
        } else {
            qInfo("yuelin: no tray appeared; the window shows instead");
            window.show();
        }
        poll->deleteLater();
    });
    poll->start();
}

std::vector<TOwnDayEntry> TDesktopShell::OwnDaysOf(const TCivilDate& Date) const {
    // Holding the pointer keeps this calendar alive and makes each notice's Index refer to the
    // same list of days it came from.
    const std::shared_ptr<const TUserDayCalendar> days = window.OwnDays()->Calendar();
    std::vector<TOwnDayEntry> entries;
    for (const TDayNotice& notice : days->NoticesOn(Date)) {
        const TUserDay& day = days->Days()[notice.Index];
        entries.push_back({day.Name, notice.DaysAhead, day.Uid});
    }
    return entries;
}

void TDesktopShell::Activate() { window.Present(); }

// Names come from outside the program, so an unknown one is only logged.
void TDesktopShell::RunAction(const QString& Name) {
    if (Name == QLatin1String("report"))
        window.ShowTodayReport();
    else if (Name == QLatin1String("quit"))
        QApplication::quit();
    else if (Name == QLatin1String("activate"))
        Activate();
    else
        qWarning("yuelin: no action %s", qPrintable(Name));
}

void TDesktopShell::TodayChanged() {
    // Without a tray, perhaps one still awaited, there is nothing to turn; AddTray draws the day
    // when it comes.
    if (tray) tray->ShowDay(window.TodayFacts());
    SendReminders();
}

void TDesktopShell::SendReminders() {
    // The one set of facts gives both the day and the date for the own days, so the two cannot
    // disagree.
    const TDayFacts& today = window.TodayFacts();
    reminders->Send(ReminderDayOf(today, window.Holidays(), OwnDaysOf(today.Date)));
}

// Connected only in AddTray, so tray is set here. The setting is stored before anything is sent:
// the explanation is tried once, even if the server refuses it. Without a server the tray icon
// shows the message itself.
void TDesktopShell::ExplainHiding() {
    if (settings.HidingExplained()) return;
    settings.SetHidingExplained();
    //: The notification when a closed window went to the tray.
    const QString title = tr("月曆仍在執行");
    const QString body = tr("視窗已收到系統匣。按一下圖示可再開啟，從圖示的選單結束程式。");
    if (notifier.Available())
        notifier.Notify(title, body);
    else
        tray->Icon().showMessage(title, body);
}
