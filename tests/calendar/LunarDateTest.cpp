#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <tuple>

#include "calendar/CnCalendar.h"
#include "calendar/LunarRuns.h"
#include "tests/calendar/LunarOf.h"
#include "tests/oracle/Comparison.h"

namespace {

TEST(LeapMonthDigits, TheTableAsPublished) {
    EXPECT_EQ(std::strlen(LeapMonthDigits), 2950u);
    EXPECT_EQ(std::string(LeapMonthDigits, 5), "0c008");
    int none = 0;
    for (int i = 0; i < 2950; ++i) none += LeapMonthDigits[i] == '0';
    EXPECT_EQ(none, 1866);
    struct Row { int year, leap; const char* why; } rows[] = {
        {2020, 4, ""}, {2023, 2, ""}, {2024, 0, ""}, {2025, 6, ""}, {2033, 11, ""}, {2100, 0, ""},
        // The digits count the astronomers' years, 1 BC as year 0: lunar year
        // -849 reads the second digit, -1 (1 BC) the digit of year 0.
        {-849, 12, "the second digit"}, {-848, 0, "the third"}, {-1, 0, "the digit of year 0"},
        {-2, 11, "the digit of year -1"}, {0, -1, "no lunar year 0"},
        {-850, -1, ""}, {2101, -1, ""}, {INT_MIN, -1, ""}, {INT_MAX, -1, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(LeapMonthOf(r.year), r.leap) << r.year << ' ' << r.why;
    EXPECT_EQ(LeapMonthOrZero(-850), 0);
    EXPECT_EQ(LeapMonthOrZero(2033), 11);
}

// The Qing's official calendar (時憲曆) of 1648..1661, which the table once
// placed otherwise (3, 11, none, 7, 1, 10), and the years whose calendar
// renumbered its months, where the lunations give the year 12 or 13 months
// against the table's digit.
TEST(LeapMonthOf, TheCalendarsLeapMonths) {
    struct Row { int year, leap; const char* why; } rows[] = {
        {1648, 4, "時憲曆"}, {1650, 0, "時憲曆"}, {1651, 2, "時憲曆"},
        {1653, 6, "時憲曆"}, {1656, 5, "時憲曆, as before"}, {1659, 3, "時憲曆"}, {1661, 7, "時憲曆"},
        {8, 0, "Wang Mang begins 9 with the twelfth month of 8: the table's leap first month has no lunation"},
        {23, 12, "the Xin's count ends: its twelfth month twice"},
        {238, 0, "the Wei's Jingchu calendar begins the year a month early: the leap tenth month has no lunation"},
        {239, 12, "the Wei returns to the old count: 後十二月"},
        {-723, 12, "the new year moves a month later"},
        {-258, 12, "the new year moves back three months over four years"}, {-257, 1, ""}, {-255, 1, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(LeapMonthOf(r.year), r.leap) << r.year << ' ' << r.why;
    // The table's own digits stay as published (but for the Qing years).
    EXPECT_EQ(LeapMonthDigits[8 + 849], '1');
    EXPECT_EQ(LeapMonthDigits[238 + 849], 'a');
    EXPECT_EQ(LeapMonthDigits[1650 + 849], '0');
}

// The running count of the calendar's leap months, from lunar year -849 (whose
// leap twelfth month is the first), the renumbered years' among them (+4 by 240).
TEST(LeapMonthCountOf, TellingRows) {
    struct Row { int year, count; } rows[] = {
        {-850, 0},   {-849, 1},   {-848, 1},   {-1, 315},   {0, 315},     {1, 315},
        {1199, 756}, {1200, 757}, {1499, 867}, {1500, 867}, {2024, 1060}, {2100, 1088},
    };
    for (const Row& r : rows) EXPECT_EQ(LeapMonthCountOf(r.year), r.count) << r.year;
}

TEST(LunarMonthOf, LeapMonthsAreNegative) {
    EXPECT_EQ(LunarMonthOf(2023, 3, 22), -2);
    EXPECT_EQ(LunarMonthOf(2024, 1, 15), 12);
}

TEST(LunarDateOf, NamedDates) {
    struct Row { int y, m, d; Lunar expected; const char* why; } rows[] = {
        {2024, 2, 10, {2024, 1, 1, false}, "lunar new year 2024"},
        {2024, 2, 9, {2023, 12, 30, false}, "the day before belongs to the old year"},
        {2023, 3, 22, {2023, 2, 1, true}, "first day of a leap second month"},
        {2023, 4, 19, {2023, 2, 29, true}, "last day of it"},
        {2023, 4, 20, {2023, 3, 1, false}, "the month after the leap month"},
        {2033, 12, 22, {2033, 11, 1, true}, "leap eleventh month"},
        {2000, 1, 1, {1999, 11, 25, false}, ""},
        {1582, 10, 4, {1582, 9, 18, false}, "the last Julian day"},
        {1582, 10, 15, {1582, 9, 19, false}, "the first Gregorian day follows on"},
        {1, 1, 1, {-1, 11, 19, false}, "before the lunar new year of year 1: lunar year -1 (1 BC), no year 0"},
        {-1, 12, 31, {-1, 11, 18, false}, "the day before, in the same lunation"},
        {-2, 2, 5, {-2, 1, 1, false}, "the new moon of the eclipse of 2 BC (元壽元年正月辛丑朔)"},
        {2100, 12, 31, {2100, 12, 1, false}, "the last day of the table"},
        {2025, 4, 7, {2025, 3, 10, false}, "no 2025 correction"},
        {2025, 4, 28, {2025, 4, 1, false}, ""},
        // One label a lunation: the year and the month change on day 1 only.
        {1422, 1, 10, {1421, 12, 17, false}, "1422's leap twelfth month ends its year, not begins it"},
        {1422, 12, 30, {1422, 12, 17, false}, "another day of another lunar year"},
        {1423, 1, 13, {1422, 12, 1, true}, "閏十二月 of 1422"},
        {1659, 3, 1, {1659, 2, 9, false}, "no leap first month from 1 March: 1659's leap month is the third"},
        {1659, 4, 21, {1659, 3, 1, true}, "閏三月 of 1659 (時憲曆)"},
        {1768, 3, 18, {1768, 2, 1, false}, "the new moon at 23:59:57"},
        {12, 3, 5, {12, 2, 24, false}, "once given to two days"},
        {-849, 12, 31, {-848, 1, 3, false}, "before 723 BC the year began near the winter solstice"},
        {239, 12, 31, {239, 12, 19, false}, ""},
        {240, 1, 12, {239, 12, 1, true}, "the Wei's 後十二月 of 239"},
    };
    for (const Row& r : rows) EXPECT_EQ(LunarOf(r.y, r.m, r.d), r.expected) << r.why;
}

TEST(LunarDateOf, YearsOutsideTheTableAreRefusedAndOutputsKept) {
    for (int y : {2101, -850, INT_MIN, INT_MAX}) {
        Lunar l{1, 2, 3, true};
        EXPECT_FALSE(LunarDateOf(y, 1, 1, l.year, l.month, l.day, l.leap)) << y;
        EXPECT_EQ(l, (Lunar{1, 2, 3, true}));
        EXPECT_FALSE(LunarMonthDayOf(y, 1, 1, l.month, l.day, l.leap));
        EXPECT_EQ(l, (Lunar{1, 2, 3, true}));
    }
}

// Found by the fuzzer: a month or day far from any date put the month count
// before the table, and a lunar month of millions came out.
TEST(LunarDateOf, ArgumentsFarFromAnyDateHaveNoLunarMonth) {
    for (auto [y, m, d] : {std::tuple{1, INT_MIN, INT_MIN}, {2000, 1, -2000000}, {-849, 1, -1000000}}) {
        Lunar l{1, 2, 3, true};
        EXPECT_FALSE(LunarDateOf(y, m, d, l.year, l.month, l.day, l.leap)) << y << ' ' << m << ' ' << d;
        EXPECT_FALSE(LunarMonthDayOf(y, m, d, l.month, l.day, l.leap));
        EXPECT_EQ(l, (Lunar{1, 2, 3, true}));
    }
    // Days of months that do not exist are still converted where the count allows.
    EXPECT_EQ(LunarOf(2024, 13, 1), LunarOf(2025, 1, 1));
}

// Before year 1 the lunar years run on as after it, with no year 0: 1 BC is
// lunar year -1, and its days are read at their place in the unbroken count.
TEST(LunarDateOf, YearsBeforeOneHaveNewYearsToo) {
    EXPECT_EQ(LunarOf(-1, 1, 5), (Lunar{-2, 11, 10, true}));  // 2 BC had a leap eleventh month
    EXPECT_EQ(LunarOf(-1, 2, 24), (Lunar{-1, 1, 1, false}));
    // 元壽元年春正月辛丑朔，日有蝕之: the new moon of 2 BC's first month, with
    // its eclipse, on a 辛丑 day (the day count before year 1 once put it a
    // year and ten days of the moon's age away).
    EXPECT_EQ(LunarOf(-2, 2, 5), (Lunar{-2, 1, 1, false}));
    EXPECT_EQ(GanZhiText(DayGanZhiOf(-2, 2, 5)), "辛丑");
    int y = 9, m = 9, d = 9;
    ASSERT_TRUE(DateOfLunarDate(-1, 1, 1, false, y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, -1 * 10000 + 2 * 100 + 24);
    ASSERT_TRUE(DateOfLunarDate(-1, 12, 29, false, y, m, d));  // after 1/1 of the same year, in year 1
    EXPECT_EQ(y * 10000 + m * 100 + d, 10210);
    y = m = d = 9;
    EXPECT_FALSE(DateOfLunarDate(0, 1, 1, false, y, m, d));
    EXPECT_FALSE(DateOfLunarDate(-849, 1, 1, false, y, m, d));  // 12 December -850, before the table's days
    EXPECT_EQ(y * 100 + m * 10 + d, 999);
}

// The runs are checked-in data: a change to the new moons, the leap months or
// the corrections that is not followed by `lunar-runs` shows here first.
TEST(LunarDateOf, TheRunsRecordTheComputationOnEveryDay) {
    long days = 0, differ = 0;
    for (int y = FirstLunarYear; y <= LastLunarYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 32; ++d) {  // past the month's end too: both refuse or compute alike
                int a[3] = {-9, -9, -9}, b[3] = {-9, -9, -9};
                bool al = false, bl = false;
                const bool ok = LunarDateOf(y, m, d, a[0], a[1], a[2], al);
                const bool computed = ComputedLunarDateOf(y, m, d, b[0], b[1], b[2], bl);
                ++days;
                if (ok != computed || a[0] != b[0] || a[1] != b[1] || a[2] != b[2] || al != bl) {
                    if (++differ <= 5)
                        ADD_FAILURE() << y << '-' << m << '-' << d << ": runs " << a[0] << ' ' << a[1] << ' ' << a[2]
                                      << (al ? "L" : "") << ", computed " << b[0] << ' ' << b[1] << ' ' << b[2]
                                      << (bl ? "L" : "");
                }
            }
    EXPECT_EQ(differ, 0) << "of " << days << " days; regenerate with `cmake --build build --target lunar-runs`";
}

TEST(DateOfLunarDate, FoundAndRefused) {
    struct Row { int ly, lm, ld; bool leap; bool ok; int y, m, d; } rows[] = {
        {2024, 1, 1, false, true, 2024, 2, 10},
        {2023, 2, 1, true, true, 2023, 3, 22},
        {2023, 2, 1, false, true, 2023, 2, 20},
        {2023, 3, 1, true, false, 0, 0, 0},   // 2023 has no leap third month
        {2024, 1, 31, false, false, 0, 0, 0}, // no thirty-first day
        {2101, 1, 1, false, false, 0, 0, 0},
        {INT_MAX, 1, 1, false, false, 0, 0, 0},
        {INT_MIN, 1, 1, false, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        int y = 0, m = 0, d = 0;
        EXPECT_EQ(DateOfLunarDate(r.ly, r.lm, r.ld, r.leap, y, m, d), r.ok) << r.ly << '/' << r.lm << '/' << r.ld;
        EXPECT_EQ(y * 10000 + m * 100 + d, r.y * 10000 + r.m * 100 + r.d) << r.ly << '/' << r.lm << '/' << r.ld;
    }
}

// Every day of a range of years: conversions succeed, days run on, months
// follow the leap-month table and each new year falls where it must.
class LunarCalendarRun : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LunarCalendarRun, DaysMonthsAndNewYearsFollowOn) {
    const auto [first, last] = GetParam();
    Lunar prev = LunarOf(first - 1, 12, 31);
    for (int y = first; y <= last; ++y) {
        int ny = 0, nm = 0, nd = 0;
        ASSERT_TRUE(DateOfLunarDate(y, 1, 1, false, ny, nm, nd)) << y;
        int newYears = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthDayCount(y, m); ++d) {
                const Lunar l = LunarOf(y, m, d);
                const auto where = ::testing::Message() << y << '-' << m << '-' << d << ": " << prev << " -> " << l;
                if (l.day != 1) {
                    ASSERT_EQ(l, (Lunar{prev.year, prev.month, prev.day + 1, prev.leap})) << where;
                    prev = l;
                    continue;
                }
                ASSERT_TRUE(prev.day == 29 || prev.day == 30) << where;
                if (l.leap) {  // a leap month follows the ordinary month of its number
                    ASSERT_EQ(LeapMonthOf(l.year), l.month) << where;
                    ASSERT_EQ(l, (Lunar{prev.year, prev.month, 1, true})) << where;
                } else if (prev.month == 12) {
                    ASSERT_EQ(l, (Lunar{prev.year + 1, 1, 1, false})) << where;
                    ASSERT_TRUE((m == 1 && d >= 21) || (m == 2 && d <= 20)) << where;
                    ASSERT_EQ(ny * 10000 + nm * 100 + nd, y * 10000 + m * 100 + d) << where;
                    ++newYears;
                } else {
                    ASSERT_EQ(l, (Lunar{prev.year, prev.month + 1, 1, false})) << where;
                }
                prev = l;
            }
        ASSERT_EQ(newYears, 1) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Years1901To2100, LunarCalendarRun,
                         ::testing::Values(std::pair{1901, 1950}, std::pair{1951, 2000},
                                           std::pair{2001, 2050}, std::pair{2051, 2100}));

// Every day of -849..2100 and every lunar date of its years: one label a
// lunation, the year changing on 1/1 only, and each the other's inverse.
TEST(LunarCalendar, KeepsItsPromisesOnEveryDayOfTheTable) {
    const TComparison c = CheckLunarCalendar(FirstLunarYear, LastLunarYear);
    EXPECT_GT(c.Compared, 1000000);
    EXPECT_EQ(c.Mismatches, 0) << ::testing::PrintToString(c.First);
}

TEST(CivilDateOfLunar, FoundAndRefused) {
    EXPECT_EQ(CivilDateOfLunar({1500, 2, 1, false}), (TCivilDate{1500, 2, 29}));  // a Julian leap day
    EXPECT_EQ(CivilDateOfLunar({2023, 3, 30, false}), std::nullopt);           // that month has 29 days
    EXPECT_EQ(CivilDateOfLunar({12, 2, 24, false}), (TCivilDate{12, 3, 5}));    // once 0011-03-17
    EXPECT_EQ(CivilDateOfLunar({1650, 11, 1, true}), std::nullopt);            // no leap month in 1650
}

// Each era begins its years in the season of its calendar's first month: the
// renumbered years keep them there.
TEST(DateOfLunarDate, EachEraBeginsItsYearsInItsSeason) {
    struct Row { int first, last, earliest, latest; const char* why; } rows[] = {
        // Days of the civil year: 0 is 31 December of the year before.
        {-848, -724, -31, 1, "a new year in December"},
        {-723, -259, -63, 39, "the table's months drift from January to November"},
        {-254, 8, 23, 55, "a new year from late January, as since"},
        {9, 23, -6, 23, "the Xin's new year, a month early"},
        {24, 237, 25, 54, ""},
        {240, 1582, 13, 54, "Julian dates run ahead of the seasons"},
        {1583, 2100, 21, 51, "21 January to 20 February"},
    };
    for (const Row& r : rows)
        for (int ly = r.first; ly <= r.last; ++ly) {
            if (ly == 0) continue;
            int y, m, d;
            ASSERT_TRUE(DateOfLunarDate(ly, 1, 1, false, y, m, d)) << ly;
            const int day = y == ly ? DayOfYearOf(y, m, d) : DayOfYearOf(y, m, d) - DayOfYearOf(y, 12, 31);
            ASSERT_GE(day, r.earliest) << ly << ' ' << r.why;
            ASSERT_LE(day, r.latest) << ly << ' ' << r.why;
        }
}

}  // namespace
