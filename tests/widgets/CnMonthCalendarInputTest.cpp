// The date setter, navigation, keys, mouse, labels, focus and their repaints.
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "calendar/CnCalendar.h"
#include "tests/widgets/CalendarFixture.h"
#include "platform/TextFormat.h"
#include "widgets/VirtualKey.h"

namespace {

using InputTest = CalendarTest;

// A left-button move, as the pointer sends it while the button is held.
void DragTo(QWidget* W, QPoint P) {
    // A move names no button as its cause; the held one appears only in the set of pressed
    // buttons, and that is what marks this as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(P), W->mapToGlobal(QPointF(P)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // Sent straight to the widget and handled before the call returns, so a point outside the
    // widget reaches it too, as during a real grab.
    QApplication::sendEvent(W, &move);
}

// The pointer resting at a point, as the toolkit reports it.
void Hover(QWidget* W, QPoint P) {
    // Sending the help event directly avoids the wait before a tooltip appears.
    QHelpEvent help(QEvent::ToolTip, P, W->mapToGlobal(P));
    QApplication::sendEvent(W, &help);
}

// A move without a button.
void MoveTo(QWidget* W, QPoint P) {
    // With no button in either argument the calendar must take this as hovering, not as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(P), W->mapToGlobal(QPointF(P)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(W, &move);
}

// --- Setter ------------------------------------------------------------

TEST_F(InputTest, OnChangeSeesTheNewDateInsideTheSetter) {
    // Filled inside the handler, so it shows what an owner reads while SetDate is still running:
    // both the date and the highlight must already be the new ones.
    std::string seen;
    Cal->OnChange = [&](QObject*) {
        seen = Format("%d-%d-%d", {int(Cal->Year()), int(Cal->Month()), int(Cal->Day())});
        EXPECT_EQ(Cal->ViewDate(), Cal->Date());
    };
    // The Qt signal goes out beside the OnChange callback, and once for one change.
    QSignalSpy changed(Cal.get(), &TCnMonthCalendar::changed);
    Cal->SetDate(D(2011, 7, 9));
    EXPECT_EQ(seen, "2011-7-9");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(InputTest, AnotherMomentOfTheSameDayChangesNothing) {
    // A date counts days, with the time of day as its fraction, so adding 0.99 stays within 3
    // March. Neither an event nor a repaint may follow.
    const QRegion painted = PaintedBy([&] { Cal->SetDate(D(2010, 3, 3) + 0.99); });
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(painted.isEmpty());
}

TEST_F(InputTest, AMomentIsKeptAsItsWholeDaySoTheDayIsHighlighted) {
    // The fraction is above one half, so rounding instead of truncating would give the 21st.
    Cal->SetDate(D(2010, 3, 20) + 0.6);
    EXPECT_EQ(Cal->Date(), D(2010, 3, 20));
    EXPECT_EQ(Cal->ViewDate(), D(2010, 3, 20));
    Cal->NextMonth();  // steps keep whole days
    EXPECT_EQ(Cal->Date(), D(2010, 4, 20));
    // Before 1900 the whole day is the truncation too: -1.25 is 29 December 1899.
    Cal->SetDate(-1.25);
    // Day 0 is 30 December 1899. Truncation takes -1.25 to -1, the 29th; rounding down would give
    // -2, the 28th.
    EXPECT_EQ(DateText(Cal->Date()), "1899-12-29");
}

TEST_F(InputTest, SetterRefusesDaysOutsideTheCalendar) {
    // One day before the first, one day after the last, and a NaN. A NaN compares false with
    // everything, so a check that only asks whether the value is too small or too large would let
    // it in.
    for (double bad : {double(MinDateDays) - 1, double(MaxDateDays) + 1, std::nan("")}) {
        EXPECT_THROW(Cal->SetDate(bad), EDateError);
        // The refusal comes before anything is stored, so the old date stands.
        EXPECT_EQ(Cal->Date(), D(2010, 3, 3));
    }
    EXPECT_TRUE(Log.empty());
}

// --- Navigation --------------------------------------------------------

TEST_F(InputTest, KeysAndOperationsMoveAsTheTableSays) {
    // Each row is run as an operation and, where it has a key, once more as that key. A month or
    // year step keeps the day where it can and otherwise takes the month's last: 31 March goes
    // back to 28 February in 2010 and to the 29th in 2012. The last row has to find the end of
    // December 9999 although the day after it is refused.
    struct Row {
        Qt::Key key;  // Qt::Key_unknown: operation only
        void (TCnMonthCalendar::*op)();
        TDate from, to;
    } rows[] = {
        {Qt::Key_Left, &TCnMonthCalendar::PriorDay, D(2010, 3, 3), D(2010, 3, 2)},
        {Qt::Key_Right, &TCnMonthCalendar::NextDay, D(2010, 3, 3), D(2010, 3, 4)},
        {Qt::Key_Up, &TCnMonthCalendar::PriorWeek, D(2010, 3, 3), D(2010, 2, 24)},
        {Qt::Key_Down, &TCnMonthCalendar::NextWeek, D(2010, 3, 3), D(2010, 3, 10)},
        {Qt::Key_PageUp, &TCnMonthCalendar::PriorMonth, D(2010, 3, 3), D(2010, 2, 3)},
        {Qt::Key_PageDown, &TCnMonthCalendar::NextMonth, D(2010, 3, 3), D(2010, 4, 3)},
        {Qt::Key_Home, &TCnMonthCalendar::FirstDayOfMonth, D(2010, 3, 3), D(2010, 3, 1)},
        {Qt::Key_End, &TCnMonthCalendar::LastDayOfMonth, D(2010, 3, 3), D(2010, 3, 31)},
        {Qt::Key_unknown, &TCnMonthCalendar::PriorYear, D(2010, 3, 3), D(2009, 3, 3)},
        {Qt::Key_unknown, &TCnMonthCalendar::NextYear, D(2010, 3, 3), D(2011, 3, 3)},
        {Qt::Key_Left, &TCnMonthCalendar::PriorDay, D(2010, 3, 1), D(2010, 2, 28)},
        {Qt::Key_Right, &TCnMonthCalendar::NextDay, D(2010, 3, 31), D(2010, 4, 1)},
        {Qt::Key_End, &TCnMonthCalendar::LastDayOfMonth, D(2012, 2, 10), D(2012, 2, 29)},
        {Qt::Key_Home, &TCnMonthCalendar::FirstDayOfMonth, D(2012, 2, 10), D(2012, 2, 1)},
        {Qt::Key_PageUp, &TCnMonthCalendar::PriorMonth, D(2010, 3, 31), D(2010, 2, 28)},
        {Qt::Key_PageUp, &TCnMonthCalendar::PriorMonth, D(2012, 3, 31), D(2012, 2, 29)},
        {Qt::Key_PageDown, &TCnMonthCalendar::NextMonth, D(2010, 5, 31), D(2010, 6, 30)},
        {Qt::Key_unknown, &TCnMonthCalendar::NextYear, D(2012, 2, 29), D(2013, 2, 28)},
        {Qt::Key_End, &TCnMonthCalendar::LastDayOfMonth, D(9999, 12, 5), D(9999, 12, 31)},
    };
    for (const Row& r : rows) {
        const std::string what = DateText(r.from) + " -> " + DateText(r.to);
        Cal->SetDate(r.from);
        // SetDate logs a change of its own when the date differs, so the log is emptied between
        // setting the start and taking the step.
        Log.clear();
        (Cal.get()->*r.op)();
        EXPECT_EQ(DateText(Cal->Date()), DateText(r.to)) << "operation " << what;
        // One entry exactly: a step that went through an intermediate date would log two.
        EXPECT_EQ(Log, std::vector<std::string>{"change " + DateText(r.to)}) << what;
        if (r.key == Qt::Key_unknown) continue;
        // Back to the start, since the operation has already moved the date.
        Cal->SetDate(r.from);
        QTest::keyClick(Cal.get(), r.key);
        EXPECT_EQ(DateText(Cal->Date()), DateText(r.to)) << "key " << what;
        // The grid shows the new date's month, with the new day highlighted.
        EXPECT_EQ(Cal->ViewDate(), Cal->Date());
        // None of the months reached by a key here begins on a Sunday, so the grid opens with days
        // of the month before.
        EXPECT_LT(Cal->FirstDate(), D(Cal->Year(), Cal->Month(), 1));
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(InputTest, HeldModifierDisablesEveryKeyEvenEnter) {
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,  Qt::Key_Return, Qt::Key_Enter};
    // Return and Enter would log a click without a modifier, so the empty log below covers them as
    // well as the keys that move the date.
    for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        for (Qt::Key key : keys) QTest::keyClick(Cal.get(), key, mod);
    EXPECT_EQ(Cal->Date(), D(2010, 3, 3));
    EXPECT_TRUE(Log.empty());
}

TEST_F(InputTest, EnterClicksWithoutChangingTheDate) {
    // Both keys log a click with the unchanged date and no change entry.
    QTest::keyClick(Cal.get(), Qt::Key_Return);
    QTest::keyClick(Cal.get(), Qt::Key_Enter);  // the keypad's
    EXPECT_EQ(Log, (std::vector<std::string>{"click 2010-03-03", "click 2010-03-03"}));
}

TEST_F(InputTest, KeyDownHandlerSeesVirtualKeysAndCanSwallowThem) {
    std::vector<int> seen;
    // The key is passed by reference: a handler that sets it to 0 keeps the calendar from acting
    // on it.
    Cal->OnKeyDown = [&](QObject*, quint16& Key, Qt::KeyboardModifiers) {
        seen.push_back(Key);
        if (Key == VK_RIGHT || Key == VK_RETURN) Key = 0;
    };
    QTest::keyClick(Cal.get(), Qt::Key_Right);
    QTest::keyClick(Cal.get(), Qt::Key_Return);
    // QTest presses the modifier key itself before the key it modifies, which is why the list
    // below has VK_SHIFT ahead of VK_LEFT.
    QTest::keyClick(Cal.get(), Qt::Key_Left, Qt::ShiftModifier);  // seen, then ignored
    QTest::keyClick(Cal.get(), Qt::Key_Down);
    // Shift itself is a key, as on the desktop.
    EXPECT_EQ(seen, (std::vector<int>{VK_RIGHT, VK_RETURN, VK_SHIFT, VK_LEFT, VK_DOWN}));
    // Right and Return were swallowed and Shift+Left ignored, so only Down acted, one week on from
    // 3 March.
    EXPECT_EQ(Log, std::vector<std::string>{"change 2010-03-10"});
}

TEST_F(InputTest, StepsBeyondTheCalendarFailAndChangeNothing) {
    // Each start lies within one step of an end of the calendar: a week after 28 December 9999
    // falls in the year 10000, and a week before 6 January of year 1 falls in year 0.
    struct Row {
        TDate from;
        void (TCnMonthCalendar::*op)();
        Qt::Key key;
    } rows[] = {
        {D(9999, 12, 15), &TCnMonthCalendar::NextYear, Qt::Key_unknown},
        {D(9999, 12, 15), &TCnMonthCalendar::NextMonth, Qt::Key_PageDown},
        {D(9999, 12, 31), &TCnMonthCalendar::NextDay, Qt::Key_Right},
        {D(9999, 12, 28), &TCnMonthCalendar::NextWeek, Qt::Key_Down},
        {D(1, 1, 15), &TCnMonthCalendar::PriorYear, Qt::Key_unknown},
        {D(1, 1, 15), &TCnMonthCalendar::PriorMonth, Qt::Key_PageUp},
        {D(1, 1, 1), &TCnMonthCalendar::PriorDay, Qt::Key_Left},
        {D(1, 1, 6), &TCnMonthCalendar::PriorWeek, Qt::Key_Up},
    };
    for (const Row& r : rows) {
        Cal->SetDate(r.from);
        // Kept to show that a failed step leaves the grid where it was, not only the date.
        const TDate first = Cal->FirstDate();
        Log.clear();
        // Called directly, an operation lets the exception through to its caller; the same step by
        // key ends in the error report instead.
        EXPECT_THROW((Cal.get()->*r.op)(), EDateError) << DateText(r.from);
        EXPECT_EQ(Cal->Date(), r.from);
        EXPECT_EQ(Cal->FirstDate(), first);
        EXPECT_TRUE(Log.empty());
        if (r.key == Qt::Key_unknown) continue;
        // Leaves only this key's error for the comparison below.
        Errors.clear();
        QTest::keyClick(Cal.get(), r.key);  // the error goes to the report, not through Qt
        EXPECT_EQ(Errors, std::vector<std::string>{"Invalid argument to date encode"}) << DateText(r.from);
        EXPECT_EQ(Cal->Date(), r.from);
    }
}

TEST_F(InputTest, ArrowKeysNeverMoveTheFocusButTabDoes) {
    // The calendar needs neighbours that could take the focus, so it gets a window of its own. Tab
    // follows the order in which the widgets are created, so they must be made in this order. The
    // window deletes them all.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* cal = new TCnMonthCalendar(&window);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(cal);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    cal->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(cal->hasFocus());
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(&window, key);  // as the window delivers it, shortcuts first
        EXPECT_TRUE(cal->hasFocus()) << key;
    }
    QTest::keyClick(cal, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
}

// --- Hover -------------------------------------------------------------

TEST_F(InputTest, HoverShowsTheDaysDescriptionAndFollowsThePointer) {
    // The literal below fixes the default form of the description, with one part on each line.
    Hover(Cal.get(), CellCentre(D(2010, 3, 18)));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "2010年3月18日 星期四\n農曆庚寅(虎)年二月初三\n丁卯日");
    // Once a tip is showing, a plain move to another cell is enough to change its text; no second
    // help event is needed.
    MoveTo(Cal.get(), CellCentre(D(2010, 4, 5)));  // a trailing day with a term and a festival
    EXPECT_EQ(QToolTip::text().toStdString(), DayDescription(2010, 4, 5));
    EXPECT_NE(QToolTip::text().indexOf(QStringLiteral("清明節")), -1);
    // The bottom right pixel still belongs to the cell.
    MoveTo(Cal.get(), CellOf(D(2010, 4, 5)).bottomRight());  // inside the same cell: the same tip
    EXPECT_EQ(QToolTip::text().toStdString(), DayDescription(2010, 4, 5));
    MoveTo(Cal.get(), QPoint(160, 50));  // the weekday header
    // Qt takes a tooltip down after a short delay, so the test waits for it instead of looking at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(InputTest, NoTooltipOverTheTitleOrTheWeekdayHeader) {
    // The third point is in neither: it lies to the right of the last column, as seven columns of
    // 47 pixels take up 329. It shows that the margin beside the grid has no tip either.
    for (QPoint p : {QPoint(160, 10), QPoint(160, 50), QPoint(331, 100)}) {
        Hover(Cal.get(), p);
        EXPECT_FALSE(QToolTip::isVisible()) << p.x() << "," << p.y();
    }
}

// --- Mouse -------------------------------------------------------------

TEST_F(InputTest, ClickOnAnotherDayClicksOnTheOldDayThenChanges) {
    QSignalSpy clicked(Cal.get(), &TCnMonthCalendar::clicked);
    QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 18)));
    // The click is reported while the date is still 3 March, and the change comes second. An
    // OnClick handler that reads the date therefore gets the old one.
    EXPECT_EQ(Log, (std::vector<std::string>{"click 2010-03-03", "change 2010-03-18"}));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(InputTest, PressTakesTheFocus) {
    Cal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Cal.get()));
    // Focus the calendar already had would prove nothing about the press.
    Cal->clearFocus();
    ASSERT_FALSE(Cal->hasFocus());
    // The right button takes the focus as the left one does, but does nothing else.
    QTest::mousePress(Cal.get(), Qt::RightButton, {}, CellCentre(D(2010, 3, 18)));
    EXPECT_TRUE(Cal->hasFocus());
    QTest::mouseRelease(Cal.get(), Qt::RightButton, {}, CellCentre(D(2010, 3, 18)));
    EXPECT_TRUE(Log.empty());  // no left button: no highlight, no click
}

TEST_F(InputTest, DragMovesTheHighlightAndReleaseCommits) {
    // The press moves only the highlight, ViewDate. Date follows on release, so a drag over many
    // days gives a single change.
    QTest::mousePress(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 10)));
    EXPECT_EQ(Cal->ViewDate(), D(2010, 3, 10));
    DragTo(Cal.get(), CellCentre(D(2010, 3, 12)));
    EXPECT_EQ(Cal->ViewDate(), D(2010, 3, 12));
    DragTo(Cal.get(), QPoint(20, 10));  // off the grid: the highlight stays
    EXPECT_EQ(Cal->ViewDate(), D(2010, 3, 12));
    DragTo(Cal.get(), CellCentre(D(2010, 3, 25)));
    EXPECT_EQ(Cal->ViewDate(), D(2010, 3, 25));
    // Three days have been highlighted by now, yet the date is the old one and no event has gone
    // out.
    EXPECT_EQ(Cal->Date(), D(2010, 3, 3));
    EXPECT_TRUE(Log.empty());
    QTest::mouseRelease(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 25)));
    // The release reports the click with the old date and then commits the day under the
    // highlight.
    EXPECT_EQ(Log, (std::vector<std::string>{"click 2010-03-03", "change 2010-03-25"}));
}

TEST_F(InputTest, ReleaseOutsideCommitsWithoutAClick) {
    QTest::mousePress(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 10)));
    // The press had already highlighted the 10th, and that day is committed wherever the button
    // comes up. Only the click needs a release over the calendar.
    QTest::mouseRelease(Cal.get(), Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(Log, std::vector<std::string>{"change 2010-03-10"});
}

// The counterpart of the test above: the release is inside the calendar, so there is a click, but
// the press hit no cell, so the highlight stayed and there is nothing to commit.
TEST_F(InputTest, ReleaseInTheTitleOrHeaderClicksAndChangesNothing) {
    for (QPoint p : {QPoint(160, 10), QPoint(160, 50)}) {
        Log.clear();
        QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, p);
        EXPECT_EQ(Log, std::vector<std::string>{"click 2010-03-03"});
        EXPECT_EQ(Cal->ViewDate(), D(2010, 3, 3));
    }
}

TEST_F(InputTest, ClickOnATrailingDayShowsItsMonth) {
    QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 4, 2)));
    EXPECT_EQ(Cal->Month(), 4);
    // 1 April 2010 is a Thursday, so the grid opens on the Sunday before it, 28 March.
    EXPECT_EQ(Cal->FirstDate(), D(2010, 3, 28));
}

TEST_F(InputTest, BlankCellsBeyondTheCalendarCannotBeChosen) {
    Cal->SetDate(D(1, 1, 3));  // the grid starts on 31 December of year 0
    // FirstDate is here a day the calendar itself refuses. The click must pass over it without
    // trying to set it, or an error would be reported.
    QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, CellOf(Cal->FirstDate()).center());
    EXPECT_EQ(Cal->Date(), D(1, 1, 3));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(InputTest, LabelClickChangesWithoutClickingOrTakingTheFocus) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    // Puts the calendar and the line edit into one window, so that a click on a label could take
    // the focus from the edit. While it is a child the window would delete it, so it must be taken
    // out again before the window goes.
    Cal->setParent(&window);
    Cal->move(0, 30);
    Cal->SetShowMonthButton(true);
    Cal->SetShowYearButton(true);
    window.resize(400, 400);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Each row starts where the one before ended, and the pairs undo each other: 3 March, 3 April,
    // 3 March, then 2011 and back to 2010.
    const struct {
        const char* name;
        const char* date;
    } rows[] = {{"lblNextMonth", "2010-04-03"}, {"lblPrevMonth", "2010-03-03"},
                {"lblNextYear", "2011-03-03"},  {"lblPrevYear", "2010-03-03"}};
    for (const auto& r : rows) {
        auto* label = Cal->findChild<QLabel*>(r.name);
        ASSERT_TRUE(label);
        Log.clear();
        QTest::mouseClick(label, Qt::LeftButton);
        // The step gives a change but no click, as the label's press and release do not count as a
        // click on the calendar.
        EXPECT_EQ(Log, std::vector<std::string>{std::string("change ") + r.date}) << r.name;
        EXPECT_TRUE(edit->hasFocus()) << r.name;
    }
    Cal->setParent(nullptr);  // the fixture owns it
}

TEST_F(InputTest, LabelStepBeyondTheCalendarIsReported) {
    Cal->SetShowYearButton(true);
    Cal->SetDate(D(9999, 6, 1));
    // The step would lead to the year 10000. As with a key, the error is reported and not thrown
    // through Qt's event handling.
    QTest::mouseClick(Cal->findChild<QLabel*>("lblNextYear"), Qt::LeftButton);
    EXPECT_EQ(Errors, std::vector<std::string>{"Invalid argument to date encode"});
    EXPECT_EQ(Cal->Date(), D(9999, 6, 1));
}

// Found by the monkey test: the label left the moves of a press it kept to
// the calendar below, whose highlight then followed the pointer over the grid
// and stayed there, off the date, when the release came outside the label.
TEST_F(InputTest, ADragThatStartsOnALabelMovesNoHighlight) {
    Cal->SetShowYearButton(true);
    auto* label = Cal->findChild<QLabel*>("lblPrevYear");
    ASSERT_TRUE(label);
    // After a press Qt sends moves and the release to the widget that was pressed, even when the
    // pointer has left it. The cell's centre is therefore given in the label's own coordinates.
    const QPoint cell = label->mapFrom(Cal.get(), CellCentre(D(2010, 3, 18)));
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    DragTo(label, cell);
    EXPECT_EQ(Cal->ViewDate(), Cal->Date());
    // On a release the button is named as the cause and is no longer among those held.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell), label->mapToGlobal(QPointF(cell)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(Cal->Date(), D(2010, 3, 3));  // released away from the label: no step
    EXPECT_EQ(Cal->ViewDate(), Cal->Date());
    EXPECT_TRUE(Log.empty());
}

TEST_F(InputTest, FailingClickHandlerStillEndsTheDrag) {
    // The click is reported before the date changes, so this exception strikes in the middle of
    // the release.
    Cal->OnClick = [](QObject*) { throw EDateError(); };
    QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 18)));
    EXPECT_EQ(Errors.size(), 1u);
    // The day is committed although the click handler failed; the error is reported once and the
    // highlight and the date agree again.
    EXPECT_EQ(Cal->Date(), D(2010, 3, 18));
}

// --- Repaints ----------------------------------------------------------

TEST_F(InputTest, MonthChangeRepaintsTitleAndGridNotTheWeekdays) {
    // The weekday names are the same for each month, so their row is left out of the repaint.
    const QRegion painted = PaintedBy([&] { Cal->NextMonth(); });
    EXPECT_TRUE(painted.contains(Cal->TitleRect()));
    EXPECT_TRUE(painted.contains(Cal->DaysRect()));
    EXPECT_FALSE(painted.intersects(Cal->WeekRect()));
}

TEST_F(InputTest, KeyStepRepaintsTheOldAndTheNewCellOnly) {
    const QRect oldCell = CellOf(D(2010, 3, 3));
    const QRect newCell = CellOf(D(2010, 3, 4));
    const QRegion painted = PaintedBy([&] { QTest::keyClick(Cal.get(), Qt::Key_Right); });
    // An exact comparison: one pixel more, such as a neighbouring cell or the title, would fail
    // it.
    EXPECT_EQ(painted, QRegion(oldCell) + QRegion(newCell));
}

TEST_F(InputTest, DragRepaintsTheOldCellAndTheInsideOfTheNewOne) {
    // The pressed day is the one already highlighted, so the drag starts with nothing to move.
    QTest::mousePress(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 3)));
    const QRegion painted = PaintedBy([&] { DragTo(Cal.get(), CellCentre(D(2010, 3, 11))); });
    // The new cell is repainted without its one-pixel edge, 45 by 35 of its 47 by 37 pixels, while
    // the old cell is repainted whole.
    EXPECT_EQ(painted,
              QRegion(CellOf(D(2010, 3, 3))) + QRegion(CellOf(D(2010, 3, 11)).adjusted(1, 1, -1, -1)));
    const QRegion onRelease =
        PaintedBy([&] { QTest::mouseRelease(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 11))); });
    EXPECT_TRUE(onRelease.isEmpty());  // the highlight is already there
}

TEST_F(InputTest, OutsideSetAfterAClickRepaintsOnlyAfterKeysOrSteps) {
    // A mouse click clears the flag that lets the setter repaint single cells. This test follows
    // that flag from the click to the next key.
    QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 10)));
    // After a click the setter leaves the cells alone within the month.
    EXPECT_TRUE(PaintedBy([&] { Cal->SetDate(D(2010, 3, 20)); }).isEmpty());
    // A key sets the flag again, even one that a handler swallowed.
    Cal->OnKeyDown = [](QObject*, quint16& Key, Qt::KeyboardModifiers) { Key = 0; };
    // The handler swallows the key, so the date stays on the 20th, but the flag is set before or
    // despite that.
    QTest::keyClick(Cal.get(), Qt::Key_Right);
    const QRegion painted = PaintedBy([&] { Cal->SetDate(D(2010, 3, 22)); });
    EXPECT_TRUE(painted.contains(CellOf(D(2010, 3, 22))));
    // The month is unchanged, and so is the title.
    EXPECT_FALSE(painted.intersects(Cal->TitleRect()));
}

TEST_F(InputTest, GanZhiModeRepaintsTheTitleOnEveryDayChange) {
    // In this mode the title depends on the day and not only on the month, so a step within March
    // has to repaint it as well.
    Cal->SetShowGanZhi(true);
    QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 4)));
    // The click before this leaves the setter no cells to repaint within the month; the title must
    // be painted all the same.
    EXPECT_TRUE(PaintedBy([&] { Cal->SetDate(D(2010, 3, 5)); }).contains(Cal->TitleRect()));
    // Keys too: 6 March 2010 opens the solar month 己卯.
    EXPECT_TRUE(PaintedBy([&] { QTest::keyClick(Cal.get(), Qt::Key_Right); }).contains(Cal->TitleRect()));
}

TEST_F(InputTest, FailingChangeHandlerStillRepaintsTheNewMonth) {
    Cal->OnChange = [](QObject*) { throw EDateError(); };
    // The handler's exception reaches the caller of SetDate, by which time the date is already 5
    // May. The grid must be repainted even so, or it would go on showing March.
    const QRegion painted = PaintedBy([&] { EXPECT_THROW(Cal->SetDate(D(2010, 5, 5)), EDateError); });
    EXPECT_EQ(Cal->Date(), D(2010, 5, 5));
    EXPECT_TRUE(painted.contains(Cal->DaysRect()));
}

TEST_F(InputTest, FocusChangesRepaintTheSelectedCellOnly) {
    Cal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Cal.get()));
    Cal->clearFocus();
    // Lets the repaint from losing the focus finish, so that it is not counted with the one
    // measured next.
    Settle();
    const QRegion painted = PaintedBy([&] { Cal->setFocus(); });
    // Only the highlighted cell looks different with the focus, so the rest of the grid is left
    // alone.
    EXPECT_EQ(painted, QRegion(CellOf(D(2010, 3, 3))));
}

}  // namespace
