// The today panel of the real window, for clocks fixed by the tests.
#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "app/Form1.h"
#include "app/TodayPanel.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "tests/app/HolidayData.h"
#include "tests/app/WindowFixture.h"

namespace {

TDateTime At(int Year, int Month, int Day, int Hour, int Minute, int Second) {
    return EncodeDate(Year, Month, Day) + EncodeTime(Hour, Minute, Second, 0);
}

class TodayPanel : public ::testing::Test {
protected:
    void SetClock(TDateTime Moment) {
        clock = Moment;
        SetClockSource([this] { return clock; });
    }
    // A window created at the given moment.
    TForm1& FormAt(TDateTime Moment) {
        SetClock(Moment);
        form = std::make_unique<TForm1>();
        return *form;
    }
    // The panel refreshed at another moment, as a timer tick does.
    void TickAt(TDateTime Moment) {
        SetClock(Moment);
        Tick(*form);
    }
    // What a label of the window shows.
    std::string Shown(const char* Name) const { return Control<TLabel>(*form, Name)->Caption().toStdString(); }
    const TTodayPanel& Panel() const { return *Control<TTodayPanel>(*form, "GroupBox1"); }
    void TearDown() override { SetClockSource({}); }

    THolidayData holidayData;  // the shipped schedule, whatever the machine
    TDateTime clock = 0;
    std::unique_ptr<TForm1> form;
};

TEST_F(TodayPanel, IsFilledForTheMomentOfCreationBeforeAnyTick) {
    // 24 February 2024, 13:05:09: the 15th of the first lunar month of 甲辰, a 戊午 day.
    FormAt(At(2024, 2, 24, 13, 5, 9));
    EXPECT_EQ(Shown("bsSkinStdLabel24"), "24-February-2024 (Saturday)");
    EXPECT_EQ(Shown("bsSkinStdLabel18"), "13:05:09 (1:05:09 pm)");
    EXPECT_EQ(Shown("bsSkinStdLabel23"), "2024 年 1 月 十五");
    EXPECT_EQ(Shown("bsSkinStdLabel22"), "甲辰 (龍)");
    EXPECT_EQ(Shown("bsSkinStdLabel21"), "丙寅");
    EXPECT_EQ(Shown("bsSkinStdLabel20"), "戊午");
    EXPECT_EQ(Shown("bsSkinStdLabel17"), "己未");
    EXPECT_EQ(Shown("bsSkinStdLabel34"), "雙魚");
    EXPECT_EQ(Shown("bsSkinStdLabel35"), "胃 / 胃土雉");
    EXPECT_EQ(Shown("bsSkinStdLabel36"), "火");
    EXPECT_EQ(Shown("bsSkinStdLabel37"), "");
    EXPECT_EQ(Shown("bsSkinStdLabel38"), "房床碓外正東");
    EXPECT_EQ(Panel().Today().Year, 2024);
    EXPECT_EQ(Panel().Today().Month, 2);
    EXPECT_EQ(Panel().Today().Day, 24);
    EXPECT_EQ(Panel().Today().Hour, 13);
}

TEST_F(TodayPanel, StartUpPutsTodayIntoTheInputsSpinnersAndCalendar) {
    const TDateTime moment = At(2024, 2, 24, 13, 5, 9);
    TForm1& f = FormAt(moment);
    EXPECT_EQ(Control<TEdit>(f, "bsSkinEdit1")->Text(), "2024");
    EXPECT_EQ(Control<TEdit>(f, "bsSkinEdit2")->Text(), "2");
    EXPECT_EQ(Control<TEdit>(f, "bsSkinEdit3")->Text(), "24");
    EXPECT_EQ(Control<TEdit>(f, "bsSkinEdit4")->Text(), "13");
    EXPECT_EQ(Control<TUpDown>(f, "UpDown1")->Position(), 2024);
    EXPECT_EQ(Control<TUpDown>(f, "UpDown2")->Position(), 2);
    EXPECT_EQ(Control<TUpDown>(f, "UpDown3")->Position(), 24);
    EXPECT_EQ(Control<TUpDown>(f, "UpDown4")->Position(), 13);
    EXPECT_EQ(Control<TCnMonthCalendar>(f, "CnMonthCalendar1")->Date(), DatePart(moment));  // the calendar keeps the whole day
    EXPECT_EQ(Control<TCnMonthCalendar>(f, "CnMonthCalendar1")->Year(), 2024);
    EXPECT_EQ(Control<TCnMonthCalendar>(f, "CnMonthCalendar1")->Month(), 2);
    EXPECT_EQ(Control<TCnMonthCalendar>(f, "CnMonthCalendar1")->Day(), 24);
}

TEST_F(TodayPanel, ClockLineShowsTheTwelveHourClockWithoutLeadingZero) {
    FormAt(At(2024, 2, 24, 9, 0, 0));
    const struct {
        int h, m, s;
        const char* line;
        quint16 hour;
    } cases[] = {
        {0, 0, 5, "00:00:05 (12:00:05 am)", 0},
        {12, 0, 0, "12:00:00 (12:00:00 pm)", 12},
        {13, 5, 9, "13:05:09 (1:05:09 pm)", 13},
        {23, 59, 59, "23:59:59 (11:59:59 pm)", 23},
    };
    for (const auto& c : cases) {
        TickAt(At(2024, 2, 24, c.h, c.m, c.s));
        EXPECT_EQ(Shown("bsSkinStdLabel18"), c.line);
        EXPECT_EQ(Panel().Today().Hour, c.hour) << c.line;
    }
}

TEST_F(TodayPanel, LunarLineCarriesTheLeapMarkOnlyInALeapMonth) {
    FormAt(At(2023, 3, 20, 8, 0, 0));
    const struct {
        int y, m, d;
        const char* line;
        bool leap;
    } cases[] = {
        {2023, 3, 21, "2023 年 2 月 三十", false},
        {2023, 3, 22, "2023 年閏 2 月 初一", true},
        {2023, 4, 19, "2023 年閏 2 月 廿九", true},
        {2023, 4, 20, "2023 年 3 月 初一", false},
    };
    for (const auto& c : cases) {
        TickAt(At(c.y, c.m, c.d, 8, 0, 0));
        EXPECT_EQ(Shown("bsSkinStdLabel23"), c.line);
        EXPECT_EQ(Panel().LunarToday().IsLeapMonth, c.leap) << c.line;
    }
}

TEST_F(TodayPanel, AnimalIsThatOfTheRunningLunarYearUntilTheLunarNewYear) {
    FormAt(At(2024, 1, 1, 8, 0, 0));
    const struct {
        int m, d;
        const char* line;
    } cases[] = {
        {1, 1, "癸卯 (兔)"},   // before 立春 and the lunar new year
        {2, 9, "甲辰 (兔)"},   // after 立春, the last day of the lunar year 2023
        {2, 10, "甲辰 (龍)"},  // the lunar new year
    };
    for (const auto& c : cases) {
        TickAt(At(2024, c.m, c.d, 8, 0, 0));
        EXPECT_EQ(Shown("bsSkinStdLabel22"), c.line);
    }
}

TEST_F(TodayPanel, SolarTermLineNamesTheTermOnlyOnItsDay) {
    FormAt(At(2024, 2, 3, 8, 0, 0));
    EXPECT_EQ(Shown("bsSkinStdLabel37"), "");
    TickAt(At(2024, 2, 4, 0, 0, 1));  // 立春 falls at 16:27 that day; the whole day is its own
    EXPECT_EQ(Shown("bsSkinStdLabel37"), "立春");
    TickAt(At(2024, 12, 21, 23, 0, 0));
    EXPECT_EQ(Shown("bsSkinStdLabel37"), "冬至");
    TickAt(At(2024, 12, 22, 0, 0, 0));
    EXPECT_EQ(Shown("bsSkinStdLabel37"), "");
}

TEST_F(TodayPanel, ADateOutsideTheLunarRangeKeepsTheLastLunarDate) {
    FormAt(At(2024, 2, 24, 13, 5, 9));
    TickAt(At(2200, 6, 1, 10, 0, 0));
    EXPECT_EQ(Shown("bsSkinStdLabel23"), "2024 年 1 月 十五");
    EXPECT_EQ(Panel().LunarToday().Year, 2024);
    EXPECT_EQ(Panel().LunarToday().Month, 1);
    EXPECT_EQ(Panel().LunarToday().Day, 15);
    EXPECT_FALSE(Panel().LunarToday().IsLeapMonth);
    // The rest of the panel moves on, the animal staying that of the kept lunar year.
    EXPECT_EQ(Shown("bsSkinStdLabel24"), "01-June-2200 (Sunday)");
    EXPECT_EQ(Shown("bsSkinStdLabel22"), "庚子 (龍)");
    EXPECT_EQ(Panel().Today().Year, 2200);
}

TEST_F(TodayPanel, ValueLabelsGrowToShowTheirWholeText) {
    TForm1& f = FormAt(At(2024, 9, 18, 13, 5, 9));  // the longest month and weekday names
    for (const char* name : {"bsSkinStdLabel24", "bsSkinStdLabel23", "bsSkinStdLabel22", "bsSkinStdLabel18",
                             "bsSkinStdLabel35", "bsSkinStdLabel38"}) {
        const TLabel* label = Control<TLabel>(f, name);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->Caption()))
            << label->objectName().toStdString();
        EXPECT_EQ(label->height(), 19) << label->objectName().toStdString();
        EXPECT_LE(label->geometry().right(), Panel().width()) << label->objectName().toStdString();
    }
}

// A tick lays the panel out again only when a value changed beyond the
// clock's seconds; whatever it skipped, the panel must look as a window made
// at that moment does: the clock widening (9 → 10 o'clock) or narrowing
// (12 → 1 pm), the hour's Gan-Zhi turning (at 11), and midnight.
TEST_F(TodayPanel, AfterEveryTickThePanelIsLaidOutAsAFreshWindowsIs) {
    const auto labels = [](const TForm1& Form) {
        std::vector<std::string> all;
        for (const TLabel* label : Form.findChildren<TLabel*>()) {
            const QRect r = label->geometry();
            all.push_back(label->objectName().toStdString() + " " + label->Caption().toStdString() + " " +
                          std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
                          " " + label->toolTip().toStdString());
        }
        return all;
    };
    const TDateTime moments[] = {At(2024, 2, 24, 9, 59, 58),  At(2024, 2, 24, 9, 59, 59),  At(2024, 2, 24, 10, 0, 0),
                                 At(2024, 2, 24, 10, 0, 1),   At(2024, 2, 24, 10, 59, 59), At(2024, 2, 24, 11, 0, 0),
                                 At(2024, 2, 24, 12, 59, 59), At(2024, 2, 24, 13, 0, 0),   At(2024, 2, 24, 23, 59, 59),
                                 At(2024, 2, 25, 0, 0, 0)};
    FormAt(moments[0]);
    for (const TDateTime moment : moments) {
        TickAt(moment);
        const std::vector<std::string> ticked = labels(*form);
        SetClock(moment);
        const TForm1 fresh;
        EXPECT_EQ(ticked, labels(fresh)) << Shown("bsSkinStdLabel18");
    }
}

// The month calendar's frame of today stayed on yesterday after midnight
// until the user moved the calendar.
TEST_F(TodayPanel, TheMidnightTickMovesTheCalendarsFrameOfTodayAndNoOtherTickRepaintsIt) {
    TForm1& f = FormAt(At(2024, 2, 24, 23, 59, 58));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* cal = Control<TCnMonthCalendar>(f, "CnMonthCalendar1");
    const TDate saturday = EncodeDate(2024, 2, 24), sunday = EncodeDate(2024, 2, 25);
    const auto cell = [&](TDate Day) { return cal->CellRect(cal->CellIndexOf(Day)); };
    // Whether every pixel on the border of a cell is the frame's red.
    const auto framed = [&](TDate Day) {
        const QImage shot = cal->grab().toImage();
        const QRect r = cell(Day);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y : {r.top(), r.bottom()})
                if (shot.pixelColor(x, y) != QColor(255, 0, 0)) return false;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x : {r.left(), r.right()})
                if (shot.pixelColor(x, y) != QColor(255, 0, 0)) return false;
        return true;
    };
    QRegion painted;
    struct Recorder : QObject {
        QRegion& painted;
        explicit Recorder(QRegion& Painted) : painted(Painted) {}
        bool eventFilter(QObject*, QEvent* E) override {
            if (E->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(E)->region();
            return false;
        }
    } recorder(painted);
    cal->installEventFilter(&recorder);
    QCoreApplication::processEvents();
    EXPECT_TRUE(framed(saturday));

    painted = QRegion();
    TickAt(At(2024, 2, 24, 23, 59, 59));
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted.isEmpty()) << "a tick within the day repaints the calendar";
    EXPECT_EQ(cal->TodayDate(), saturday);

    TickAt(At(2024, 2, 25, 0, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(cal->TodayDate(), sunday);
    EXPECT_TRUE(painted.contains(cell(saturday)));  // the old frame is wiped ...
    EXPECT_TRUE(painted.contains(cell(sunday)));    // ... and the new one drawn
    EXPECT_FALSE(framed(saturday));
    EXPECT_TRUE(framed(sunday));
    EXPECT_EQ(cal->Date(), saturday);  // the calendar's own date stays
    cal->removeEventFilter(&recorder);
}

// Whether today is a working day, by the official schedule where a file
// covers the year and by the ordinary week within it; a year without a file
// is never taken for an ordinary one.
TEST_F(TodayPanel, SaysWhetherTodayIsAWorkingDayByTheSchedule) {
    FormAt(At(2026, 9, 30, 8, 0, 0));
    const struct {
        int y, m, d;
        const char* line;
    } cases[] = {
        {2026, 10, 1, "休息日 (國慶節)"},
        {2026, 10, 10, "工作日 (補班)"},  // a Saturday
        {2026, 1, 4, "工作日 (補班)"},    // a Sunday
        {2026, 10, 8, "工作日"},          // an ordinary Thursday
        {2026, 10, 11, "休息日"},         // an ordinary Sunday
        {2006, 12, 31, "工作日 (補班)"},  // a Sunday, listed by the notice of 2007
        {2031, 6, 3, "尚無放假安排"},
    };
    for (const auto& c : cases) {
        TickAt(At(c.y, c.m, c.d, 8, 0, 0));
        EXPECT_EQ(Shown("WorkdayValue"), c.line) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_TRUE(Control<TLabel>(*form, "WorkdayValue")->isVisibleTo(form.get()));
        EXPECT_TRUE(Control<TLabel>(*form, "WorkdayCaption")->isVisibleTo(form.get()));
    }
    EXPECT_EQ(Shown("WorkdayCaption"), "作息：");

    // The commemoration day of 2015 has a name longer than the panel: cut,
    // whole in the tooltip.
    TickAt(At(2015, 9, 3, 8, 0, 0));
    const TLabel* value = Control<TLabel>(*form, "WorkdayValue");
    EXPECT_EQ(Shown("WorkdayValue").rfind("休息日 (中国人民", 0), 0u) << Shown("WorkdayValue");
    EXPECT_LE(value->geometry().right(), Panel().width());
    EXPECT_EQ(value->toolTip().toStdString(), "休息日 (中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日)");
    TickAt(At(2026, 10, 1, 8, 0, 0));
    EXPECT_TRUE(value->toolTip().isEmpty());
}

// What the window tells the views of today beyond the panel (the tray, the
// reminders): the day's facts with the schedule's word, and a signal when
// the tick finds another day, not before.
TEST_F(TodayPanel, TodaysFactsCarryTheSchedulesWordAndTurnAtMidnightWithASignal) {
    TForm1& f = FormAt(At(2026, 9, 30, 23, 59, 58));
    QSignalSpy turned(&f, &TForm1::dayChanged);
    EXPECT_EQ(f.TodayFacts().Date, (TCivilDate{2026, 9, 30}));
    EXPECT_EQ(f.TodayFacts().Holiday.Day, THolidayDay::Ordinary);
    TickAt(At(2026, 9, 30, 23, 59, 59));
    EXPECT_EQ(turned.count(), 0);
    TickAt(At(2026, 10, 1, 0, 0, 0));
    EXPECT_EQ(turned.count(), 1);
    EXPECT_EQ(f.TodayFacts().Date, (TCivilDate{2026, 10, 1}));
    EXPECT_EQ(f.TodayFacts().Holiday, (THolidayStatus{THolidayDay::Off, THoliday::GuoQing, {}}));
    EXPECT_TRUE(f.TodayFacts().Signs.has_value()) << "the report's detail";
    TickAt(At(2026, 10, 1, 0, 0, 1));
    EXPECT_EQ(turned.count(), 1);
}

// Without a schedule (marks turned off, or a region without files) the row is left out.
TEST_F(TodayPanel, WithoutAScheduleTheWorkingDayRowIsLeftOut) {
    for (const char* region : {"none", "tw"}) {
        const THolidayData data(region);
        FormAt(At(2026, 10, 1, 8, 0, 0));
        EXPECT_FALSE(Control<TLabel>(*form, "WorkdayValue")->isVisibleTo(form.get())) << region;
        EXPECT_FALSE(Control<TLabel>(*form, "WorkdayCaption")->isVisibleTo(form.get())) << region;
        form.reset();
    }
}

TEST_F(TodayPanel, Timer1RefreshesThePanelEverySecond) {
    TForm1& f = FormAt(At(2024, 2, 24, 13, 5, 9));
    EXPECT_EQ(Control<TTimer>(f, "Timer1")->Interval(), 1000);
    EXPECT_TRUE(Control<TTimer>(f, "Timer1")->Enabled());
    SetClock(At(2024, 2, 25, 0, 0, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Panel().Today().Day == 25; }, 2500));
    EXPECT_EQ(Shown("bsSkinStdLabel18"), "00:00:05 (12:00:05 am)");
    EXPECT_EQ(Shown("bsSkinStdLabel24"), "25-February-2024 (Sunday)");
    EXPECT_EQ(Shown("bsSkinStdLabel23"), "2024 年 1 月 十六");
}

}  // namespace
