// The program's life around its window (DesktopShell.h): the remembered
// mode, closing with and without a tray, starting hidden, and midnight.
// Without a session bus here, no notification server is found.
#include <QApplication>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DesktopShell.h"
#include "app/Form1.h"
#include "app/Settings.h"
#include "app/TrayIcon.h"
#include "app/WatchedDays.h"
#include "days/DaysStore.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "tests/app/HolidayData.h"
#include "tests/days/UserDays.h"
#include "widgets/CnMonthCalendar.h"

namespace {

// No test of this program reaches the user's session bus, nor sends to
// their notification server: the address is set before anything connects.
const bool NoSessionBus = (qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/yuelin-test-bus"), true);

// The messages of a category while the object lives.
class LogCapture {
public:
    explicit LogCapture(const char* Category) {
        category = Category;
        lines.clear();
        previous = qInstallMessageHandler(&Handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    static inline std::vector<std::string> lines;

private:
    static void Handle(QtMsgType, const QMessageLogContext& Context, const QString& Message) {
        if (Context.category && category == Context.category) lines.push_back(Message.toStdString());
    }
    static inline std::string category;
    QtMessageHandler previous;
};

class DesktopShell : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing of the user's: their config and state.
        ASSERT_TRUE(NoSessionBus);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME"}) saved.emplace_back(name, qgetenv(name));
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toLocal8Bit());
        SetClock(EncodeDate(2025, 10, 5) + EncodeTime(23, 59, 58, 0));
        form = std::make_unique<TForm1>(nullptr, DaysFile());
        settings = std::make_unique<TSettings>(home.path() + QStringLiteral("/config/yuelin/yuelin.conf"));
    }
    void TearDown() override {
        shell.reset();
        form.reset();
        SetClockSource({});
        QApplication::setQuitOnLastWindowClosed(true);
        for (const auto& [name, value] : saved)
            if (value.isNull()) qunsetenv(name); else qputenv(name, value);
    }
    void SetClock(TDateTime Moment) {
        clock = Moment;
        SetClockSource([this] { return clock; });
    }
    void Start(bool WithTray, bool Hidden = false) {
        shell = std::make_unique<TDesktopShell>(*form, *settings, WithTray);
        shell->Start(Hidden);
        QCoreApplication::processEvents();  // the start's reminders
    }
    std::string DaysFile() const { return (home.path() + QStringLiteral("/days.ics")).toStdString(); }
    // Adds a day to the file the window reads, as the command line would.
    void AddDay(const TUserDay& Day) {
        ASSERT_TRUE(ChangeDays({DaysFile(), false}, [&](TDaysFile& f) { return !f.Add(Day, 946684800).empty(); }).Written);
    }
    void TickAt(TDateTime Moment) {
        SetClock(Moment);
        form->findChild<TTimer*>(QStringLiteral("Timer1"))->OnTimer(nullptr);
    }

    THolidayData holidayData;
    QTemporaryDir home;
    std::vector<std::pair<const char*, QByteArray>> saved;
    TDateTime clock = 0;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TSettings> settings;
    std::unique_ptr<TDesktopShell> shell;
};

TEST_F(DesktopShell, TheCalendarTakesTheRememberedModeAndEveryChangeIsRemembered) {
    settings->SetCalendarMode(TCnCalMode::GanZhi);
    Start(false);
    EXPECT_EQ(form->Calendar().Mode(), TCnCalMode::GanZhi);
    form->Calendar().SetMode(TCnCalMode::DayNumbers);
    EXPECT_EQ(TSettings(settings->File()).CalendarMode(), TCnCalMode::DayNumbers);
}

TEST_F(DesktopShell, WithoutATrayTheWindowShowsAndClosesAsBefore) {
    Start(false, true);  // --hidden, but no tray to hide in
    EXPECT_EQ(shell->Tray(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    QApplication::setQuitOnLastWindowClosed(false);  // the test's own loop goes on
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(settings->HidingExplained());
}

TEST_F(DesktopShell, WithATrayClosingHidesTheWindowAndTheFirstTimeSaysWhere) {
    Start(true, true);
    ASSERT_NE(shell->Tray(), nullptr);
    EXPECT_FALSE(form->isVisible()) << "--hidden: the tray alone";
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed()) << "the program ends by its menu";
    shell->Activate();  // a second launch
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(settings->HidingExplained());
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(TSettings(settings->File()).HidingExplained()) << "told once, remembered";
    shell->RunAction(QStringLiteral("report"));
    EXPECT_TRUE(form->isVisible());
}

// The tick that finds a new day turns the tray's picture and tooltip and
// sends the new day's reminders; with no notification server, one line says
// they were not sent.
TEST_F(DesktopShell, AtMidnightTheTrayTurnsAndTheNewDaysRemindersGoOut) {
    LogCapture log("yuelin.reminders");
    Start(true);
    EXPECT_EQ(shell->Tray()->Day().Text, QStringLiteral("十四"));
    EXPECT_TRUE(LogCapture::lines.empty()) << "5 October reminds of nothing";
    TickAt(EncodeDate(2025, 10, 5) + EncodeTime(23, 59, 59, 0));
    EXPECT_EQ(shell->Tray()->Day().Text, QStringLiteral("十四"));
    TickAt(EncodeDate(2025, 10, 6));
    EXPECT_EQ(shell->Tray()->Day(), (TTrayDay{QStringLiteral("十五"), true, true}));
    EXPECT_TRUE(shell->Tray()->Icon().toolTip().contains(QStringLiteral("中秋節")));
    ASSERT_EQ(LogCapture::lines.size(), 1u);
    EXPECT_EQ(LogCapture::lines[0], "no notification server on the session bus: 1 reminders of 2025-10-06 not sent");
    TickAt(EncodeDate(2025, 10, 6) + EncodeTime(0, 0, 1, 0));
    EXPECT_EQ(LogCapture::lines.size(), 1u) << "one pass a day";
}

// At login the panel may come up after the program: a hidden start without
// a tray waits for one and goes into it, and shows the window only when none
// came within its patience.
TEST_F(DesktopShell, AHiddenStartWaitsForATrayAndShowsTheWindowOnlyWhenNoneCame) {
    int asked = 0;
    shell = std::make_unique<TDesktopShell>(*form, *settings, false);
    shell->Start(true, [&] { return ++asked == 3; });
    EXPECT_EQ(shell->Tray(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell->Tray() != nullptr; }, 5000));
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(form->isVisible()) << "in the tray alone";
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed()) << "the program ends by its menu";
    QTest::qWait(600);
    EXPECT_EQ(asked, 3) << "asked no more once the tray came";

    shell.reset();
    QApplication::setQuitOnLastWindowClosed(true);  // as a program starts
    form = std::make_unique<TForm1>(nullptr, DaysFile());
    shell = std::make_unique<TDesktopShell>(*form, *settings, false);
    shell->SetTrayPatience(std::chrono::milliseconds(600));
    shell->Start(true, [] { return false; });
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isVisible(); }, 5000)) << "no tray came: the window";
    EXPECT_EQ(shell->Tray(), nullptr);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

// The user's days remind on their day and on their reminder day before,
// named by their UID, and name themselves in the tooltip; a day the file
// gains while the program runs reminds at once.
TEST_F(DesktopShell, TheUsersDaysRemindOnTheirDayAndTheDaysBeforeAndShowInTheTooltip) {
    AddDay(Day("mom", "媽媽生日", {TDayCalendar::Lunar, 8, 15}, 1));  // 6 October 2025
    form = std::make_unique<TForm1>(nullptr, DaysFile());
    LogCapture log("yuelin.reminders");
    Start(true);
    const std::string uid = form->OwnDays()->Days().at(0).Uid;
    const std::vector<TOwnDayEntry> dayBefore = shell->OwnDaysOf({2025, 10, 5});
    ASSERT_EQ(dayBefore.size(), 1u);
    EXPECT_EQ(dayBefore[0].Name, "媽媽生日");
    EXPECT_EQ(dayBefore[0].DaysBefore, 1);
    EXPECT_EQ(dayBefore[0].Id, uid);
    ASSERT_EQ(LogCapture::lines.size(), 1u);
    EXPECT_EQ(LogCapture::lines[0], "no notification server on the session bus: 1 reminders of 2025-10-05 not sent");
    EXPECT_FALSE(shell->Tray()->Icon().toolTip().contains(QStringLiteral("媽媽生日")));

    TickAt(EncodeDate(2025, 10, 6));
    EXPECT_TRUE(shell->Tray()->Icon().toolTip().contains(QStringLiteral("媽媽生日")));
    ASSERT_EQ(LogCapture::lines.size(), 2u);
    EXPECT_EQ(LogCapture::lines[1], "no notification server on the session bus: 2 reminders of 2025-10-06 not sent")
        << "中秋節 and 媽媽生日";

    AddDay(Day("", "結婚紀念日", {TDayCalendar::Gregorian, 10, 6}));
    form->OwnDays()->Reload();  // as the watcher does
    EXPECT_TRUE(shell->Tray()->Icon().toolTip().contains(QStringLiteral("結婚紀念日")));
    ASSERT_EQ(LogCapture::lines.size(), 3u);
    EXPECT_EQ(LogCapture::lines[2], "no notification server on the session bus: 3 reminders of 2025-10-06 not sent");
}

}  // namespace
