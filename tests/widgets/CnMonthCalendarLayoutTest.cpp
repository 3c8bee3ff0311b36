// Geometry, fitted fonts, the grid's first day, labels and the colour set.
#include <QLabel>

#include "tests/widgets/CalendarFixture.h"
#include "widgets/NavigationLabel.h"

namespace {

using LayoutTest = CalendarTest;

// The title band spans the full 335 pixels, but the weekday header and the grid stop at 7 x 47 =
// 329, which leaves 6 pixels over at the right. Downwards, one title band, one header band and six
// rows of 37 pixels end at 8 x 37 = 296.
TEST_F(LayoutTest, WindowSizedControlGetsItsCellsAndBands) {
    EXPECT_EQ(Cal->CellWidth(), 47);
    EXPECT_EQ(Cal->CellHeight(), 37);
    // A QRect made from two points includes the second one, so each far corner is one less than
    // the exclusive corner noted beside it: x up to 334 is a width of 335.
    EXPECT_EQ(Cal->TitleRect(), QRect(QPoint(0, 0), QPoint(334, 36)));   // (0,0)-(335,37)
    EXPECT_EQ(Cal->WeekRect(), QRect(QPoint(0, 37), QPoint(328, 73)));   // (0,37)-(329,74)
    EXPECT_EQ(Cal->DaysRect(), QRect(QPoint(0, 74), QPoint(328, 295)));  // (0,74)-(329,296)
    EXPECT_EQ(Cal->CellRect(0), QRect(0, 74, 47, 37));
    // The last cell is column 6 of row 5, counted from 0: 6 x 47 = 282 and 74 + 5 x 37 = 259.
    EXPECT_EQ(Cal->CellRect(41), QRect(282, 259, 47, 37));
}

TEST_F(LayoutTest, EveryPointOfACellFindsThatCellAndNoPointOutsideTheGridDoes) {
    for (int n = 0; n < TCnMonthCalendar::CellCount; ++n) {
        const QRect r = Cal->CellRect(n);
        // QRect's corners are pixels inside the rectangle, so they catch a boundary off by one:
        // cell 0 ends at x = 46 and x = 47 must already be cell 1.
        for (QPoint p : {r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()})
            EXPECT_EQ(Cal->CellIndexAt(p), n) << n;
        EXPECT_EQ(Cal->CellDate(n), Cal->FirstDate() + n);
        // Index to date and back again must give the same cell, since 42 consecutive days hold no
        // date twice.
        EXPECT_EQ(Cal->CellIndexOf(Cal->CellDate(n)), n);
    }
    // Most of these points lie one pixel beyond an edge: 73 is just above the grid, 329 = 7 x 47
    // and 296 = 74 + 6 x 37 just past it. The negative x matters because integer division rounds
    // towards zero, so -1 / 47 alone would give column 0.
    const struct {
        QPoint p;
        const char* why;
    } outside[] = {
        {{160, 10}, "title"},
        {{10, 73}, "last row of the weekday header"},
        {{329, 100}, "the margin right of the grid"},
        {{10, 296}, "the margin below the grid"},
        {{-1, 100}, "left of the control"},
    };
    for (const auto& o : outside) EXPECT_EQ(Cal->CellIndexAt(o.p), -1) << o.why;
    // Indices and dates just past either end get a null rectangle or -1, not the nearest cell.
    EXPECT_TRUE(Cal->CellRect(-1).isNull());
    EXPECT_TRUE(Cal->CellRect(TCnMonthCalendar::CellCount).isNull());
    EXPECT_EQ(Cal->CellIndexOf(Cal->FirstDate() - 1), -1);
    EXPECT_EQ(Cal->CellIndexOf(Cal->FirstDate() + TCnMonthCalendar::CellCount), -1);
}

// A box too small for any text still yields 4 points, and a huge one stops at 72, so callers
// always get a usable font size.
TEST_F(LayoutTest, FitFontSizeStopsAtItsBounds) {
    EXPECT_EQ(Cal->FitFontSize(QStringLiteral("九九"), 1, 1), 4);
    EXPECT_EQ(Cal->FitFontSize(QStringLiteral("九九"), 100000, 100000), 72);
}

// The day number and the short text share the cell's height 3 to 2. The division by 5 comes first,
// so 37 gives 7 x 3 = 21 and 7 x 2 = 14 pixels, with 2 left over.
TEST_F(LayoutTest, FittedSizesAreTheLargestThatFit) {
    // Each size fits its box and one point more does not.
    const int dayBand = (Cal->CellHeight() / 5) * 3, lunarBand = (Cal->CellHeight() / 5) * 2;
    // Each row pairs a size reported by the calendar with the box it should have been fitted to,
    // worked out here independently. The weekday's box is wider than its cell.
    struct Row {
        QString text;
        int size, width, height;
    } rows[] = {
        {QStringLiteral("2010年03月"), Cal->TitleTextSize(), 335, 30},  // 0.8 x 37 = 29.6
        {QStringLiteral("Wed"), Cal->WeekTextSize(), 56, 37},           // 1.2 x 47 = 56.4
        {QStringLiteral("03"), Cal->DaySize(), 47, dayBand},
        {QStringLiteral("九九"), Cal->LunarDaySize(), 47, lunarBand},
    };
    for (const Row& r : rows) {
        QFont f = Cal->font();
        f.setPointSize(r.size);
        // Measuring against the calendar as the paint device matters because a point size turns
        // into pixels by the device's resolution.
        const QFontMetrics fits(f, Cal.get());
        EXPECT_LE(fits.horizontalAdvance(r.text), r.width) << r.text.toStdString();
        EXPECT_LE(fits.height(), r.height) << r.text.toStdString();
        f.setPointSize(r.size + 1);
        const QFontMetrics over(f, Cal.get());
        // Overflowing in one direction is enough. Together with the two checks above, this pins
        // the size from both sides.
        EXPECT_TRUE(over.horizontalAdvance(r.text) > r.width || over.height() > r.height) << r.text.toStdString();
    }
    // The labels' size is not fitted to a box but follows the title's: a title of 20 points gives
    // labels of 16.
    EXPECT_EQ(Cal->LabelTextSize(), qRound(0.8 * Cal->TitleTextSize()));
}

// The sizes are compared with each other, not with fixed numbers, because the exact values depend
// on the installed font. A larger box can never give a smaller size.
TEST_F(LayoutTest, StyleDecidesTheDayNumberBox) {
    const int bottom = Cal->DaySize();
    Cal->SetCalStyle(csNone);  // the whole cell
    EXPECT_GE(Cal->DaySize(), bottom);
    const int none = Cal->DaySize();
    Cal->SetCalStyle(csRight);  // two thirds of the width
    EXPECT_LE(Cal->DaySize(), none);
    // Beside the number there is room for one character across, so the sample is a single one, in
    // a box of 47 / 3 = 15 by 37 / 2 = 18 pixels.
    EXPECT_EQ(Cal->LunarDaySize(), Cal->FitFontSize(QStringLiteral("九"), 47 / 3, 37 / 2));
}

TEST_F(LayoutTest, FontChangeWaitsForTheNextResize) {
    const int before = Cal->DaySize();
    QFont other(QStringLiteral("DejaVu Sans"));
    other.setPixelSize(12);
    Cal->setFont(other);
    // FitFontSize measures with the new font at once, while the stored DaySize keeps the old
    // result. The box is the cell's width by the day band of 21 pixels.
    const int refitted = Cal->FitFontSize(QStringLiteral("03"), 47, 21);
    // If both fonts gave the same size, the checks below could not tell a stale layout from a new
    // one, so the test stops here.
    ASSERT_NE(refitted, before) << "the two faces must measure differently for this test";
    EXPECT_EQ(Cal->DaySize(), before);
    // One more pixel of height still gives 301 / 8 = 37, so the box stays 47 x 21 and the size
    // worked out above remains the right one to expect.
    Cal->resize(335, 301);  // same cells, new layout
    Settle();
    EXPECT_EQ(Cal->DaySize(), refitted);
}

// Bands and font sizes depend on the control's size and font, so even a jump of thousands of years
// must leave them as they were.
TEST_F(LayoutTest, DateChangeDoesNotRecomputeTheLayout) {
    const QRect days = Cal->DaysRect();
    const int title = Cal->TitleTextSize();
    Cal->SetDate(D(9999, 12, 31));
    EXPECT_EQ(Cal->DaysRect(), days);
    EXPECT_EQ(Cal->TitleTextSize(), title);
}

TEST_F(LayoutTest, ControlTooSmallForCellsHasAnEmptyGrid) {
    // Seven columns need at least 7 pixels and eight bands at least 8, so 6 / 7 and 7 / 8 both
    // round down to 0.
    Cal->resize(6, 7);
    Settle();
    EXPECT_EQ(Cal->CellWidth(), 0);
    EXPECT_EQ(Cal->CellHeight(), 0);
    EXPECT_TRUE(Cal->DaysRect().isEmpty());
    EXPECT_EQ(Cal->CellIndexAt(QPoint(0, 0)), -1);
    Cal->SelectCellAt(0, 0);
    EXPECT_EQ(Cal->ViewDate(), Cal->Date());
    EXPECT_FALSE(Cal->grab().isNull());  // paints without dividing by zero
}

// The start is strictly before the 1st, so the 1st falls in cells 1 to 7 and at least one day of
// the previous month is shown.
TEST_F(LayoutTest, GridStartsOnTheLastSundayBeforeTheFirst) {
    struct Row {
        int year, month;
        TDate first, last;
        const char* why;
    } rows[] = {
        {2010, 3, D(2010, 2, 28), D(2010, 4, 10), "begins on a Monday"},
        {2010, 8, D(2010, 7, 25), D(2010, 9, 4), "begins on a Sunday: a whole week before"},
        {2010, 5, D(2010, 4, 25), D(2010, 6, 5), "begins on a Saturday: six days before"},
        {2015, 2, D(2015, 1, 25), D(2015, 3, 7), "fills rows 2 to 5 only"},
    };
    for (const Row& r : rows) {
        Cal->SetDate(D(r.year, r.month, 15));
        EXPECT_EQ(Cal->FirstDate(), r.first) << r.why;
        EXPECT_EQ(DayOfWeek(Cal->FirstDate()), 1) << r.why;
        EXPECT_EQ(Cal->FirstDate() + 41, r.last) << r.why;
    }
    // February 2015: the 1st opens row 2 and the 28th closes row 5.
    Cal->SetDate(D(2015, 2, 1));
    // The grid starts on 25 January, so the 1st is cell 7, the first of the second row, and the
    // 28th is cell 34, the last of the fifth.
    EXPECT_EQ(CellOf(D(2015, 2, 1)).topLeft(), Cal->DaysRect().topLeft() + QPoint(0, 37));
    EXPECT_EQ(CellOf(D(2015, 2, 28)).bottomRight(), QPoint(328, 74 + 5 * 37 - 1));
}

TEST_F(LayoutTest, YearMonthDayFollowTheDate) {
    // The fraction is the time of day, here 18:00. Rounding instead of cutting it off would give 1
    // March.
    Cal->SetDate(D(2012, 2, 29) + 0.75);
    EXPECT_EQ(Cal->Year(), 2012);
    EXPECT_EQ(Cal->Month(), 2);
    EXPECT_EQ(Cal->Day(), 29);
}

TEST_F(LayoutTest, LabelsAreHiddenUntilTheirButtonsAreShown) {
    auto* prevMonth = Cal->findChild<QLabel*>("lblPrevMonth");
    auto* nextMonth = Cal->findChild<QLabel*>("lblNextMonth");
    auto* prevYear = Cal->findChild<QLabel*>("lblPrevYear");
    auto* nextYear = Cal->findChild<QLabel*>("lblNextYear");
    ASSERT_TRUE(prevMonth && nextMonth && prevYear && nextYear);
    EXPECT_EQ(prevMonth->text(), "<");
    EXPECT_EQ(nextMonth->text(), ">");
    EXPECT_EQ(prevYear->text(), "<<");
    EXPECT_EQ(nextYear->text(), ">>");
    for (QLabel* l : {prevMonth, nextMonth, prevYear, nextYear}) EXPECT_FALSE(l->isVisible());

    // Each switch governs its own pair, so turning one on or off must leave the other pair as it
    // is.
    Cal->SetShowMonthButton(true);
    EXPECT_TRUE(prevMonth->isVisible() && nextMonth->isVisible());
    EXPECT_FALSE(prevYear->isVisible() || nextYear->isVisible());
    Cal->SetShowYearButton(true);
    EXPECT_TRUE(prevYear->isVisible() && nextYear->isVisible());
    Cal->SetShowMonthButton(false);
    EXPECT_FALSE(prevMonth->isVisible() || nextMonth->isVisible());
}

TEST_F(LayoutTest, LabelsSitCentredInTheTitleBandNearItsEnds) {
    // S is the width kept for a label, subtracted to place the right-hand ones by their left edge:
    // at 10 points S is 12, so lblNextYear starts at 335 - 10 - 12 = 313.
    const int S = qRound(1.2 * Cal->LabelTextSize());
    const struct {
        const char* name;
        int left;
    } rows[] = {{"lblPrevYear", 10}, {"lblPrevMonth", 40}, {"lblNextMonth", 335 - 30 - S}, {"lblNextYear", 335 - 10 - S}};
    for (const auto& r : rows) {
        auto* l = Cal->findChild<QLabel*>(r.name);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->x(), r.left) << r.name;
        // Top plus bottom equals the band's height of 37 when a label is centred. An even label
        // height leaves an odd rest, so one pixel is allowed: height 16 at y = 10 gives 36.
        EXPECT_LE(std::abs(l->y() + l->y() + l->height() - 37), 1) << r.name;
        EXPECT_EQ(l->font().pointSize(), Cal->LabelTextSize()) << r.name;
        EXPECT_TRUE(l->font().bold()) << r.name;
        EXPECT_EQ(l->focusPolicy(), Qt::NoFocus) << r.name;
    }
}

TEST_F(LayoutTest, ColourSetStartsWithTheDesignColours) {
    // A control of its own, because the fixture's has already been resized and could hide a wrong
    // default.
    TCnMonthCalendar fresh;
    const TCnCalColors* c = fresh.CalColors();
    EXPECT_EQ(c->Owner(), &fresh);
    EXPECT_EQ(c->BackColor(), clWindow);
    EXPECT_EQ(c->TextColor(), clWindowText);
    EXPECT_EQ(c->TitleBackColor(), clActiveCaption);
    EXPECT_EQ(c->TitleTextColor(), clWhite);
    EXPECT_EQ(c->TrailingTextColor(), clInactiveCaptionText);
    EXPECT_EQ(c->SundayColor(), clRed);
    EXPECT_EQ(c->SaturdayColor(), clMaroon);
    EXPECT_EQ(c->WeekTextColor(), clActiveCaption);
    EXPECT_EQ(c->DaySelectColor(), clActiveCaption);
    EXPECT_EQ(c->DaySelectTextColor(), clWhite);
    EXPECT_EQ(fresh.CalStyle(), csBottom);
    EXPECT_FALSE(fresh.ShowGanZhi() || fresh.ShowMonthButton() || fresh.ShowYearButton());
    EXPECT_EQ(fresh.size(), QSize(360, 240));
    EXPECT_EQ(fresh.Date(), TodaySerial);  // today as a whole day
}

TEST_F(LayoutTest, SystemColoursComeFromThePalette) {
    const QPalette p = Cal->palette();
    // clWindow maps to the palette's Base role, the background of text fields, not to the role
    // named Window.
    EXPECT_EQ(Cal->DrawColor(clWindow), p.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(Cal->DrawColor(clWindowText), p.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(Cal->DrawColor(clActiveCaption), p.color(QPalette::Active, QPalette::Highlight));
    // Red is in the lowest byte, so 0x99 comes first in the QColor.
    EXPECT_EQ(Cal->DrawColor(0x00336699), QColor(0x99, 0x66, 0x33));  // $00BBGGRR
}

TEST_F(LayoutTest, LabelsFollowTheTitleColourWhereverItChanges) {
    auto* label = Cal->findChild<TNavigationLabel*>("lblNextYear");
    ASSERT_TRUE(label);
    Cal->CalColors()->SetTitleTextColor(0x0000FF00);
    EXPECT_EQ(label->TextColor(), QColor(0, 255, 0)) << "a colour of the set";

    TCnCalColors other;
    // A system colour is stored as a reference into the palette, which lets the last step change
    // the label's colour without touching the set.
    other.SetTitleTextColor(clHighlightText);  // a system colour
    Cal->SetCalColors(&other);
    EXPECT_EQ(label->TextColor(), Cal->palette().color(QPalette::HighlightedText)) << "a copied set";

    QPalette p = Cal->palette();
    p.setColor(QPalette::HighlightedText, QColor(1, 2, 3));
    Cal->setPalette(p);
    EXPECT_EQ(label->TextColor(), QColor(1, 2, 3)) << "a new palette";
}

// The setter does not compare old and new values: any call repaints the whole control.
TEST_F(LayoutTest, SettingAColourRepaintsEverythingEvenWhenUnchanged) {
    const QRegion painted = PaintedBy([&] { Cal->CalColors()->SetSundayColor(Cal->CalColors()->SundayColor()); });
    EXPECT_TRUE(painted.contains(Cal->rect()));
}

TEST_F(LayoutTest, AssigningAColourSetCopiesAndRepaintsNothing) {
    TCnCalColors other;
    other.SetBackColor(clYellow);
    other.SetDaySelectColor(clGreen);
    TCnMonthCalendar* owner = Cal.get();
    const QRegion painted = PaintedBy([&] { Cal->SetCalColors(&other); });
    // Unlike the single setters, taking over a whole set asks for no repaint, so the new colours
    // wait for the next paint.
    EXPECT_TRUE(painted.isEmpty());
    EXPECT_EQ(Cal->CalColors()->BackColor(), clYellow);
    EXPECT_EQ(Cal->CalColors()->DaySelectColor(), clGreen);
    // Only the colours are copied. The set keeps its owner, which its setters need in order to
    // reach the right control.
    EXPECT_EQ(Cal->CalColors()->Owner(), owner);

    // Its own set and no set change nothing.
    Cal->SetCalColors(Cal->CalColors());
    Cal->SetCalColors(nullptr);
    Cal->CalColors()->Assign(nullptr);
    EXPECT_EQ(Cal->CalColors()->BackColor(), clYellow);
}

}  // namespace
