// The control's mode, and the menus that offer it.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

#include "tests/widgets/CalendarFixture.h"

namespace {

using ModeTest = CalendarTest;

// The visible context menu of the calendar, or null.
QMenu* ContextMenu(const TCnMonthCalendar& Cal) {
    // The menu is a child of the calendar, found by its object name. The visibility check is
    // needed because a closed menu can still exist until its deletion has been carried out.
    QMenu* menu = Cal.findChild<QMenu*>(QStringLiteral("CalendarModeMenu"));
    return menu && menu->isVisible() ? menu : nullptr;
}

QAction* Action(const QMenu& Menu, const char* Name) {
    QAction* action = Menu.findChild<QAction*>(QLatin1String(Name));
    EXPECT_NE(action, nullptr) << Name;
    return action;
}

// Which action of the menu is checked, by its objectName.
std::string Checked(const QMenu& Menu) {
    // The names are joined without a separator, so comparing with one name also proves that
    // exactly one action is checked: two would give a longer text, none an empty one.
    std::string names;
    for (QAction* a : Menu.actions())
        if (a->isChecked()) names += a->objectName().toStdString();
    return names;
}

TEST_F(ModeTest, TheModeIsTheGanZhiSwitchAndTheStyleTogetherAndEachChangeIsSignalledOnce) {
    QSignalSpy changes(Cal.get(), &TCnMonthCalendar::modeChanged);
    EXPECT_EQ(Cal->Mode(), TCnCalMode::LunarDays);
    // Moving the short text from below the number to its right still shows lunar days, so no
    // signal is due.
    Cal->SetCalStyle(csRight);
    EXPECT_EQ(changes.count(), 0) << "the text moved; the mode is the same";
    const struct {
        TCnCalMode mode;
        bool ganZhi;
        TCnCalStyle style;
    } steps[] = {
        {TCnCalMode::GanZhi, true, csRight},
        {TCnCalMode::DayNumbers, false, csNone},
        {TCnCalMode::LunarDays, false, csRight},  // the text goes back where it was
        {TCnCalMode::DayNumbers, false, csNone},
        {TCnCalMode::GanZhi, true, csRight},
    };
    int expected = 0;
    for (const auto& s : steps) {
        // Leaving GanZhi for DayNumbers changes both the switch and the style, yet must signal
        // once, not once per property. The control also has to remember csRight while csNone is
        // set, to restore it afterwards.
        Cal->SetMode(s.mode);
        Cal->SetMode(s.mode);  // again: nothing
        EXPECT_EQ(changes.count(), ++expected);
        EXPECT_EQ(Cal->Mode(), s.mode);
        EXPECT_EQ(Cal->ShowGanZhi(), s.ganZhi);
        EXPECT_EQ(Cal->CalStyle(), s.style);
    }
    // The old switches are the mode too.
    Cal->SetShowGanZhi(false);
    EXPECT_EQ(Cal->Mode(), TCnCalMode::LunarDays);
    Cal->SetCalStyle(csNone);
    EXPECT_EQ(Cal->Mode(), TCnCalMode::DayNumbers);
    // The loop made five changes, and each of the two setters above adds one, so the count ends at
    // 7.
    EXPECT_EQ(changes.count(), expected + 2);
}

TEST_F(ModeTest, ARightClickOffersTheThreeModesWithTheCurrentOneChecked) {
    Cal->SetMode(TCnCalMode::GanZhi);
    // The spy starts after the mode is set, so it counts just the change made through the menu.
    QSignalSpy changes(Cal.get(), &TCnMonthCalendar::modeChanged);
    const QPoint at = CellCentre(D(2010, 3, 10));
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, Cal->mapToGlobal(at));
    // sendEvent returns once the event is handled, so the menu must open without blocking for the
    // checks below to run while it is visible.
    QApplication::sendEvent(Cal.get(), &click);
    QMenu* menu = ContextMenu(*Cal);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), Cal->mapToGlobal(at));
    ASSERT_EQ(menu->actions().size(), 3);
    const char* texts[] = {"農曆日期", "干支", "只有日期"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->actions()[i]->text(), QString::fromUtf8(texts[i]));
    EXPECT_EQ(Checked(*menu), "ModeGanZhi");

    Action(*menu, "ModeDayNumbers")->trigger();
    EXPECT_EQ(Cal->Mode(), TCnCalMode::DayNumbers);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(Checked(*menu), "ModeDayNumbers");
    menu->close();
    // The closed menu is deleted through the event loop, so pending events must run before looking
    // for it.
    Settle();
    EXPECT_EQ(Cal->findChild<QMenu*>(), nullptr) << "a closed menu goes";
    EXPECT_EQ(Log, std::vector<std::string>{}) << "the date stays";
}

TEST_F(ModeTest, TheMenuKeyOpensTheMenuAtTheHighlightedDay) {
    Cal->SetDate(D(2010, 3, 24));
    // The event carries a position far from the highlighted day. For the keyboard it must be
    // ignored in favour of the centre of that day's cell.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), Cal->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Cal.get(), &key);
    QMenu* menu = ContextMenu(*Cal);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), Cal->mapToGlobal(CellCentre(D(2010, 3, 24))));
    menu->close();
}

// A tray's menu, say: it follows the mode whoever changes it, and outlives the calendar harmlessly.
TEST_F(ModeTest, AnotherMenuOffersTheModesAndFollowsThem) {
    QMenu other;
    // The actions become children of the given menu, which is why they can be found there and stay
    // alive with it.
    Cal->AddModeActions(&other);
    EXPECT_EQ(Checked(other), "ModeLunarDays");
    Cal->SetMode(TCnCalMode::GanZhi);
    EXPECT_EQ(Checked(other), "ModeGanZhi");
    Action(other, "ModeLunarDays")->trigger();
    EXPECT_EQ(Cal->Mode(), TCnCalMode::LunarDays);
    // The calendar is destroyed while its actions are still in the menu. Triggering one must then
    // not reach the calendar, and the check mark must still move from one action to the other.
    Cal.reset();
    Action(other, "ModeDayNumbers")->trigger();
    EXPECT_EQ(Checked(other), "ModeDayNumbers");
}

}  // namespace
