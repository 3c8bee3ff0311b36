#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <tuple>

#include "calendar/CnCalendar.h"
#include "calendar/LunarRuns.h"
#include "tests/calendar/LunarOf.h"

namespace {

TEST(LeapMonthDigits, TheTableAsPublished) {
    EXPECT_EQ(std::strlen(LeapMonthDigits), 2950u);
    EXPECT_EQ(std::string(LeapMonthDigits, 5), "0c008");
    int none = 0;
    for (int i = 0; i < 2950; ++i) none += LeapMonthDigits[i] == '0';
    EXPECT_EQ(none, 1866);
    struct Row { int year, leap; } rows[] = {
        {2020, 4}, {2023, 2}, {2024, 0}, {2025, 6}, {2033, 11}, {0, 0}, {-849, 0}, {-848, 12},
        {2100, 0}, {-850, -1}, {2101, -1}, {INT_MIN, -1}, {INT_MAX, -1},
    };
    for (const Row& r : rows) EXPECT_EQ(LeapMonthOf(r.year), r.leap) << r.year;
    EXPECT_EQ(LeapMonthOrZero(-850), 0);
    EXPECT_EQ(LeapMonthOrZero(2033), 11);
}

TEST(LeapMonthCountOf, TellingRows) {
    struct Row { int year, count; } rows[] = {
        {-849, 0}, {-848, 1},   {-1, 311},  {0, 311},    {1, 311},   {1199, 752},
        {1200, 753}, {1499, 863}, {1500, 863}, {2024, 1056}, {2100, 1084},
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
        {1, 1, 1, {0, 11, 19, false}, "before the lunar new year of year 1: lunar year 0"},
        {2100, 12, 31, {2100, 12, 1, false}, "the last day of the table"},
        {2025, 4, 7, {2025, 3, 10, false}, "no 2025 correction"},
        {2025, 4, 28, {2025, 4, 1, false}, ""},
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

TEST(LunarDateOf, YearsBeforeOneKeepTheCivilYear) {
    // The lunar new year of a year before 1 cannot be searched for (its probes
    // have no civil date); the lunar year then stays the civil year.
    EXPECT_EQ(LunarOf(-1, 1, 5).year, -1);
    EXPECT_EQ(LunarOf(-849, 1, 21).year, -849);
    int y = 9, m = 9, d = 9;
    EXPECT_FALSE(DateOfLunarDate(-1, 1, 1, false, y, m, d));
    EXPECT_FALSE(DateOfLunarDate(0, 1, 1, false, y, m, d));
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

TEST(CivilDateOfLunar, FindsEveryLunarDateTheCalendarGivesADay) {
    // Every day of 1..2100: its lunar date leads to a day with that same lunar
    // date (the library gives some lunar dates of the early centuries to two days).
    int searched = 0;
    for (TCivilDate day{1, 1, 1}; day.Year <= 2100; day = NextDay(day)) {
        const std::optional<TLunarDate> L = LunarDateOf(day);
        ASSERT_TRUE(L) << day.Year << "-" << day.Month << "-" << day.Day;
        const std::optional<TCivilDate> found = CivilDateOfLunar(*L);
        ASSERT_TRUE(found) << day.Year << "-" << day.Month << "-" << day.Day;
        ASSERT_EQ(LunarDateOf(*found), L) << day.Year << "-" << day.Month << "-" << day.Day;
        int y, m, d;
        if (!DateOfLunarDate(L->Year, L->Month, L->Day, L->IsLeap, y, m, d)) ++searched;
    }
    EXPECT_GT(searched, 0);  // the day-by-day search is exercised, not only the bisection
    EXPECT_EQ(CivilDateOfLunar({1500, 2, 1, false}), (TCivilDate{1500, 2, 29}));  // a Julian leap day
    EXPECT_EQ(CivilDateOfLunar({2023, 3, 30, false}), std::nullopt);           // that month has 29 days
}

}  // namespace
