// The month calendar as screen readers see it, through QAccessible: the table
// of cells with their names and states, the navigation buttons, and the events
// when the highlight or the month moves.
#include <QAccessible>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include "calendar/CnCalendar.h"
#include "platform/UiLanguage.h"
#include "tests/widgets/CalendarFixture.h"

namespace {

// One event as a screen reader receives it, with the state of its cell then.
struct TSeen {
    // The events of one action are compared as a whole list of these, so a test fixes their order
    // and number as well as their content.
    QAccessible::Event type;
    // Index of the cell in the table, or -1 when the event concerns the calendar itself, such as a
    // new name for the month.
    int child;
    // Both are false for an event without a cell, since the handler then has no state to read.
    bool selected, focused;
    bool operator==(const TSeen&) const = default;
};

// Qt takes the update handler as a plain function pointer, so the lambda in SetUp can capture
// nothing and reaches the fixture's vector through this pointer.
std::vector<TSeen>* Seen = nullptr;

// The library's description of a day, on one line.
std::string Described(TDate Day) {
    // DayDescription puts its parts on separate lines by default; the full-width comma passed here
    // joins them into the single line that a cell uses as its name.
    int y, m, d;
    DecodeDate(Day, y, m, d);
    return DayDescription(y, m, d, "，");
}

// Records the calendar's accessibility events for the length of one test. Table and Events belong
// to the test in hand; the handler and the active state are global to the process, so TearDown has
// to undo both.
class AccessibilityTest : public CalendarTest {
protected:
    void SetUp() override {
        // As when a screen reader listens: Qt sends its events only then.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        CalendarTest::SetUp();
        // The interface comes from Qt's cache and stays Qt's, so the fixture keeps a plain pointer
        // and never deletes it.
        Table = QAccessible::queryAccessibleInterface(Cal.get());
        ASSERT_TRUE(Table && Table->tableInterface());
        // Set before the handler is installed, because the handler writes through it without a
        // check.
        Seen = &Events;
        QAccessible::installUpdateHandler([](QAccessibleEvent* E) {
            // Other widgets send events through the same handler; only those of a calendar are
            // kept.
            if (E->object() == nullptr || !qobject_cast<TCnMonthCalendar*>(E->object())) return;
            // The cell is asked for its state while the event is being delivered. An event sent
            // before the highlight moved would therefore be recorded with the old state, and the
            // comparison would fail.
            QAccessibleInterface* cell = E->child() >= 0 ? E->accessibleInterface() : nullptr;
            Seen->push_back({E->type(), E->child(), cell && cell->state().selected, cell && cell->state().focused});
        });
    }
    void TearDown() override {
        // The handler goes first: an event sent during the rest of the teardown would otherwise
        // write through the null pointer.
        QAccessible::installUpdateHandler(nullptr);
        Seen = nullptr;
        CalendarTest::TearDown();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // The index holds for the month on show. 3 April 2010 is cell 34 in the grid of March, which
    // starts on 28 February, but cell 6 in the grid of April, which starts on 28 March.
    int Index(TDate Day) const { return Cal->CellIndexOf(Day); }
    QAccessibleInterface* Cell(TDate Day) const { return Table->child(Index(Day)); }

    // Events of one action, seen after it.
    template <typename Action>
    std::vector<TSeen> EventsOf(Action&& act) {
        // Drops what earlier steps sent, so that the list returned holds this action's events
        // alone. It is a copy, so a later call leaves it as it was.
        Events.clear();
        act();
        return Events;
    }

    QAccessibleInterface* Table = nullptr;
    std::vector<TSeen> Events;
};

TEST_F(AccessibilityTest, TheGridIsATableOf6By7CellsAtTheirPlaces) {
    EXPECT_EQ(Table->role(), QAccessible::Table);
    EXPECT_EQ(Table->text(QAccessible::Name).toStdString(), "2010年3月");
    QAccessibleTableInterface* table = Table->tableInterface();
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->columnDescription(0).toStdString(), "日");
    EXPECT_EQ(table->columnDescription(6).toStdString(), "六");
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
            ASSERT_TRUE(cell);
            // Children are numbered row by row: 31 March is in row 4, column 3, so it is child 4 *
            // 7 + 3 = 31. Comparing pointers also demands the same interface object on both ways
            // to a cell.
            EXPECT_EQ(cell, Table->child(r * 7 + c));
            EXPECT_EQ(Table->indexOfChild(cell), r * 7 + c);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->parent(), Table);
            // Accessible rectangles are in screen coordinates, while CellRect is relative to the
            // calendar, hence the mapping.
            EXPECT_EQ(cell->rect(), QRect(Cal->mapToGlobal(Cal->CellRect(r * 7 + c).topLeft()), QSize(47, 37)));
            EXPECT_EQ(Table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
}

TEST_F(AccessibilityTest, CellsSayTheirDayInFullAndWhichIsSelectedAndFocused) {
    // A widget has the focus only while its window is active, so the focused state could not be
    // seen without this wait.
    Cal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Cal.get()));
    Cal->setFocus();
    // The rows run from the first cell, 28 February, to the last, 10 April. Only days outside
    // March carry a description.
    const struct {
        TDate day;
        bool selected;
        const char* description;
    } rows[] = {
        {D(2010, 2, 28), false, "上個月的日子"},  // 元宵節
        {D(2010, 3, 1), false, ""},
        {D(2010, 3, 3), true, ""},
        {D(2010, 3, 6), false, ""},  // 驚蟄
        {D(2010, 3, 31), false, ""},
        {D(2010, 4, 1), false, "下個月的日子"},
        {D(2010, 4, 10), false, "下個月的日子"},
    };
    for (const auto& r : rows) {
        QAccessibleInterface* cell = Cell(r.day);
        ASSERT_TRUE(cell) << DateText(r.day);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), Described(r.day));
        EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), r.description) << DateText(r.day);
        EXPECT_EQ(cell->state().selected, r.selected) << DateText(r.day);
        // The calendar has the focus here, so the selected cell, and no other row's, is the
        // focused one.
        EXPECT_EQ(cell->state().focused, r.selected) << DateText(r.day);
        EXPECT_TRUE(cell->state().selectable && cell->state().focusable);
    }
    // The loop takes its expected names from the library; this literal fixes the wording itself.
    EXPECT_EQ(Cell(D(2010, 3, 3))->text(QAccessible::Name).toStdString(),
              "2010年3月3日 星期三，農曆庚寅(虎)年正月十八，壬子日");
    EXPECT_EQ(Table->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{Cell(D(2010, 3, 3))});
    Cal->clearFocus();
    EXPECT_TRUE(Cell(D(2010, 3, 3))->state().selected);
    EXPECT_FALSE(Cell(D(2010, 3, 3))->state().focused);
}

TEST_F(AccessibilityTest, NavigationLabelsAreNamedButtonsAScreenReaderCanPress) {
    // The buttons follow the 6 * 7 = 42 cells as children 42 to 45, which makes 46 children in
    // all.
    const struct {
        int child;
        const char* chinese;
        const char* english;
        TDate after;
    } rows[] = {
        {42, "上一年", "Previous year", D(2009, 3, 3)},
        {43, "上個月", "Previous month", D(2010, 2, 3)},
        {44, "下個月", "Next month", D(2010, 4, 3)},
        {45, "下一年", "Next year", D(2011, 3, 3)},
    };
    EXPECT_EQ(Table->childCount(), 46);
    // English is in force only while the second calendar is built. Its names are read after the
    // switch back and must still be English, so a calendar keeps the language it was made in.
    SetUiLanguage(TLanguage::English);
    TCnMonthCalendar english;
    SetUiLanguage(TLanguage::Traditional);
    QAccessibleInterface* englishTable = QAccessible::queryAccessibleInterface(&english);
    for (const auto& r : rows) {
        QAccessibleInterface* button = Table->child(r.child);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name).toStdString(), r.chinese);
        EXPECT_EQ(englishTable->child(r.child)->text(QAccessible::Name).toStdString(), r.english);
        // Each row starts again from 3 March, so no result depends on the press before it.
        Cal->SetDate(D(2010, 3, 3));
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(DateText(Cal->Date()), DateText(r.after)) << r.chinese;
    }
}

TEST_F(AccessibilityTest, MovingTheHighlightSelectsAndFocusesTheNewCellAfterItMoved) {
    Cal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Cal.get()));
    // Makes the later setFocus a real change; without one no focus event would be sent.
    Cal->clearFocus();
    const int from = Index(D(2010, 3, 3)), to = Index(D(2010, 3, 4));
    // Taking the focus, the calendar names its highlighted day last.
    const std::vector<TSeen> focusing = EventsOf([&] {
        Cal->setFocus();
        // The events may come after setFocus returns, so they are awaited inside the action.
        Settle();
    });
    ASSERT_FALSE(focusing.empty());
    // Only the last event is fixed; those before it are left open.
    EXPECT_EQ(focusing.back(), (TSeen{QAccessible::Focus, from, true, true}));
    // The old cell already reports itself unselected in the first event, which shows that the
    // highlight moved before anything was sent.
    EXPECT_EQ(EventsOf([&] { QTest::keyClick(Cal.get(), Qt::Key_Right); }),
              (std::vector<TSeen>{{QAccessible::SelectionRemove, from, false, false},
                                  {QAccessible::Selection, to, true, true},
                                  {QAccessible::Focus, to, true, true}}));
    // A click moves the highlight on the press; the release commits the same day.
    const int clicked = Index(D(2010, 3, 18));
    EXPECT_EQ(EventsOf([&] { QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, CellCentre(D(2010, 3, 18))); }),
              (std::vector<TSeen>{{QAccessible::SelectionRemove, to, false, false},
                                  {QAccessible::Selection, clicked, true, true},
                                  {QAccessible::Focus, clicked, true, true}}));
    // Without the focus there is nothing to focus.
    Cal->clearFocus();
    // The highlight goes from cell 18 to 19. The new cell is selected but not focused, and no
    // Focus event follows.
    EXPECT_EQ(EventsOf([&] { Cal->NextDay(); }),
              (std::vector<TSeen>{{QAccessible::SelectionRemove, clicked, false, false},
                                  {QAccessible::Selection, clicked + 1, true, false}}));
}

TEST_F(AccessibilityTest, AnotherMonthIsANewTable) {
    Cal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Cal.get()));
    Cal->setFocus();
    const std::vector<TSeen> seen = EventsOf([&] { QTest::keyClick(Cal.get(), Qt::Key_PageDown); });
    // Taken after the key, when the grid is April's and the day is cell 6; before it the same day
    // was cell 34.
    const int n = Index(D(2010, 4, 3));
    // The table is announced as changed before any cell is named, so the indexes that follow are
    // those of the new grid. No SelectionRemove is sent, as the old cell's index now stands for
    // another day.
    EXPECT_EQ(seen, (std::vector<TSeen>{{QAccessible::TableModelChanged, -1, false, false},
                                        {QAccessible::NameChanged, -1, false, false},
                                        {QAccessible::Selection, n, true, true},
                                        {QAccessible::Focus, n, true, true}}));
    EXPECT_EQ(Table->text(QAccessible::Name).toStdString(), "2010年4月");
    EXPECT_EQ(Cell(D(2010, 4, 3))->text(QAccessible::Name).toStdString(), Described(D(2010, 4, 3)));
}

TEST_F(AccessibilityTest, AnUnchangedDayTellsNothing) {
    // Half a day later is still 3 March.
    EXPECT_TRUE(EventsOf([&] { Cal->SetDate(D(2010, 3, 3) + 0.5); }).empty());
    // A click in the title moves no highlight, so a screen reader has nothing to hear.
    EXPECT_TRUE(EventsOf([&] { QTest::mouseClick(Cal.get(), Qt::LeftButton, {}, QPoint(160, 10)); }).empty());
}

}  // namespace
