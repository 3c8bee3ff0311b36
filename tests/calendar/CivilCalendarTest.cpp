/*
 * Pins down the day arithmetic of a calendar that is Julian up to 4 October 1582, goes on as
 * Gregorian from 15 October and has no year 0. Tables of rows cover the dates where a rule
 * changes, and two long loops then walk years 1 to 9999, one from dates to day numbers and one
 * from day numbers back to dates. The last test feeds in the limits of int. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include "calendar/CnCalendar.h"

namespace {

// Nothing checks a row's date, and some rows hold days such as -5 or 99 on purpose. Negative years
// lie before year 1, with -1 right next to it.
struct Ymd {
    int y, m, d;
};

TEST(CalendarKindOf, TheReformGapIsTenDaysOfOctober1582) {
    struct Row { Ymd date; TCalendarKind kind; } rows[] = {
        {{1582, 10, 4}, TCalendarKind::Julian},     {{1582, 10, 5}, TCalendarKind::Gap},
        {{1582, 10, 14}, TCalendarKind::Gap},       {{1582, 10, 15}, TCalendarKind::Gregorian},
        {{1582, 11, 1}, TCalendarKind::Gregorian},  {{1582, 1, 1}, TCalendarKind::Julian},
        {{1583, 1, 1}, TCalendarKind::Gregorian},   {{1582, 10, -5}, TCalendarKind::Julian},
        {{1582, 10, 99}, TCalendarKind::Gregorian}, {{-849, 1, 1}, TCalendarKind::Julian},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CalendarKindOf(r.date.y, r.date.m, r.date.d), r.kind) << r.date.y << '-' << r.date.m << '-' << r.date.d;
}

TEST(IsCalendarLeapYear, JulianBeforeTheReformGregorianAfterNoYearZero) {
    // With no year 0, year -1 takes the place a plain count gives to 0, so a negative year is a
    // leap year when y + 1 divides by 4: -5 gives -4 and is one, -4 gives -3 and is not.
    struct Row { int year; bool leap; } rows[] = {
        {1500, true}, {1600, true}, {1700, false}, {1900, false}, {2000, true}, {1582, false},
        {0, true},    {-1, true},   {-4, false},   {-5, true},    {2023, false}, {2024, true},
    };
    for (const Row& r : rows) EXPECT_EQ(IsCalendarLeapYear(r.year), r.leap) << r.year;
}

TEST(MonthDayCount, InvalidMonthsHaveNoDays) {
    EXPECT_EQ(MonthDayCount(1900, 2), 28);
    EXPECT_EQ(MonthDayCount(1500, 2), 29);
    EXPECT_EQ(MonthDayCount(2024, 13), 0);
    EXPECT_EQ(MonthDayCount(2024, 0), 0);
    EXPECT_EQ(MonthDayCount(2024, -1), 0);
    EXPECT_EQ(MonthDayCount(1582, 10), 31);  // the gap is the calendar kind's business
}

TEST(CompareDates, FirstDifferenceDecidesAndLeapMonthsFollowTheirNumber) {
    EXPECT_EQ(CompareCalendarDate(2024, 1, 1, 2023, 12, 31), 1);
    EXPECT_EQ(CompareCalendarDate(2023, 12, 31, 2023, 12, 31), 0);
    EXPECT_EQ(CompareCalendarDate(2023, 2, 31, 2023, 3, 1), -1);  // no validity check
    // The order of weight is year, month, leap flag, day. Day 1 of leap month 2 therefore comes
    // after day 29 of plain month 2, but still before month 3.
    EXPECT_EQ(CompareLunarDate(2023, 2, 1, true, 2023, 2, 29, false), 1);
    EXPECT_EQ(CompareLunarDate(2023, 2, 29, false, 2023, 2, 1, true), -1);
    EXPECT_EQ(CompareLunarDate(2023, 2, 5, true, 2023, 2, 5, true), 0);
    EXPECT_EQ(CompareLunarDate(2023, 3, 1, false, 2023, 2, 30, true), 1);
}

TEST(DayOfYearOf, CountsTheTenMissingDaysOf1582) {
    EXPECT_EQ(DayOfYearOf(2024, 3, 1), 61);
    // January to September make 273 days, and 273 + 15 = 288: the day of the month is added as
    // written, with the ten skipped days still counted.
    EXPECT_EQ(DayOfYearOf(1582, 10, 15), 288);
    EXPECT_EQ(DayOfYearOf(2023, 12, 31), 365);
    EXPECT_EQ(DayOfYearOf(2023, 0, 7), 7);
    EXPECT_EQ(DayOfYearOf(2023, INT_MAX, 1), 366);  // months past 12 add nothing
}

TEST(MonthDayOfDayOfYear, RejectsOrdinalsOutsideTheYear) {
    struct Row { int n, year; bool ok; int m, d; } rows[] = {
        {366, 2023, false, -1, -1}, {366, 2024, true, 12, 31}, {60, 2024, true, 2, 29},
        {0, 2024, false, -1, -1},   {367, 2024, false, -1, -1}, {1, 2024, true, 1, 1},
        {60, 2023, true, 3, 1},     {INT_MIN, 1, false, -1, -1},
    };
    for (const Row& r : rows) {
        // 99 is neither an answer nor the failure value, so finding -1 proves that a refused call
        // wrote both outputs.
        int m = 99, d = 99;
        EXPECT_EQ(MonthDayOfDayOfYear(r.n, r.year, m, d), r.ok) << r.n << ' ' << r.year;
        EXPECT_EQ(m, r.m);
        EXPECT_EQ(d, r.d);
    }
}

TEST(DayNumbers, EdgeRowsAcrossYearOneAndTheReform) {
    struct Row { Ymd date; int calendar, standard; } rows[] = {
        {{1, 1, 1}, 1, -1},
        {{-1, 12, 31}, 0, -366},  // the standard count breaks before year 1
        {{-1, 1, 1}, -365, -731},
        {{1582, 10, 4}, 577737, 577735},
        {{1582, 10, 15}, 577738, 577736},
        {{2000, 1, 1}, 730122, 730120},
        {{-849, 1, 21}, -310077, -310443},
        {{100, 12, 8}, 36502, 36500},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CalendarDayNumber(r.date.y, r.date.m, r.date.d), r.calendar) << r.date.y << '-' << r.date.m << '-' << r.date.d;
        EXPECT_EQ(StandardDayNumber(r.date.y, r.date.m, r.date.d), r.standard) << r.date.y << '-' << r.date.m << '-' << r.date.d;
    }
    // 0 is also the standard number of 2 January of year 1, so the number alone cannot tell a gap
    // day.
    EXPECT_EQ(StandardDayNumber(1582, 10, 10), 0);  // the gap
}

TEST(DayNumbers, CalendarDayNumberRunsOnByOneEveryDayOfYears1To9999) {
    int expected = 1;
    int next[3] = {1, 1, 1};  // NextDayOf of the day before
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthDayCount(y, m); ++d) {
                // MonthDayCount gives October 1582 its full 31 days, so the ten days of the gap
                // have to be skipped here or they would be counted as real ones.
                if (CalendarKindOf(y, m, d) == TCalendarKind::Gap) continue;
                ASSERT_EQ(CalendarDayNumber(y, m, d), expected) << y << '-' << m << '-' << d;
                ASSERT_EQ(StandardDayNumber(y, m, d), expected - 2) << y << '-' << m << '-' << d;
                ASSERT_EQ(next[0] * 10000 + next[1] * 100 + next[2], y * 10000 + m * 100 + d);
                // Steps on from the date just checked. After 4 October 1582 NextDayOf has to give
                // 15 October for the next pass to hold.
                next[0] = y, next[1] = m, next[2] = d;
                NextDayOf(next[0], next[1], next[2]);
                ++expected;
            }
    int y = -1, m = 12, d = 31;  // no year 0
    NextDayOf(y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
}

TEST(DateOfStandardDayNumber, EdgeRows) {
    struct Row { int n; Ymd date; } rows[] = {
        {577735, {1582, 10, 4}}, {577736, {1582, 10, 15}}, {730120, {2000, 1, 1}},
        {0, {1, 1, 2}},          {-1, {1, 1, 1}},
        // Julian days a Gregorian walk with a correction put a day early, in
        // 13 windows from 1 January of year 1 to the end of 1500.
        {36500, {100, 12, 8}},   {36523, {100, 12, 31}}, {36524, {101, 1, 1}},
        {547500, {1499, 12, 24}}, {547873, {1500, 12, 31}}, {547874, {1501, 1, 1}},
    };
    for (const Row& r : rows) {
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(DateOfStandardDayNumber(r.n, y, m, d)) << r.n;
        EXPECT_EQ(y * 10000 + m * 100 + d, r.date.y * 10000 + r.date.m * 100 + r.date.d) << r.n;
    }
    int y = 7, m = 7, d = 7;
    // The lowest number accepted is -1, 1 January of year 1. A refused call leaves its outputs
    // alone, unlike MonthDayOfDayOfYear: three sevens pack to 700 + 70 + 7 = 777.
    EXPECT_FALSE(DateOfStandardDayNumber(-2, y, m, d));
    EXPECT_FALSE(DateOfStandardDayNumber(INT_MIN, y, m, d));
    EXPECT_EQ(y * 100 + m * 10 + d, 777);
}

// Every standard day number from 1 January of year 1 to 9999-12-31, Julian and
// Gregorian, decodes to its own date.
TEST(DateOfStandardDayNumber, InvertsStandardDayNumberFromYearOneTo9999) {
    const int last = StandardDayNumber(9999, 12, 31);
    const int first = StandardDayNumber(1, 1, 1);
    std::vector<std::thread> workers;
    // One counter for each thread, so no lock is needed. The first worker takes -1, 1, 3 and so
    // on, the second 0, 2, 4.
    std::vector<long> failures(2, 0);
    for (int w = 0; w < 2; ++w)
        workers.emplace_back([&, w] {
            for (int n = first + w; n <= last; n += 2) {
                int y, m, d;
                // A refused decode leaves y, m and d unset, so its result must be tested first.
                // The range check is there for a day past the month's end that might still encode
                // to the same number.
                if (!DateOfStandardDayNumber(n, y, m, d) || StandardDayNumber(y, m, d) != n ||
                    d < 1 || d > MonthDayCount(y, m))
                    ++failures[w];
            }
        });
    for (auto& t : workers) t.join();
    EXPECT_EQ(failures[0] + failures[1], 0);
}

TEST(WeekdayOf, TheReformKeepsTheWeekdaySequence) {
    EXPECT_EQ(WeekdayOf(2000, 1, 1), 6);
    // Thursday is 4 and Friday 5, counted from Sunday as 0: the ten dropped dates take no weekday
    // with them.
    EXPECT_EQ(WeekdayOf(1582, 10, 4), 4);
    EXPECT_EQ(WeekdayOf(1582, 10, 15), 5);
    EXPECT_EQ(WeekdayOf(-1, 12, 31), 5);  // day 0, negative remainders corrected
    EXPECT_EQ(WeekdayOfDateTime(EncodeDate(2010, 3, 3) + 0.9), 3);
    EXPECT_EQ(WeekdayOfDateTime(1e12), WeekdayOf(0, 0, 0));  // undecodable moments split to zeros
}

TEST(CivilCalendar, ExtremeArgumentsWrapWithoutUndefinedBehaviour) {
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    for (int y : extremes)
        for (int m : extremes)
            for (int d : extremes) {
                (void)CalendarKindOf(y, m, d);
                (void)DayOfYearOf(y, m, d);
                (void)CalendarDayNumber(y, m, d);
                (void)StandardDayNumber(y, m, d);
                // Even where the day number wraps to a negative value the weekday must stay within
                // 0 to 6. The other results are thrown away, since those calls only have to
                // return.
                const int w = WeekdayOf(y, m, d);
                EXPECT_TRUE(w >= 0 && w <= 6);
                int mm, dd;
                (void)MonthDayOfDayOfYear(d, y, mm, dd);
                (void)IsCalendarLeapYear(y);
                (void)MonthDayCount(y, m);
            }
    // The wrap is the 32-bit one: the same as the formula taken modulo 2^32.
    EXPECT_EQ(StandardDayNumber(INT_MAX, 1, 1), static_cast<int>(static_cast<unsigned>(
        1 + (long long)(INT_MAX - 1) * 365 + (INT_MAX - 1) / 4 - (INT_MAX - 1) / 100 + (INT_MAX - 1) / 400)));
}

}  // namespace
