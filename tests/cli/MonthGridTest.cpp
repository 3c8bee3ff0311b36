/*
 * Holds the printed month grid to two standards: exact text for chosen months, and agreement with
 * the calendar functions for all months of the years 1 to 9999. For the second, Glyphs gives each
 * character its column, Cells gathers the characters into seven cells, and ExpectAlignedMonth
 * compares those cells with WeekdayOf, FestivalsOf and DayCellText. The tests for single months
 * add the cases a sweep does not show clearly, such as leap month names, the gap of 1582 and the
 * mark on today.
 */
#include "cli/MonthGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"
#include "cli/TextWidth.h"
#include "Subprocess.h"

namespace {

// One character of a line with the columns it takes.
struct TGlyph {
    int Column, Width;
    std::string Text;
};

std::vector<TGlyph> Glyphs(const std::string& Line) {
    std::vector<TGlyph> glyphs;
    int column = 0;
    for (std::size_t i = 0; i < Line.size();) {
        std::size_t n = 1;
        // The search relies on a sequence ending in m or K. For "\x1b[31m" the m is four bytes on,
        // so n is 5 and the column stays as it was.
        if (Line[i] == '\x1b') {  // a colour sequence takes no column
            n = Line.find_first_of("mK", i) - i + 1;
            i += n;
            continue;
        }
        const auto b = static_cast<unsigned char>(Line[i]);
        // The lead byte tells the length of a UTF-8 character: 日 begins with 0xE6, so three bytes
        // are taken together.
        n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        const std::string text = Line.substr(i, n);
        const int width = DisplayWidth(text);
        glyphs.push_back({column, width, text});
        column += width;
        i += n;
    }
    return glyphs;
}

// What stands in each of the seven cells of a grid line, blanks removed; fails
// the test when a character sits in the blank between two cells or spans two.
std::vector<std::string> Cells(const std::string& Line) {
    std::vector<std::string> cells(7);
    for (const TGlyph& g : Glyphs(Line)) {
        if (g.Text == " ") continue;
        // A cell and the blank after it form one step. With cells of 8 columns the step is 9, so a
        // character at column 12 belongs to cell 1, at offset 3.
        const int cell = g.Column / (CellWidth + 1);
        const int last = (g.Column + g.Width - 1) / (CellWidth + 1);
        EXPECT_LT(cell, 7) << Line;
        EXPECT_EQ(cell, last) << "'" << g.Text << "' spans two cells: " << Line;
        EXPECT_LT(g.Column + g.Width - 1 - cell * (CellWidth + 1), CellWidth)
            << "'" << g.Text << "' in the gutter: " << Line;
        // EXPECT_LT only records a failure and goes on, so the index needs its own guard.
        if (cell < 7) cells[static_cast<std::size_t>(cell)] += g.Text;
    }
    return cells;
}

// Checks every line of a month's grid: widths, the cells, every day in the
// column of its weekday with the text the month calendar shows under it.
void ExpectAlignedMonth(int Year, int Month, const std::string& Grid) {
    const std::vector<std::string> lines = SplitLines(Grid);
    // Two heading lines, then two lines for each of four to six weeks. ASSERT leaves this function
    // on failure, so lines[1] below is there to read.
    ASSERT_GE(lines.size(), 2u + 2 * 4) << Year << "-" << Month;
    ASSERT_LE(lines.size(), 2u + 2 * 6) << Year << "-" << Month;
    for (const std::string& line : lines) EXPECT_LE(DisplayWidth(line), GridWidth) << line;
    EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"日", "一", "二", "三", "四", "五", "六"}));

    // Runs on through all the weeks, so a missing, repeated or misplaced day shows up at the first
    // cell it disturbs.
    int expectedDay = 1;
    for (std::size_t row = 2; row + 1 < lines.size(); row += 2) {
        const std::vector<std::string> numbers = Cells(lines[row]);
        const std::vector<std::string> texts = Cells(lines[row + 1]);
        for (int w = 0; w < 7; ++w) {
            const std::string& number = numbers[static_cast<std::size_t>(w)];
            const std::string& text = texts[static_cast<std::size_t>(w)];
            if (number.empty()) {
                EXPECT_TRUE(text.empty()) << Year << "-" << Month << " row " << row;
                continue;
            }
            // Needs bare digits: a grid with today in brackets would make stoi throw on "[18]", so
            // callers pass grids with no day marked.
            const int day = std::stoi(number);
            if (Year == 1582 && Month == 10 && expectedDay == 5) expectedDay = 15;
            EXPECT_EQ(day, expectedDay) << Year << "-" << Month;
            EXPECT_EQ(w, WeekdayOf(Year, Month, day)) << Year << "-" << Month << "-" << day;
            const std::vector<std::string> festivals = FestivalsOf(Year, Month, day);
            // A festival takes the cell before any other text, and only the first one is shown: 10
            // February 2024 reads 春節, not the name of its lunar day.
            EXPECT_EQ(text, festivals.empty() ? DayCellText(Year, Month, day) : festivals.front())
                << Year << "-" << Month << "-" << day;
            // Goes on from the day that was read, not the one expected, so one wrong number does
            // not fail the rest of the month.
            expectedDay = day + 1;
        }
    }
    // Compares the number of the last day, not how many days were seen: October 1582 ends at 31
    // although it shows 21 days.
    EXPECT_EQ(expectedDay - 1, MonthDayCount(Year, Month)) << Year << "-" << Month;
}

// Comparing the whole text also fixes what the cell checks pass over: the title with both lunar
// years, no blanks at line ends and the final line break.
TEST(MonthGrid, February2024AsATerminalShowsIt) {
    const std::string expected =
        "              2024年2月  癸卯(兔)年 / 甲辰(龍)年\n"
        "   日       一       二       三       四       五       六\n"
        "                                        1        2        3\n"
        "                                      廿二     小年     廿四\n"
        "    4        5        6        7        8        9       10\n"
        "  立春     廿六     廿七     廿八     廿九     除夕     春節\n"
        "   11       12       13       14       15       16       17\n"
        "  初二     初三     初四     初五     初六     初七     初八\n"
        "   18       19       20       21       22       23       24\n"
        "  初九     雨水     十一     十二     十三     十四    元宵節\n"
        "   25       26       27       28       29\n"
        "  十六     十七     十八     十九     二十\n";
    EXPECT_EQ(MonthGridText(2024, 2, {}), expected);
}

TEST(MonthGrid, EveryMonthOfTheLunarTableStaysInItsColumns) {
    for (int year = 1; year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month) ExpectAlignedMonth(year, month, MonthGridText(year, month, {}));
}

// Without lunar dates a cell falls back on solar terms and festivals. The missing 初 at the end
// shows that no name of the first ten lunar days slips in.
TEST(MonthGrid, MonthsAfterTheLunarTableShowOnlyTermsAndStayAligned) {
    for (int year = 2101; year <= 9999; ++year)
        for (int month = 1; month <= 12; ++month) ExpectAlignedMonth(year, month, MonthGridText(year, month, {}));
    const std::string grid = MonthGridText(9999, 12, {});
    EXPECT_EQ(SplitLines(grid)[0], "                          9999年12月");  // no lunar year
    EXPECT_NE(grid.find("大雪"), std::string::npos);
    EXPECT_NE(grid.find("冬至"), std::string::npos);
    EXPECT_EQ(grid.find("初"), std::string::npos);
}

// 閏冬月 takes six of a cell's eight columns and 冬月 four, which leaves two blanks on each side of the
// shorter name.
TEST(MonthGrid, LeapAndWinterMonthNamesFitTheirCell) {
    // 22 December 2033 opens the leap eleventh month.
    const std::string grid = MonthGridText(2033, 12, {});
    EXPECT_NE(grid.find("閏冬月"), std::string::npos);
    ExpectAlignedMonth(2033, 12, grid);
    // Two characters: the eleventh month of 2024 opens on 1 December.
    EXPECT_NE(MonthGridText(2024, 12, {}).find("  冬月  "), std::string::npos);
    // A leap fourth month: 2020-05-23.
    EXPECT_NE(MonthGridText(2020, 5, {}).find("閏四月"), std::string::npos);
}

TEST(MonthGrid, SixRowAndFourRowMonthsKeepTheirShape) {
    // Friday leaves five blank cells before the 1st, and 5 + 31 = 36 is one more than five weeks
    // hold.
    EXPECT_EQ(SplitLines(MonthGridText(2024, 3, {})).size(), 2u + 2 * 6);  // 31 days from a Friday
    EXPECT_EQ(SplitLines(MonthGridText(2015, 2, {})).size(), 2u + 2 * 4);  // 28 days from a Sunday
}

TEST(MonthGrid, TheReformMonthLeavesOutTheTenDaysThatNeverWere) {
    const std::string grid = MonthGridText(1582, 10, {});
    ExpectAlignedMonth(1582, 10, grid);
    const std::vector<std::string> lines = SplitLines(grid);
    // Thursday 4 October, then Friday 15 October.
    EXPECT_EQ(Cells(lines[2]), (std::vector<std::string>{"", "1", "2", "3", "4", "15", "16"}));
}

TEST(MonthGrid, TodayIsBracketedWithoutColourAndReversedWithColour) {
    TGridStyle plain;
    plain.Today = EncodeDate(2024, 2, 18);
    const std::vector<std::string> lines = SplitLines(MonthGridText(2024, 2, plain));
    EXPECT_EQ(lines[8], "  [18]      19       20       21       22       23       24");
    EXPECT_EQ(SplitLines(MonthGridText(2024, 2, {}))[8].find('['), std::string::npos);
    plain.Today = EncodeDate(2024, 2, 1);
    EXPECT_EQ(SplitLines(MonthGridText(2024, 2, plain))[2],
              "                                       [1]       2        3");
    plain.Today = EncodeDate(2024, 3, 18);  // another month: nothing marked
    EXPECT_EQ(MonthGridText(2024, 2, plain), MonthGridText(2024, 2, {}));

    TGridStyle colour;
    colour.Today = EncodeDate(2024, 2, 19);
    colour.Colour = true;
    const std::string grid = MonthGridText(2024, 2, colour);
    // Every colour sequence brings one '[' of its own, so equal counts mean that no bracket marks
    // the day when colour is on.
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '['), std::count(grid.begin(), grid.end(), '\x1b'));
    const std::vector<std::string> coloured = SplitLines(grid);
    EXPECT_NE(coloured[8].find("\x1b[7m   19   \x1b[27m"), std::string::npos);
    // The term's colour ends with 39, which resets only the foreground. A full reset there would
    // end the reverse video before the cell does.
    EXPECT_NE(coloured[9].find("\x1b[7m  \x1b[32m雨水\x1b[39m  \x1b[27m"), std::string::npos);
    EXPECT_NE(coloured[8].find("   \x1b[31m18\x1b[39m"), std::string::npos);  // a Sunday
    for (std::size_t i = 0; i < coloured.size(); ++i)
        EXPECT_EQ(DisplayWidth(coloured[i]), DisplayWidth(SplitLines(MonthGridText(2024, 2, {}))[i]));
}

}  // namespace
