// The marks of the official schedule of days off in the month calendar: the
// 休 and 班 badges read back from grabbed pixels, and the status at the end of
// a cell's tooltip and screen-reader name. The schedule is a small table of
// 2026's days around 國慶節, given through the control's lookup as an owner
// gives it.
#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>
#include <map>
#include <tuple>

#include "calendar/DayTexts.h"
#include "tests/widgets/CalendarFixture.h"

namespace {

const QColor Back(240, 240, 240), OffFill(200, 20, 60), WorkFill(20, 60, 200);

// Some days of 2026 as the notices have them; the rest of 2026 is ordinary,
// and no other year is covered.
THolidayStatus Schedule2026(const TCivilDate& D) {
    static const std::map<std::tuple<int, int, int>, THolidayStatus> listed = {
        {{2026, 1, 1}, {THolidayDay::Off, THoliday::YuanDan, ""}},
        {{2026, 1, 4}, {THolidayDay::Work, THoliday::YuanDan, ""}},
        {{2026, 9, 20}, {THolidayDay::Work, THoliday::GuoQing, ""}},
        {{2026, 9, 27}, {THolidayDay::Off, THoliday::ZhongQiu, ""}},
        {{2026, 10, 1}, {THolidayDay::Off, THoliday::GuoQing, ""}},
        {{2026, 10, 2}, {THolidayDay::Off, THoliday::GuoQing, ""}},
        {{2026, 10, 7}, {THolidayDay::Off, THoliday::GuoQing, ""}},
        {{2026, 10, 10}, {THolidayDay::Work, THoliday::GuoQing, ""}},
        {{2026, 10, 20}, {THolidayDay::Off, THoliday::Other, "某纪念日"}},
    };
    if (D.Year != 2026) return {};
    const auto it = listed.find({D.Year, D.Month, D.Day});
    return it != listed.end() ? it->second : THolidayStatus{THolidayDay::Ordinary, THoliday::Other, ""};
}

class HolidayMarksTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        TCnCalColors* c = Cal->CalColors();
        c->SetBackColor(ToTColor(Back));
        c->SetOffBadgeColor(ToTColor(OffFill));
        c->SetWorkBadgeColor(ToTColor(WorkFill));
        Cal->clearFocus();
        Cal->SetDate(D(2026, 10, 15));
        Cal->SetHolidayLookup(Schedule2026);
        Settle();
    }

    // Pixels of colour C in a rectangle of client pixels, in a shot that may
    // have more device pixels than client pixels.
    static int Count(const QImage& Shot, const QRect& Client, const QColor& C) {
        const qreal dpr = Shot.devicePixelRatio();
        const QRect area(QPoint(qFloor(Client.left() * dpr), qFloor(Client.top() * dpr)),
                         QPoint(qCeil((Client.right() + 1) * dpr) - 1, qCeil((Client.bottom() + 1) * dpr) - 1));
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += Shot.pixelColor(x, y) == C;
        return n;
    }
    QRect Badge(TDate Day) const { return Cal->BadgeRect(Cal->CellIndexOf(Day)); }
    static qreal Scale(const QImage& Shot) { return Shot.devicePixelRatio() * Shot.devicePixelRatio(); }
};

// A badge is a square of its colour in the cell's top right corner, with its
// character cut out of it in the background colour; days the schedule does
// not mark have none, in the shown month and in the trailing cells alike.
TEST_F(HolidayMarksTest, DaysOffAndMakeUpDaysCarryTheirBadgeInTheCellsCorner) {
    const struct {
        TDate day;
        THolidayDay mark;
        const char* why;
    } rows[] = {
        {D(2026, 10, 1), THolidayDay::Off, "國慶節, a Thursday"},
        {D(2026, 10, 10), THolidayDay::Work, "a Saturday worked for 國慶節"},
        {D(2026, 9, 27), THolidayDay::Off, "中秋節, a Sunday of the previous month's trailing row"},
        {D(2026, 10, 20), THolidayDay::Off, "a day off of a name no canonical holiday has"},
        {D(2026, 10, 8), THolidayDay::Ordinary, "an ordinary Thursday"},
        {D(2026, 10, 11), THolidayDay::Ordinary, "an ordinary Sunday: the week makes it a day off, no badge"},
    };
    const QImage shot = Shot();
    ASSERT_GE(Cal->BadgeSize(), 8);
    for (const auto& r : rows) {
        const QRect badge = Badge(r.day);
        const QRect cell = CellOf(r.day);
        ASSERT_TRUE(cell.contains(badge)) << r.why;
        EXPECT_EQ(badge.right(), cell.right() - 1) << r.why;
        EXPECT_EQ(badge.top(), cell.top() + 1) << r.why;
        const int area = badge.width() * badge.height() * Scale(shot);
        const int off = Count(shot, cell, OffFill), work = Count(shot, cell, WorkFill);
        switch (r.mark) {
        case THolidayDay::Off:
            EXPECT_GT(Count(shot, badge, OffFill), area / 2) << r.why;
            EXPECT_EQ(off, Count(shot, badge, OffFill)) << r.why << ": the fill stays in its square";
            EXPECT_EQ(work, 0) << r.why;
            break;
        case THolidayDay::Work:
            EXPECT_GT(Count(shot, badge, WorkFill), area / 2) << r.why;
            EXPECT_EQ(work, Count(shot, badge, WorkFill)) << r.why;
            EXPECT_EQ(off, 0) << r.why;
            break;
        default:
            EXPECT_EQ(off + work, 0) << r.why;
        }
        if (r.mark == THolidayDay::Off || r.mark == THolidayDay::Work) {
            EXPECT_GT(Count(shot, badge, Back), 0) << r.why << ": the character is cut out of the fill";
        }
    }
}

// The badge is drawn over the cell as it would be without it: every pixel
// outside the marked cells' squares is the same, and 休 differs from 班.
TEST_F(HolidayMarksTest, TheBadgeChangesNothingButItsSquare) {
    const QImage marked = Shot();
    Cal->SetHolidayLookup({});
    Settle();
    const QImage plain = Shot();
    ASSERT_EQ(marked.size(), plain.size());
    const qreal dpr = marked.devicePixelRatio();
    std::vector<QRect> squares;
    for (int n = 0; n < TCnMonthCalendar::CellCount; ++n) {
        const QRect b = Cal->BadgeRect(n);
        int y, m, d;
        DecodeDate(Cal->CellDate(n), y, m, d);
        const THolidayDay mark = Schedule2026({y, m, d}).Day;
        if (mark == THolidayDay::Off || mark == THolidayDay::Work)
            squares.push_back(QRect(QPoint(qFloor(b.left() * dpr), qFloor(b.top() * dpr)),
                                    QPoint(qCeil((b.right() + 1) * dpr) - 1, qCeil((b.bottom() + 1) * dpr) - 1)));
    }
    ASSERT_EQ(squares.size(), 6u);  // 9-27, 10-01, 10-02, 10-07, 10-10, 10-20
    int changed = 0, outside = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
            ++changed;
            bool inSquare = false;
            for (const QRect& s : squares) inSquare = inSquare || s.contains(x, y);
            outside += !inSquare;
        }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0);
    // The two characters differ: 休 and 班 cut different holes.
    const QRect off = Badge(D(2026, 10, 1)), work = Badge(D(2026, 10, 10));
    EXPECT_NE(Count(marked, off, Back), Count(marked, work, Back));
}

// The selected cell keeps its badge (its character still cut in the
// background colour, which the selection fill around it does not have).
TEST_F(HolidayMarksTest, TheSelectedCellKeepsItsBadge) {
    Cal->SetDate(D(2026, 10, 1));
    Settle();
    const QImage shot = Shot();
    const QRect badge = Badge(D(2026, 10, 1));
    EXPECT_GT(Count(shot, badge, OffFill), badge.width() * badge.height() * Scale(shot) / 2);
    EXPECT_GT(Count(shot, badge, Back), 0);
}

// With the short text on the right of the day number, the badge moves to the
// left corner so as not to cover it.
TEST_F(HolidayMarksTest, UnderTheRightStyleTheBadgeTakesTheTopLeftCorner) {
    Cal->SetCalStyle(csRight);
    Settle();
    const QImage shot = Shot();
    const QRect cell = CellOf(D(2026, 10, 1)), badge = Badge(D(2026, 10, 1));
    EXPECT_EQ(badge.left(), cell.left() + 1);
    EXPECT_EQ(badge.top(), cell.top() + 1);
    EXPECT_GT(Count(shot, badge, OffFill), badge.width() * badge.height() * Scale(shot) / 2);
    EXPECT_EQ(Count(shot, cell, OffFill), Count(shot, badge, OffFill));
}

// Marks come from the lookup alone: none without it, none for a year it
// does not cover; a new lookup repaints the whole grid.
TEST_F(HolidayMarksTest, NoMarksWithoutALookupOrForAYearItDoesNotCover) {
    const auto marks = [&] {
        const QImage shot = Shot();
        return Count(shot, Cal->DaysRect(), OffFill) + Count(shot, Cal->DaysRect(), WorkFill);
    };
    EXPECT_GT(marks(), 0);
    Cal->SetDate(D(2031, 10, 1));
    Settle();
    EXPECT_EQ(marks(), 0) << "2031 has no schedule";
    Cal->SetDate(D(2026, 10, 1));
    const QRegion painted = PaintedBy([&] { Cal->SetHolidayLookup({}); });
    EXPECT_TRUE(painted.contains(Cal->DaysRect()));
    EXPECT_EQ(marks(), 0) << "no lookup";
    EXPECT_FALSE(Cal->HasHolidayLookup());
    EXPECT_EQ(Cal->HolidayStatusOf(D(2026, 10, 1)).Day, THolidayDay::Unknown);
}

// The badge colours are part of the colour set: each setter repaints, and
// Assign copies them with the rest.
TEST_F(HolidayMarksTest, TheBadgeColoursBelongToTheColourSet) {
    const QRegion painted = PaintedBy([&] { Cal->CalColors()->SetWorkBadgeColor(ToTColor(OffFill)); });
    EXPECT_TRUE(painted.contains(Cal->rect()));
    const QImage shot = Shot();
    EXPECT_GT(Count(shot, Badge(D(2026, 10, 10)), OffFill), 0) << "班 in its new colour";
    TCnCalColors other;
    other.SetOffBadgeColor(clTeal);
    other.SetWorkBadgeColor(clNavy);
    Cal->SetCalColors(&other);
    EXPECT_EQ(Cal->CalColors()->OffBadgeColor(), clTeal);
    EXPECT_EQ(Cal->CalColors()->WorkBadgeColor(), clNavy);
}

// The tooltip and the screen reader name the status last, as the day's
// description does; an ordinary day and a day of an uncovered year say nothing of it.
TEST_F(HolidayMarksTest, TheTooltipAndTheScreenReaderNameTheStatus) {
    const struct {
        TDate day;
        const char* last;  // the description's last line
    } rows[] = {
        {D(2026, 10, 1), "國慶節 休息日"},
        {D(2026, 10, 10), "補班（國慶節）"},
        {D(2026, 10, 20), "某纪念日 休息日"},
        {D(2026, 10, 8), nullptr},  // ordinary: the library's description as it is
    };
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Cal.get());
    ASSERT_TRUE(table);
    for (const auto& r : rows) {
        const int n = Cal->CellIndexOf(r.day);
        const QString text = Cal->CellDescription(n);
        const QStringList lines = text.split(QLatin1Char('\n'));
        int y, m, d;
        DecodeDate(r.day, y, m, d);
        if (r.last) {
            EXPECT_EQ(lines.last().toStdString(), r.last) << DateText(r.day);
            EXPECT_EQ(lines.mid(0, lines.size() - 1).join(QLatin1Char('\n')).toStdString(), DayDescription(y, m, d));
        } else {
            EXPECT_EQ(text.toStdString(), DayDescription(y, m, d));
        }
        const QString name = table->child(n)->text(QAccessible::Name);
        EXPECT_EQ(name, lines.join(QStringLiteral("，"))) << DateText(r.day);
    }
    // The pointer resting on the cell of 1 October.
    const QPoint p = CellCentre(D(2026, 10, 1));
    QHelpEvent help(QEvent::ToolTip, p, Cal->mapToGlobal(p));
    QApplication::sendEvent(Cal.get(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral("\n國慶節 休息日"))) << QToolTip::text().toStdString();
    QToolTip::hideText();

    Cal->SetDate(D(2031, 10, 1));
    const QString uncovered = Cal->CellDescription(Cal->CellIndexOf(D(2031, 10, 1)));
    EXPECT_EQ(uncovered.toStdString(), DayDescription(2031, 10, 1));
}

}  // namespace
