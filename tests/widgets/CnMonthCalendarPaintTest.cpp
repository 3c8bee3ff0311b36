// What the control paints, read back from grabbed images, and the texts of a cell.
#include <QLabel>

#include "calendar/CnCalendar.h"
#include "tests/widgets/CalendarFixture.h"

namespace {

// Distinct colours, so that every pixel tells which rule painted it.
const QColor Back(240, 240, 240), Ink(0, 0, 0), TitleBack(0, 0, 128), TitleInk(255, 255, 255),
    Trailing(0, 128, 0), Sunday(128, 0, 128), Saturday(0, 128, 128), WeekInk(0, 0, 255), Select(128, 128, 0),
    SelectInk(255, 255, 0), Red(255, 0, 0);

// Fixture for comparing pixels. It gives ten colour roles their own colours, and the tests then
// compare a band cut from Shot with the same band redrawn by Drawn, or count pixels of one colour.
// A wrong text, ink, fill, font size or position therefore shows up as unequal images.
class PaintTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        TCnCalColors* c = Cal->CalColors();
        c->SetBackColor(ToTColor(Back));
        c->SetTextColor(ToTColor(Ink));
        c->SetTitleBackColor(ToTColor(TitleBack));
        c->SetTitleTextColor(ToTColor(TitleInk));
        c->SetTrailingTextColor(ToTColor(Trailing));
        c->SetSundayColor(ToTColor(Sunday));
        c->SetSaturdayColor(ToTColor(Saturday));
        c->SetWeekTextColor(ToTColor(WeekInk));
        c->SetDaySelectColor(ToTColor(Select));
        c->SetDaySelectTextColor(ToTColor(SelectInk));
        // The rectangles below are in widget coordinates and are used directly as image
        // coordinates, which holds only at a ratio of 1. A fatal failure here also keeps the test
        // body from running.
        ASSERT_EQ(Cal->devicePixelRatio(), 1.0);
        Cal->clearFocus();  // no focus frame unless a test asks for one
    }

    // Counts exact matches only, so the blended edge pixels of antialiased text are not included.
    // Both bounds are inclusive because QRect::right() is left + width - 1; Area must lie inside
    // Img.
    static int Count(const QImage& Img, const QRect& Area, const QColor& C) {
        int n = 0;
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x) n += Img.pixelColor(x, y) == C;
        return n;
    }

    // Starts from the control's own font so that the family matches and only size and weight vary.
    QFont FontOf(int PointSize, bool Bold = false) const {
        QFont f = Cal->font();
        f.setPointSize(PointSize);
        f.setBold(Bold);
        return f;
    }

    // Area as it looks with only Text drawn on Fill, the way the control aligns it.
    QImage Drawn(const QRect& Area, const QColor& Fill, const QColor& Pen, const QFont& Font, const QString& Text,
                 int Align) const {
        // QImages of different formats never compare equal, so this format has to be the one Shot
        // delivers.
        QImage img(Area.size(), QImage::Format_RGB32);
        // A point size becomes pixels through the resolution of the device painted on, so the
        // image takes over the control's. At 96 dpi this is 96 / 0.0254, rounded to 3780 dots per
        // metre; another value would scale the text differently.
        img.setDotsPerMeterX(qRound(Cal->logicalDpiX() / 0.0254));
        img.setDotsPerMeterY(qRound(Cal->logicalDpiY() / 0.0254));
        img.fill(Fill);
        QPainter p(&img);
        p.setFont(Font);
        p.setPen(Pen);
        // Uses the control's own alignment routine, moved to the origin. The comparisons thus
        // check which text, font, colours and rectangle the control chose, not the alignment
        // arithmetic itself.
        Cal->DrawAlignedText(p, Text, QRect(QPoint(0, 0), Area.size()), Align);
        return img;
    }

    // The division comes before the multiplication and drops the remainder. A cell 37 high gives
    // 37 / 5 = 7 and a band of 21 rows, where 37 * 3 / 5 would give 22 and make the images unequal
    // in size.
    QRect DayBand(TDate Day) const {
        const QRect r = CellOf(Day);
        return QRect(r.x(), r.y(), r.width(), (r.height() / 5) * 3);
    }

    // Begins on the row where DayBand ends. With a height of 37 it covers rows 21 to 34, and the
    // last two rows belong to neither band.
    QRect LunarBand(TDate Day) const {
        const QRect r = CellOf(Day);
        return QRect(r.x(), r.y() + (r.height() / 5) * 3, r.width(), (r.height() / 5) * 2);
    }

    // The expected ink for an ordinary cell of the shown month; trailing, selected and festival
    // cells have other colours. DayOfWeek counts from 1 for Sunday to 7 for Saturday.
    QColor InkOf(TDate Day) const {
        const int w = DayOfWeek(Day);
        return w == 1 ? Sunday : w == 7 ? Saturday : Ink;
    }
};

// The weekend days are included to show that the select ink wins over the Sunday and Saturday
// inks.
TEST_F(PaintTest, SelectedCellTakesTheSelectColoursInAnyColumn) {
    for (TDate day : {D(2010, 3, 3), D(2010, 3, 7), D(2010, 3, 13)}) {  // Wednesday, Sunday, Saturday
        Cal->SetDate(day);
        const QImage shot = Shot();
        const QString number = QString::number(Cal->Day());
        const QString lunar = Cal->FormatLunarDay(Cal->ToLunar(day).Day);
        EXPECT_EQ(shot.copy(DayBand(day)), Drawn(DayBand(day), Select, SelectInk, FontOf(Cal->DaySize()), number, 9))
            << DateText(day);
        EXPECT_EQ(shot.copy(LunarBand(day)), Drawn(LunarBand(day), Select, SelectInk, FontOf(Cal->LunarDaySize()), lunar, 1))
            << DateText(day);
    }
}

// Relies on the fixture opening at March 2010. The first two rows are trailing days in weekend
// columns, where the trailing ink must win over the column's colour.
TEST_F(PaintTest, DayColoursFollowMonthAndColumn) {
    const QImage shot = Shot();
    const struct {
        TDate day;
        QColor ink;
        const char* why;
    } rows[] = {
        {D(2010, 2, 28), Trailing, "previous month in the Sunday column"},
        {D(2010, 4, 10), Trailing, "next month in the Saturday column"},
        {D(2010, 4, 1), Trailing, "next month on a weekday"},
        {D(2010, 3, 7), Sunday, "Sunday of the month"},
        {D(2010, 3, 13), Saturday, "Saturday of the month"},
        {D(2010, 3, 4), Ink, "weekday of the month"},
    };
    const QFont font = FontOf(Cal->DaySize());
    for (const auto& r : rows) {
        int y, m, d;
        DecodeDate(r.day, y, m, d);
        const QRect band = DayBand(r.day);
        // Only the number's band is compared, so the lunar text below it has no influence on these
        // rows.
        EXPECT_EQ(shot.copy(band), Drawn(band, Back, r.ink, font, QString::number(d), 9)) << r.why;
    }
}

// Before the reform the header names the library's weekdays, which count the
// days as Julian dates, while the columns run Sunday to Saturday by the
// Gregorian split: the weekend colours go with the name above the cell.
TEST_F(PaintTest, WeekendColoursFollowTheWeekdayOfTheHeader) {
    // In this month the header runs three weekdays ahead of the columns: column 0 is named 三,
    // column 3 六 and column 4 日. The weekend inks therefore belong in columns 3 and 4, and columns
    // 0 and 6 get the plain ink.
    Cal->SetDate(D(1582, 3, 16));
    const QImage shot = Shot();
    const QFont font = FontOf(Cal->DaySize());
    const struct {
        TDate day;
        int column;
        const char* header;
        QColor ink;
    } rows[] = {
        {D(1582, 3, 7), 0, "三", Ink},
        {D(1582, 3, 13), 6, "二", Ink},
        {D(1582, 3, 4), 4, "日", Sunday},
        {D(1582, 3, 3), 3, "六", Saturday},
    };
    for (const auto& r : rows) {
        // The grid has seven cells to a row, so the remainder is the column. It is checked first
        // because the header and ink expectations mean nothing for a day in another column.
        ASSERT_EQ(Cal->CellIndexOf(r.day) % 7, r.column) << DateText(r.day);
        EXPECT_EQ(Cal->WeekdayName(r.column), QString::fromUtf8(r.header)) << r.column;
        int y, m, d;
        DecodeDate(r.day, y, m, d);
        // The band less its last row, which a lunar text may reach up into.
        const QRect band = DayBand(r.day);
        const QRect number(0, 0, band.width(), band.height() - 1);
        EXPECT_EQ(shot.copy(band).copy(number), Drawn(band, Back, r.ink, font, QString::number(d), 9).copy(number))
            << DateText(r.day);
    }
}

TEST_F(PaintTest, TodayHasARedOutlineAlsoWhenSelected) {
    const TDate today = TodaySerial;
    // The second pass selects today itself, so the outline has to survive the select fill.
    for (TDate selected : {D(2010, 3, 3), today}) {
        Cal->SetDate(selected);
        const QImage shot = Shot();
        const QRect r = CellOf(today);
        for (int x = r.left(); x <= r.right(); ++x) {
            EXPECT_EQ(shot.pixelColor(x, r.top()), Red) << x;
            EXPECT_EQ(shot.pixelColor(x, r.bottom()), Red) << x;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            EXPECT_EQ(shot.pixelColor(r.left(), y), Red) << y;
            EXPECT_EQ(shot.pixelColor(r.right(), y), Red) << y;
        }
        // The pixel diagonally inside the corner already has the cell's fill, so the outline is
        // one pixel thick.
        EXPECT_EQ(shot.pixelColor(r.topLeft() + QPoint(1, 1)), selected == today ? Select : Back);
        // The four corners belong to two sides each and are subtracted once. A cell of 47 by 37
        // would give 2 * 84 - 4 = 164 red pixels in the whole control.
        EXPECT_EQ(Count(shot, Cal->rect(), Red), 2 * (r.width() + r.height()) - 4);  // nowhere else
    }
    Cal->SetDate(D(2010, 6, 1));  // today is not in the grid
    EXPECT_EQ(Count(Shot(), Cal->rect(), Red), 0);
}

// Each row names the text that must appear and the one that would appear if the order of
// precedence were wrong or the neighbouring rule applied.
TEST_F(PaintTest, CellShowsTermElseGanZhiElseLunarMonthOrDay) {
    const struct {
        TDate day;
        bool ganZhi;
        QString shown, notShown;
        const char* why;
    } rows[] = {
        {D(2010, 9, 8), false, QStringLiteral("白露"), QStringLiteral("八月"), "a term wins over a lunar 初一"},
        {D(2010, 3, 16), false, QStringLiteral("二月"), QStringLiteral("初一"), "a lunar 初一 shows its month"},
        {D(2010, 3, 4), false, QStringLiteral("十九"), QStringLiteral("十八"), "other days show the lunar day"},
        {D(2020, 5, 23), false, QStringLiteral("閏四月"), QStringLiteral("四月"), "first day of a leap month"},
        {D(2010, 3, 4), true, QString::fromStdString(GanZhiText(DayGanZhiOf(2010, 3, 4))),
         QStringLiteral("十九"), "Gan-Zhi mode shows the day's Gan-Zhi"},
        {D(2010, 3, 6), true, Cal->GetJieQi(D(2010, 3, 6)), QString::fromStdString(GanZhiText(DayGanZhiOf(2010, 3, 6))),
         "a term wins in Gan-Zhi mode too"},
    };
    for (const auto& r : rows) {
        // Some expected texts are computed, and an empty one would turn the comparison into a
        // check for a blank band.
        ASSERT_FALSE(r.shown.isEmpty()) << r.why;
        // Set for every row, since the mode stays on the control from one row to the next.
        Cal->SetShowGanZhi(r.ganZhi);
        // Keeps the tested cell out of the select colours while its month stays shown. A new row
        // must therefore not use the last day of a month, or the cell would become a trailing one.
        Cal->SetDate(r.day + 1);  // another day of the month is selected
        const QImage shot = Shot();
        const QRect band = LunarBand(r.day);
        const QFont font = FontOf(Cal->LunarDaySize());
        EXPECT_EQ(shot.copy(band), Drawn(band, Back, InkOf(r.day), font, r.shown, 1)) << r.why;
        // Proves that the comparison can tell the two texts apart. If the font drew the same box
        // for every missing character, the check above would pass with any text of equal length.
        EXPECT_NE(shot.copy(band), Drawn(band, Back, InkOf(r.day), font, r.notShown, 1)) << r.why;
    }
}

// A festival's short name takes the lunar text's place, in the festival colour
// in the shown month and in the select colours in the selected cell.
TEST_F(PaintTest, FestivalsShowTheirShortNameInTheFestivalColour) {
    // Differs from the default festival colour, from the outline's red and from the other inks, so
    // a match can only come from SetFestivalColor.
    const QColor festival(200, 0, 50);
    Cal->CalColors()->SetFestivalColor(ToTColor(festival));
    const QFont font = FontOf(Cal->LunarDaySize());
    const TDate midAutumn = D(2025, 10, 6);
    Cal->SetDate(midAutumn + 1);
    QImage shot = Shot();
    QRect band = LunarBand(midAutumn);
    EXPECT_EQ(shot.copy(band), Drawn(band, Back, festival, font, QStringLiteral("中秋"), 1));
    // The month shown stays October, so the band found before is still the right one.
    Cal->SetDate(midAutumn);
    shot = Shot();
    EXPECT_EQ(shot.copy(band), Drawn(band, Select, SelectInk, font, QStringLiteral("中秋"), 1));
    // 除夕 of 2025 falls in a trailing cell of February's grid: the trailing ink.
    Cal->SetDate(D(2025, 2, 10));
    shot = Shot();
    // The grid has changed to February, so the band has to be found again, after SetDate.
    band = LunarBand(D(2025, 1, 28));
    EXPECT_EQ(shot.copy(band), Drawn(band, Back, Trailing, font, QStringLiteral("除夕"), 1));
}

// The ten days the reform of 1582 skipped keep their place in the grid, with
// their numbers, but no lunar text and no term (the calendar's 霜降 fell on the 24th).
TEST_F(PaintTest, TheDaysThatNeverWereHaveNoLunarTextOrTerm) {
    Cal->SetDate(D(1582, 10, 20));
    const QImage shot = Shot();
    for (int day = 5; day <= 14; ++day) {
        const QRect band = LunarBand(D(1582, 10, day));
        // Every pixel of the band has the background colour, so nothing at all was drawn there.
        EXPECT_EQ(Count(shot, band, Back), band.width() * band.height()) << day;
    }
    // The first day after the gap does have text, which shows that the loop above was not passing
    // on an empty grid.
    EXPECT_NE(Count(shot, LunarBand(D(1582, 10, 15)), Back), LunarBand(D(1582, 10, 15)).width() * LunarBand(D(1582, 10, 15)).height());
    EXPECT_EQ(Cal->CellDescription(Cal->CellIndexOf(D(1582, 10, 10)), QStringLiteral("\n")),
              QStringLiteral("1582年10月10日\n這一天不存在：1582年改曆，10月4日之後是10月15日"));
}

// Expects the fixture's date of 3 March 2010, whose month is 戊寅 as ConversionsOfADate also finds.
// The title is bold, unlike the other texts.
TEST_F(PaintTest, TitleShowsYearAndMonthOrTheirGanZhi) {
    const QFont font = FontOf(Cal->TitleTextSize(), true);
    const QRect title = Cal->TitleRect();
    EXPECT_EQ(Shot().copy(title), Drawn(title, TitleBack, TitleInk, font, QStringLiteral("2010年3月"), 5));
    Cal->SetShowGanZhi(true);
    EXPECT_EQ(Shot().copy(title), Drawn(title, TitleBack, TitleInk, font, QStringLiteral("庚寅(虎)年戊寅月"), 5));
}

// The seven header cells are 47 by 37 pixels and start at y = 37. They are compared whole, so the
// text, the rule and the untouched background are all checked together.
TEST_F(PaintTest, WeekdayHeaderAndItsRule) {
    const QImage shot = Shot();
    const QFont font = FontOf(Cal->WeekTextSize());
    const char* names[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 7; ++i) {
        const QRect cell(i * 47, 37, 47, 37);
        // The rule is added pixel by pixel in the title's background colour, over the text. It
        // leaves x = 0 and 1 free in the first cell, and x = 327 and 328 in the last, which spans
        // 282 to 328.
        QImage expected = Drawn(cell, Back, WeekInk, font, QString::fromUtf8(names[i]), 5);
        // The rule on the band's last row but one, from x = 2 to 326.
        for (int x = 0; x < 47; ++x)
            if (i * 47 + x >= 2 && i * 47 + x <= 326) expected.setPixelColor(x, 37 - 2, TitleBack);
        EXPECT_EQ(shot.copy(cell), expected) << i;
    }
}

// Compares the whole cell instead of a band: the number is now placed in the full rectangle, and
// any lunar text would make the images differ.
TEST_F(PaintTest, NoneStyleDrawsTheDayNumberOnly) {
    Cal->SetCalStyle(csNone);
    const QRect cell = CellOf(D(2010, 3, 4));
    EXPECT_EQ(Shot().copy(cell), Drawn(cell, Back, Ink, FontOf(Cal->DaySize()), QStringLiteral("4"), 5));
}

TEST_F(PaintTest, FocusFrameInvertsADottedRingInsideTheSelectedCell) {
    const QRect r = CellOf(D(2010, 3, 3)).adjusted(2, 2, -2, -2);
    // Select is (128, 128, 0), so its inverse is (127, 127, 255), a colour that no other rule uses
    // here.
    const QColor inverted(255 - Select.red(), 255 - Select.green(), 255 - Select.blue());
    auto ring = [&](const QImage& shot) {
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x) n += (shot.pixelColor(x, r.top()) == inverted) + (shot.pixelColor(x, r.bottom()) == inverted);
        // Leaves out the top and bottom rows, already counted above, so that each corner counts
        // once and the total can be compared with the perimeter.
        for (int y = r.top() + 1; y < r.bottom(); ++y) n += (shot.pixelColor(r.left(), y) == inverted) + (shot.pixelColor(r.right(), y) == inverted);
        return n;
    };
    Cal->activateWindow();
    // A widget has the keyboard focus only while its window is active, so hasFocus would fail
    // below without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Cal.get()));
    // Activating the window may hand the focus to the control, and the first shot needs it
    // unfocused.
    Cal->clearFocus();
    EXPECT_EQ(ring(Shot()), 0);
    Cal->setFocus();
    ASSERT_TRUE(Cal->hasFocus());
    const QImage focused = Shot();
    const int perimeter = 2 * (r.width() + r.height()) - 4;
    // The perimeter is always even, so the half is exact. A cell of 47 by 37 leaves a ring of 43
    // by 33 with 148 pixels, 74 of them inverted.
    EXPECT_EQ(ring(focused), perimeter / 2);  // every other pixel
    // The count alone would also accept a solid line around half the ring; differing neighbours
    // show that the pixels alternate.
    EXPECT_NE(focused.pixelColor(r.topLeft()), focused.pixelColor(r.topLeft() + QPoint(1, 0)));
}

TEST_F(PaintTest, LabelsKeepTheTitleTextColourUnderAStyleSheet) {
    // The style sheet belongs to the application, which all tests in the process share, so the old
    // one is kept to be put back.
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QWidget { color: #24313d; } QLabel { color: #24313d; }"));
    Cal->SetShowYearButton(true);
    Cal->CalColors()->SetTitleTextColor(ToTColor(QColor(255, 128, 0)));
    Settle();
    const QImage shot = Shot();
    // Restored before the first ASSERT, which could leave the test early and pass the sheet on to
    // later tests.
    qApp->setStyleSheet(sheet);
    auto* label = Cal->findChild<QLabel*>("lblNextYear");
    ASSERT_TRUE(label);
    const QRect r = label->geometry();
    // Antialiasing blends most edge pixels with the background, so only a handful need to have the
    // pure colour.
    EXPECT_GT(Count(shot, r, QColor(255, 128, 0)), 5);
    EXPECT_EQ(Count(shot, r, QColor(0x24, 0x31, 0x3d)), 0);
}

// --- Texts of a cell -----------------------------------------------------

TEST(CellTexts, LunarDayNames) {
    TCnMonthCalendar cal;
    const struct {
        int day;
        const char* text;
    } rows[] = {{1, "初一"}, {10, "初十"}, {11, "十一"}, {19, "十九"}, {20, "二十"},
                {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {0, ""},     {31, ""}};
    for (const auto& r : rows) EXPECT_EQ(cal.FormatLunarDay(r.day), QString::fromUtf8(r.text)) << r.day;
}

// The control calls months 11 and 12 冬月 and 臘月, where LunarMonthName in tools writes 十一月 and 十二月.
// A month out of range keeps only the suffix 月.
TEST(CellTexts, LunarMonthNames) {
    TCnMonthCalendar cal;
    const struct {
        int month;
        bool leap;
        const char* text;
    } rows[] = {{1, false, "正月"},   {10, false, "十月"}, {11, false, "冬月"}, {12, false, "臘月"},
                {4, true, "閏四月"}, {11, true, "閏冬月"}, {0, false, "月"}, {13, false, "月"}};
    for (const auto& r : rows) EXPECT_EQ(cal.FormatLunarMonth(r.month, r.leap), QString::fromUtf8(r.text)) << r.month;
}

// Years are padded with zeros to four digits, so 907 becomes 零九零七年.
TEST(CellTexts, LunarYearsDigitByDigit) {
    TCnMonthCalendar cal;
    const struct {
        int year;
        const char* text;
    } rows[] = {{2010, "二零一零年"}, {1984, "一九八四年"}, {2000, "二零零零年"}, {907, "零九零七年"}, {0, "零零零零年"}};
    for (const auto& r : rows) EXPECT_EQ(cal.FormatLunarYear(r.year), QString::fromUtf8(r.text)) << r.year;
}

TEST(CellTexts, ConversionsOfADate) {
    TCnMonthCalendar cal;
    const TCnLunarDate leap = cal.ToLunar(EncodeDate(2020, 5, 23));
    EXPECT_EQ(leap.Year, 2020);
    EXPECT_EQ(leap.Month, 4);
    EXPECT_EQ(leap.Day, 1);
    EXPECT_TRUE(leap.IsLeap);
    EXPECT_EQ(cal.ToLunar(EncodeDate(2010, 2, 13)).Year, 2009);  // 除夕 belongs to the old year
    // A date that cannot be converted is reported by a zero month and day, so callers have to test
    // for that.
    const TCnLunarDate none = cal.ToLunar(EncodeDate(2200, 1, 1));  // beyond the leap-month table
    EXPECT_EQ(none.Month, 0);
    EXPECT_EQ(none.Day, 0);
    EXPECT_FALSE(none.IsLeap);

    const TCnGanZhiDate g = cal.GetGanZhi(EncodeDate(2010, 3, 3));
    EXPECT_EQ(GanZhiText(g.Year), "庚寅");
    EXPECT_EQ(GanZhiText(g.Month), "戊寅");
    EXPECT_EQ(g.Day, DayGanZhiOf(2010, 3, 3));

    EXPECT_EQ(cal.GetJieQi(EncodeDate(2010, 9, 8)), QStringLiteral("白露"));
    // A term belongs to a single day; the day after it gives an empty text.
    EXPECT_TRUE(cal.GetJieQi(EncodeDate(2010, 9, 9)).isEmpty());
}

}  // namespace
