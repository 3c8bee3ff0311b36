// The query page of the real window, driven as a user drives it: typing,
// pasting, Enter, the buttons and clicks on the month calendar.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/DateReport.h"
#include "app/Form1.h"
#include "app/QueryPage.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/LocaleNames.h"
#include "platform/Memo.h"
#include "platform/UpDown.h"
#include "tests/app/WindowFixture.h"

namespace {

std::vector<std::string> Expected(int y, int m, int d, int h) { return DateReportLines(y, m, d, h); }

// Collects the regions a widget paints.
class PaintRecorder : public QObject {
public:
    PaintRecorder(QWidget* W, QRegion& Painted) : painted(Painted) { W->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(E)->region();
        return false;
    }
    QRegion& painted;
};

class QueryPage : public WindowFixture {
protected:
    void Query(const char* y, const char* m, const char* d, const char* h) {
        Type(yearInput, y);
        Type(monthInput, m);
        Type(dayInput, d);
        Type(hourInput, h);
    }
    void ClickCalculate() { QTest::mouseClick(queryButton, Qt::LeftButton); }
    static bool CaretAtEnd(const TEdit* Edit) {
        return Edit->cursorPosition() == Edit->Text().size() && !Edit->hasSelectedText();
    }
    TDate CalendarDate() const { return calendar->Date(); }
    std::string Text(const TEdit* Edit) const { return Edit->Text().toStdString(); }

};

TEST_F(QueryPage, StartUpShowsTodayInTheInputsAndItsReportAtTheCurrentHour) {
    EXPECT_EQ(Text(yearInput), "2024");
    EXPECT_EQ(Text(monthInput), "9");
    EXPECT_EQ(Text(dayInput), "18");
    EXPECT_EQ(Text(hourInput), "10");
    EXPECT_EQ(Report(), Expected(2024, 9, 18, 10));
    EXPECT_TRUE(errors.empty());
}

// The tray's 今日報告: the window in front, the query page back on today.
TEST_F(QueryPage, TodaysReportShowsTheWindowWithTheQueryPageOnToday) {
    Query("1999", "1", "2", "5");
    ClickCalculate();
    ASSERT_EQ(Report(), Expected(1999, 1, 2, 5));
    form->hide();
    form->ShowTodayReport();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Text(yearInput), "2024");
    EXPECT_EQ(Text(hourInput), "10");
    EXPECT_EQ(calendar->Date(), EncodeDate(2024, 9, 18));
    EXPECT_EQ(Report(), Expected(2024, 9, 18, 10));
    EXPECT_TRUE(errors.empty());
}

TEST_F(QueryPage, CalculateWritesTheReportOfTheQueryDateAndHourAndMovesTheCalendar) {
    struct Row { const char *y, *m, *d, *h; int Y, M, D, H; } rows[] = {
        {"2000", "7", "7", "3", 2000, 7, 7, 3},     // the 小暑 of the minute-60 moment
        {"2024", "8", "4", "7", 2024, 8, 4, 7},     // twenty-day 中伏, a Sunday
        {"2000", "7", "31", "24", 2000, 7, 31, 24}, // ten-day 中伏, hour 24
        {"2000", "12", "21", "0", 2000, 12, 21, 0}, // 1九第1天
        {"2000", "1", "1", "12", 2000, 1, 1, 12},   // a Saturday
    };
    for (const Row& r : rows) {
        Query(r.y, r.m, r.d, r.h);
        ClickCalculate();
        EXPECT_EQ(Report(), Expected(r.Y, r.M, r.D, r.H)) << r.y << '-' << r.m << '-' << r.d;
        EXPECT_EQ(CalendarDate(), EncodeDate(r.Y, r.M, r.D));
        EXPECT_EQ(Text(monthInput), r.m);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(QueryPage, TheReportIsShownFromItsFirstLine) {
    reportArea->resize(444, 200);  // a report taller than its area
    Query("2024", "8", "4", "7");
    ClickCalculate();
    EXPECT_EQ(reportArea->verticalScrollBar()->value(), 0);
    EXPECT_GT(reportArea->verticalScrollBar()->maximum(), 0);
}

TEST_F(QueryPage, CharactersOutsideDigitsAndEditingKeysAreDropped) {
    for (TEdit* edit : {yearInput, monthInput, dayInput, hourInput}) {
        const QString before = edit->Text();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("a- x+."));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ShiftModifier);
        EXPECT_EQ(edit->Text(), before);
    }
    // Keys that type no character keep working: Home then a digit types at the start.
    hourInput->setFocus();
    QTest::keyClick(hourInput, Qt::Key_Home);
    QTest::keyClick(hourInput, Qt::Key_1);
    EXPECT_EQ(Text(hourInput), "24");  // "110" clamped
}

TEST_F(QueryPage, NumbersAboveTheirRangeAreReplacedWithTheCaretAtTheEnd) {
    struct Row { TEdit* edit; const char* typed; const char* shown; } rows[] = {
        {yearInput, "0", "2100"},   {yearInput, "2101", "2100"},
        {monthInput, "13", "12"},    {dayInput, "32", "31"},
        {hourInput, "25", "24"},    {monthInput, "0", "0"},  // no lower bound
        {hourInput, "0", "0"},
    };
    for (const Row& r : rows) {
        Type(r.edit, r.typed);
        EXPECT_EQ(Text(r.edit), r.shown) << r.typed;
        EXPECT_TRUE(CaretAtEnd(r.edit)) << r.typed;
    }
}

// Ctrl+A typed a control character that the key filter dropped: it selected
// nothing, so a 5 typed into a day input showing 31 went after the 31, and
// the clamp kept 31.
TEST_F(QueryPage, RetypingAnInputReplacesItsNumberTheClampStillHolding) {
    form->activateWindow();  // Tab moves the focus within the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto ctrlA = [](TEdit* Edit) {
        Edit->setFocus();
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    };
    const auto tabFrom = [](TEdit* Previous, Qt::Key Key) {
        return [Previous, Key](TEdit*) {
            Previous->setFocus();
            QTest::keyClick(Previous, Key);
        };
    };
    const struct {
        const char* how;
        std::function<void(TEdit*)> select;
        TEdit* edit;
        const char *before, *typed, *shown;
    } rows[] = {
        {"Ctrl+A", ctrlA, dayInput, "31", "5", "5"},
        {"Tab", tabFrom(monthInput, Qt::Key_Tab), dayInput, "31", "5", "5"},
        {"Shift+Tab", tabFrom(hourInput, Qt::Key_Backtab), dayInput, "31", "5", "5"},
        {"Ctrl+A", ctrlA, yearInput, "2100", "1999", "1999"},
        {"Ctrl+A", ctrlA, yearInput, "2100", "2101", "2100"},
        {"Tab", tabFrom(dayInput, Qt::Key_Tab), hourInput, "24", "25", "24"},
    };
    for (const auto& r : rows) {
        Type(r.edit, r.before);
        r.select(r.edit);
        ASSERT_EQ(QApplication::focusWidget(), r.edit) << r.how;
        EXPECT_EQ(r.edit->selectedText().toStdString(), r.before) << r.how;
        QTest::keyClicks(r.edit, QString::fromLatin1(r.typed));
        EXPECT_EQ(Text(r.edit), r.shown) << r.how << " and " << r.typed;
    }
}

TEST_F(QueryPage, MonthZeroStaysAndCalculateReportsTheDateErrorLeavingEverythingElse) {
    const TDate before = CalendarDate();
    Type(monthInput, "0");
    ClickCalculate();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Invalid argument to date encode");
    EXPECT_TRUE(Report().empty());
    EXPECT_EQ(CalendarDate(), before);
    EXPECT_EQ(Text(monthInput), "0");
    // The window stays usable.
    Type(monthInput, "3");
    ClickCalculate();
    EXPECT_EQ(Report(), Expected(2024, 3, 18, 10));
}

TEST_F(QueryPage, DatesThatDoNotExistLeaveTheReportEmpty) {
    for (auto [y, m, d] : {std::tuple{"2023", "2", "29"}, {"2024", "2", "30"}, {"2024", "4", "0"}}) {
        errors.clear();
        const TDate before = CalendarDate();
        Query(y, m, d, "5");
        ClickCalculate();
        EXPECT_EQ(errors, std::vector<std::string>{"Invalid argument to date encode"}) << y << '-' << m << '-' << d;
        EXPECT_TRUE(Report().empty());
        EXPECT_EQ(CalendarDate(), before);
        EXPECT_EQ(Text(dayInput), d);
    }
}

TEST_F(QueryPage, EnterCalculatesOnlyWhileTheYearHoldsText) {
    Query("2000", "5", "5", "8");
    Type(yearInput, "");
    reportArea->Clear();
    QTest::keyClick(hourInput, Qt::Key_Return);
    EXPECT_TRUE(Report().empty());
    EXPECT_EQ(Text(hourInput), "8");  // Enter types nothing
    Type(yearInput, "2000");
    QTest::keyClick(hourInput, Qt::Key_Return);
    EXPECT_EQ(Report(), Expected(2000, 5, 5, 8));
    EXPECT_EQ(CalendarDate(), EncodeDate(2000, 5, 5));
}

TEST_F(QueryPage, CalculateOnTheDateTheCalendarShowsRewritesTheReportAlsoInMay) {
    for (const char* month : {"9", "5"}) {
        Query("2024", month, "18", "6");
        ClickCalculate();
        reportArea->Clear();
        ClickCalculate();  // the calendar already shows the date
        EXPECT_EQ(Report(), Expected(2024, std::stoi(month), 18, 6)) << month;
    }
}

// Calculate went through May and back, three moves of the calendar, so that
// its last move always wrote the report and repainted the grid.
TEST_F(QueryPage, CalculateMovesTheCalendarAtMostOnceAndWritesTheReportOnce) {
    TCnMonthCalendar* cal = calendar;
    // A click leaves the highlight painted where the mouse put it.
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CellRect(cal->CellIndexOf(EncodeDate(2024, 9, 10))).center());
    int reports = 0;
    QObject::connect(reportArea, &QPlainTextEdit::textChanged, [&] {
        if (reportArea->Lines().size() == 1) ++reports;
    });
    QSignalSpy moves(cal, &TCnMonthCalendar::changed);
    QRegion painted;
    PaintRecorder recorder(cal, painted);
    const struct {
        const char* day;
        int moves;
    } rows[] = {{"20", 1}, {"20", 0}};
    for (const auto& r : rows) {
        Type(dayInput, r.day);
        QCoreApplication::processEvents();
        reports = 0;
        moves.clear();
        painted = QRegion();
        ClickCalculate();
        QCoreApplication::processEvents();
        EXPECT_EQ(moves.count(), r.moves) << r.moves;
        EXPECT_EQ(reports, 1) << r.moves;
        EXPECT_EQ(Report(), Expected(2024, 9, 20, 10)) << r.moves;
        if (r.moves == 1) {
            EXPECT_TRUE(painted.contains(cal->CellRect(cal->CellIndexOf(EncodeDate(2024, 9, 10)))));
            EXPECT_TRUE(painted.contains(cal->CellRect(cal->CellIndexOf(EncodeDate(2024, 9, 20)))));
        }
    }
}

TEST_F(QueryPage, ClickingADayOfTheCalendarReportsItAtTheHourInput) {
    Type(hourInput, "22");
    TCnMonthCalendar* cal = calendar;
    const TDate target = EncodeDate(2024, 9, 26);
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CellRect(cal->CellIndexOf(target)).center());
    EXPECT_EQ(cal->Date(), target);
    EXPECT_EQ(Report(), Expected(2024, 9, 26, 22));
    EXPECT_EQ(Text(dayInput), "26");
    // A day of the next month shown in the grid moves the calendar there.
    const TDate october = EncodeDate(2024, 10, 3);
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CellRect(cal->CellIndexOf(october)).center());
    EXPECT_EQ(Report(), Expected(2024, 10, 3, 22));
    EXPECT_EQ(Text(monthInput), "10");
}

// From 16 December 2100 the calendar's ">" showed 2101年1月 while the report
// stayed on a day of 2100: the year input's clamp made 2101 into 2100.
TEST_F(QueryPage, AfterTheReportsLastYearTheReportSaysSoAndClaimsNoOtherDay) {
    const std::vector<std::string> notice = {TQueryPage::ReportEndNotice};
    const auto label = [&](const char* Name) {
        return [&, Name] { QTest::mouseClick(calendar->findChild<QLabel*>(Name), Qt::LeftButton); };
    };
    const auto key = [&](Qt::Key Key) {
        return [&, Key] {
            calendar->setFocus();
            QTest::keyClick(calendar, Key);
        };
    };
    const auto clickOn = [&](TDate Day) {
        return [&, Day] { QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->CellRect(calendar->CellIndexOf(Day)).center()); };
    };
    // Steps from 16 December 2100, and the day each leaves the calendar on.
    const struct {
        const char* how;
        std::function<void()> step;
        TDate shown;
    } steps[] = {
        {">", label("lblNextMonth"), EncodeDate(2101, 1, 16)},
        {">>", label("lblNextYear"), EncodeDate(2101, 12, 16)},
        {"Page Down", key(Qt::Key_PageDown), EncodeDate(2101, 1, 16)},
        {"a click on a day of January", clickOn(EncodeDate(2101, 1, 1)), EncodeDate(2101, 1, 1)},
    };
    for (const auto& s : steps) {
        Query("2100", "12", "16", "8");
        ClickCalculate();
        ASSERT_EQ(Report(), Expected(2100, 12, 16, 8));
        s.step();
        EXPECT_EQ(calendar->Date(), s.shown) << s.how;
        EXPECT_EQ(Report(), notice) << s.how;
        // The inputs keep the day of the last report, which Calculate brings back.
        EXPECT_EQ(Text(yearInput) + "-" + Text(monthInput) + "-" + Text(dayInput), "2100-12-16") << s.how;
        for (int month = 0; month < 3; ++month) {
            calendar->NextMonth();
            EXPECT_EQ(Report(), notice) << s.how << ", then " << month + 1 << " months on";
        }
    }
    // Back in 2100 the report is that of the calendar's day again.
    calendar->SetDate(EncodeDate(2101, 1, 31));
    QTest::mouseClick(calendar->findChild<QLabel*>("lblPrevMonth"), Qt::LeftButton);
    EXPECT_EQ(Report(), Expected(2100, 12, 31, 8));
    EXPECT_EQ(Text(yearInput) + "-" + Text(monthInput) + "-" + Text(dayInput), "2100-12-31");
    EXPECT_TRUE(errors.empty());
}

TEST_F(QueryPage, ArrowKeysInTheCalendarRewriteTheReport) {
    calendar->setFocus();
    QTest::keyClick(calendar, Qt::Key_Right);
    EXPECT_EQ(Report(), Expected(2024, 9, 19, 10));
    QTest::keyClick(calendar, Qt::Key_PageDown);
    EXPECT_EQ(Report(), Expected(2024, 10, 19, 10));
}

TEST_F(QueryPage, TodayRestoresTodayEverywhere) {
    Query("2000", "1", "2", "3");
    ClickCalculate();
    QTest::mouseClick(todayButton, Qt::LeftButton);
    EXPECT_EQ(Text(yearInput), "2024");
    EXPECT_EQ(Text(monthInput), "9");
    EXPECT_EQ(Text(dayInput), "18");
    EXPECT_EQ(Text(hourInput), "10");
    EXPECT_EQ(yearSpinner->Position(), 2024);
    EXPECT_EQ(hourSpinner->Position(), 10);
    EXPECT_EQ(CalendarDate(), EncodeDate(2024, 9, 18));
    EXPECT_EQ(Report(), Expected(2024, 9, 18, 10));
}

TEST_F(QueryPage, AltCAndAltTPressTheButtons) {
    form->activateWindow();  // mnemonics belong to the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Query("2001", "2", "3", "4");
    // A mnemonic presses the button as a click does: visibly, a moment later.
    QTest::keyClick(hourInput, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Report() == Expected(2001, 2, 3, 4); }, 2000));
    EXPECT_EQ(Text(hourInput), "4");  // the letter is not typed
    QTest::keyClick(hourInput, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Report() == Expected(2024, 9, 18, 10); }, 2000));
}

TEST_F(QueryPage, SpinnersWriteTheirPositionThroughTheClamp) {
    Type(dayInput, "30");
    daySpinner->Step(+1);
    EXPECT_EQ(Text(dayInput), "31");
    daySpinner->Step(+1);  // the top of its range
    EXPECT_EQ(Text(dayInput), "31");
}

// Pasted text went past the filter of typed text: "-65535" in the hour input
// gave a report for hour 65535, a megabyte of 9s one for hour 0, and "--" in
// the month input one for February.
TEST_F(QueryPage, PastedDroppedAndInputMethodTextGetsTheCheckOfTypedText) {
    const auto paste = [](TEdit* Edit, const QString& Text) {
        QApplication::clipboard()->setText(Text);
        QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    };
    const auto drop = [](TEdit* Edit, const QString& Text) {  // at the start of the input
        QMimeData data;
        data.setText(Text);
        QDragEnterEvent enter(QPoint(1, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &enter);
        QDropEvent dropped(QPoint(1, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &dropped);
    };
    const auto commit = [](TEdit* Edit, const QString& Text) {
        QInputMethodEvent event;
        event.setCommitString(Text);
        QApplication::sendEvent(Edit, &event);
    };
    const struct {
        const char* how;
        std::function<void(TEdit*, const QString&)> insert;
    } ways[] = {{"paste", paste}, {"drop", drop}, {"input method", commit}};
    // Into an input showing today's number, all of it selected (a drop goes
    // in before it).
    const struct {
        TEdit* edit;
        QString text;
        const char* shown;
        int Y, M, D, H;
    } rows[] = {
        {hourInput, QStringLiteral("-65535"), "24", 2024, 9, 18, 24},
        {hourInput, QString(1 << 20, u'9'), "24", 2024, 9, 18, 24},
        {monthInput, QStringLiteral("--"), "9", 2024, 9, 18, 10},  // nothing kept: nothing changes
        {monthInput, QStringLiteral("1-2"), "12", 2024, 12, 18, 10},
        {yearInput, QStringLiteral("20-24"), "2024", 2024, 9, 18, 10},
    };
    for (const auto& way : ways) {
        for (const auto& r : rows) {
            QTest::mouseClick(todayButton, Qt::LeftButton);  // today everywhere
            r.edit->setFocus();
            r.edit->selectAll();
            way.insert(r.edit, r.text);
            const std::string what = std::string(way.how) + " of " + r.text.left(8).toStdString();
            EXPECT_EQ(Text(r.edit), r.shown) << what;
            ClickCalculate();
            EXPECT_EQ(Report(), Expected(r.Y, r.M, r.D, r.H)) << what;
        }
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
