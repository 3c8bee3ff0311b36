// The marks of the user's own days in the month calendar: the corner
// triangle read back from grabbed pixels, clear of the day number, the short
// text and the badge of a day off in every cell style and language; the names
// at the end of a cell's tooltip and screen-reader name; and the lookup asked
// once per cell of a grid, not on every paint.
#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>
#include <set>
#include <tuple>

#include "calendar/DayTexts.h"
#include "platform/UiLanguage.h"
#include "tests/widgets/CalendarFixture.h"

namespace {

const QColor Back(240, 240, 240), Mark(0, 150, 90), OffFill(200, 20, 60);

// Two of a user's days in October 2026, as the days library would answer.
std::vector<TOwnDay> TwoDays(const TCivilDate& D) {
    if (D == TCivilDate{2026, 10, 3}) return {{"mom", "媽媽生日"}};
    if (D == TCivilDate{2026, 9, 28}) return {{"a", "結婚紀念日"}, {"b", "Grandpa's day"}};
    return {};
}

std::vector<TOwnDay> EveryDay(const TCivilDate&) { return {{"x", "每天"}}; }

// A 休 on every day of 2026 but Sundays, so that badges and marks meet in
// most cells.
THolidayStatus OffAlmostAlways(const TCivilDate& D) {
    if (D.Year != 2026 || DayOfWeek(EncodeDate(D.Year, D.Month, D.Day)) == 1) return {};
    return {THolidayDay::Off, THoliday::GuoQing, ""};
}

class OwnDayMarksTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        Colour(*Cal);
        Cal->clearFocus();
        Cal->SetDate(D(2026, 10, 15));
        Cal->SetOwnDayLookup(TwoDays);
        Settle();
    }
    void TearDown() override {
        CalendarTest::TearDown();
        SetUiLanguage(TLanguage::Traditional);
    }
    static void Colour(TCnMonthCalendar& C) {
        C.CalColors()->SetBackColor(ToTColor(Back));
        C.CalColors()->SetOwnDayColor(ToTColor(Mark));
        C.CalColors()->SetOffBadgeColor(ToTColor(OffFill));
    }

    // The device pixels of a rectangle of client pixels.
    static QRect Device(const QImage& Shot, const QRect& Client) {
        const qreal dpr = Shot.devicePixelRatio();
        return QRect(QPoint(qFloor(Client.left() * dpr), qFloor(Client.top() * dpr)),
                     QPoint(qCeil((Client.right() + 1) * dpr) - 1, qCeil((Client.bottom() + 1) * dpr) - 1));
    }
    static int Count(const QImage& Shot, const QRect& Client, const QColor& C) {
        const QRect area = Device(Shot, Client);
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += Shot.pixelColor(x, y) == C;
        return n;
    }
    static QImage ShotOf(TCnMonthCalendar& C) { return C.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect MarkOf(TDate Day) const { return Cal->OwnDayMarkRect(Cal->CellIndexOf(Day)); }
};

// A day with an own day carries a triangle of the mark's colour in its top
// left corner, half its square; the others none, in the shown month and in
// a trailing cell alike.
TEST_F(OwnDayMarksTest, AnOwnDayCarriesATriangleInTheCellsCorner) {
    const QImage shot = Shot();
    const int side = Cal->OwnDayMarkRect(0).width();
    ASSERT_GE(side, 6);
    const struct {
        TDate day;
        bool marked;
        const char* why;
    } rows[] = {
        {D(2026, 10, 3), true, "媽媽生日"},
        {D(2026, 9, 28), true, "two days, one mark, in the previous month's trailing row"},
        {D(2026, 10, 4), false, "no day of the user's"},
        {D(2026, 11, 3), false, "a trailing cell of the next month"},
    };
    for (const auto& r : rows) {
        const int n = Cal->CellIndexOf(r.day);
        const QRect cell = Cal->CellRect(n), mark = Cal->OwnDayMarkRect(n);
        EXPECT_EQ(Cal->CellHasOwnDay(n), r.marked) << r.why;
        EXPECT_EQ(mark.topLeft(), cell.topLeft() + QPoint(1, 1)) << r.why;
        const int inMark = Count(shot, mark, Mark);
        EXPECT_EQ(Count(shot, cell, Mark), inMark) << r.why << ": the mark stays in its square";
        if (r.marked) {
            // A right triangle over the square's diagonal: about half of it, the corner itself inked.
            const int area = Device(shot, mark).width() * Device(shot, mark).height();
            EXPECT_GE(inMark, area * 2 / 5) << r.why;
            EXPECT_LE(inMark, area * 3 / 5 + side) << r.why;
            const QRect d = Device(shot, mark);
            EXPECT_EQ(shot.pixelColor(d.topLeft()), Mark) << r.why;
            EXPECT_NE(shot.pixelColor(d.bottomRight()), Mark) << r.why << ": the far corner stays clear";
        } else {
            EXPECT_EQ(inMark, 0) << r.why;
        }
    }
}

// The selected cell's mark takes the selected text's colour, as its texts
// do; with the focus, the focus frame is drawn over it whole.
TEST_F(OwnDayMarksTest, TheSelectedCellsMarkTakesTheSelectedTextsColourUnderTheFocusFrame) {
    Cal->SetDate(D(2026, 10, 3));
    Settle();
    const QRect mark = MarkOf(D(2026, 10, 3));
    QImage shot = Shot();
    ASSERT_EQ(shot.devicePixelRatio(), 1.0);
    EXPECT_EQ(shot.pixelColor(mark.topLeft()), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(mark.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    EXPECT_EQ(Count(shot, mark, Mark), 0);

    Cal->setFocus();
    Settle();
    shot = Shot();
    // The frame's dots two pixels in, every other pixel, inverted: black over the white mark.
    const QRect cell = CellOf(D(2026, 10, 3));
    const int top = cell.top() + 2, left = cell.left() + 2;
    int dots = 0;
    for (int x = left; x < mark.left() + mark.width() / 2; ++x)
        if (((x + top) & 1) == 0) {
            EXPECT_EQ(shot.pixelColor(x, top), QColor(Qt::black)) << x;
            ++dots;
        }
    EXPECT_GE(dots, 2);
}

// Drawn over the cell as it is without it, the mark covers nothing of the
// cell's inks: in each style, in Chinese and in English (whose short texts
// are the longest), with a day off's badge in the same cell, on every cell
// of a grid, the plain cell under the triangle is its fill alone, and no pixel
// outside the triangles changes.
TEST_F(OwnDayMarksTest, TheMarkCoversNoTextAndNoBadge) {
    for (TLanguage language : {TLanguage::Traditional, TLanguage::English}) {
        SetUiLanguage(language);
        TCnMonthCalendar cal;
        cal.resize(335, 300);
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(12);
        cal.setFont(font);
        Colour(cal);
        cal.SetHolidayLookup(OffAlmostAlways);
        cal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cal));
        cal.clearFocus();  // the focus frame goes over the mark: its own test
        for (TCnCalStyle style : {csBottom, csRight, csNone}) {
            for (TDate month : {D(2026, 10, 15), D(2026, 2, 15), D(2025, 10, 6)}) {  // festivals, terms, a badge-less year
                const std::string what = std::string(language == TLanguage::English ? "English " : "Chinese ") +
                                         "style " + std::to_string(style) + " " + DateText(month);
                cal.SetCalStyle(style);
                cal.SetDate(month);
                cal.SetOwnDayLookup({});
                Settle();
                const QImage plain = ShotOf(cal);
                cal.SetOwnDayLookup(EveryDay);
                Settle();
                const QImage marked = ShotOf(cal);
                ASSERT_EQ(plain.size(), marked.size());
                const QColor selectFill = cal.DrawColor(cal.CalColors()->DaySelectColor());
                std::vector<QRect> squares;
                for (int n = 0; n < TCnMonthCalendar::CellCount; ++n) squares.push_back(Device(marked, cal.OwnDayMarkRect(n)));
                int covered = 0, outside = 0, inked = 0;
                for (int y = 0; y < marked.height(); ++y)
                    for (int x = 0; x < marked.width(); ++x) {
                        if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
                        ++inked;
                        bool inSquare = false;
                        for (const QRect& s : squares) inSquare = inSquare || s.contains(x, y);
                        outside += !inSquare;
                        const QColor under = plain.pixelColor(x, y);
                        covered += under != Back && under != selectFill;
                    }
                EXPECT_GT(inked, 30 * 10) << what;
                EXPECT_EQ(outside, 0) << what;
                EXPECT_EQ(covered, 0) << what << ": the mark hides pixels of a text, a badge or a frame";
            }
        }
    }
}

// The tooltip and the screen reader end with the day's names, after what the
// description says without them; a day without one says nothing more.
TEST_F(OwnDayMarksTest, TheTooltipAndTheScreenReaderNameTheDays) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Cal.get());
    ASSERT_TRUE(table);
    const struct {
        TDate day;
        const char* last;
    } rows[] = {
        {D(2026, 10, 3), "媽媽生日"},
        {D(2026, 9, 28), "結婚紀念日、Grandpa's day"},
        {D(2026, 10, 4), nullptr},
    };
    for (const auto& r : rows) {
        const int n = Cal->CellIndexOf(r.day);
        int y, m, d;
        DecodeDate(r.day, y, m, d);
        const QStringList lines = Cal->CellDescription(n).split(QLatin1Char('\n'));
        if (r.last) {
            EXPECT_EQ(lines.last().toStdString(), r.last);
            EXPECT_EQ(lines.mid(0, lines.size() - 1).join(QLatin1Char('\n')).toStdString(), DayDescription(y, m, d));
        } else {
            EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), DayDescription(y, m, d));
        }
        EXPECT_EQ(table->child(n)->text(QAccessible::Name), lines.join(QStringLiteral("，")));
    }
    const QPoint p = CellCentre(D(2026, 10, 3));
    QHelpEvent help(QEvent::ToolTip, p, Cal->mapToGlobal(p));
    QApplication::sendEvent(Cal.get(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral("\n媽媽生日"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

// Painting asks the lookup once for each cell of a grid: not again for the
// next paint of the same grid, once more for each cell of another month, and
// afresh for a new lookup. Removing the lookup removes the marks.
TEST_F(OwnDayMarksTest, TheLookupIsAskedOncePerCellOfAGrid) {
    std::set<std::tuple<int, int, int>> asked;
    int calls = 0;
    const auto counting = [&](const TCivilDate& Day) {
        ++calls;
        asked.insert({Day.Year, Day.Month, Day.Day});
        return TwoDays(Day);
    };
    Cal->SetOwnDayLookup(counting);
    Settle();
    (void)Shot();
    (void)Shot();
    EXPECT_EQ(calls, TCnMonthCalendar::CellCount);
    EXPECT_EQ(asked.size(), std::size_t(TCnMonthCalendar::CellCount));
    Cal->NextDay();  // the same grid
    Settle();
    (void)Shot();
    EXPECT_EQ(calls, TCnMonthCalendar::CellCount);
    Cal->NextMonth();
    Settle();
    (void)Shot();
    EXPECT_EQ(calls, 2 * TCnMonthCalendar::CellCount);
    EXPECT_TRUE(asked.count({2026, 12, 5}));  // the last cell of November's grid
    Cal->PriorMonth();
    const QRegion painted = PaintedBy([&] { Cal->SetOwnDayLookup({}); });
    EXPECT_TRUE(painted.contains(Cal->DaysRect()));
    EXPECT_EQ(Count(Shot(), Cal->DaysRect(), Mark), 0);
    EXPECT_FALSE(Cal->HasOwnDayLookup());
    EXPECT_TRUE(Cal->OwnDaysOf(D(2026, 10, 3)).empty());
}

// The mark's colour is part of the colour set: its setter repaints, Assign copies it.
TEST_F(OwnDayMarksTest, TheMarksColourBelongsToTheColourSet) {
    const QRegion painted = PaintedBy([&] { Cal->CalColors()->SetOwnDayColor(ToTColor(OffFill)); });
    EXPECT_TRUE(painted.contains(Cal->rect()));
    EXPECT_GT(Count(Shot(), MarkOf(D(2026, 10, 3)), OffFill), 0);
    TCnCalColors other;
    other.SetOwnDayColor(clTeal);
    Cal->SetCalColors(&other);
    EXPECT_EQ(Cal->CalColors()->OwnDayColor(), clTeal);
}

}  // namespace
