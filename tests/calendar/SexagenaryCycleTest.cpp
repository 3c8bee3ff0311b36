/*
 * Checks the sixty-step cycle as it numbers years, months, days and double hours. Fixed values pin
 * where each count starts and which day moves it on, and a walk over 1901 to 2100 then checks
 * every step against the day before. The walk takes the term days from JieQiOfDay, so it tests
 * that the cycles and the solar terms agree with each other. Indexes run from 0 to 59, with -1 for
 * arguments that have no answer.
 */
#include <gtest/gtest.h>

#include <climits>

#include "calendar/CnCalendar.h"

namespace {

// An index g has stem g % 10 and branch g % 12, so 14 splits into 4 and 2. Both divisors are even,
// so stem and branch share the parity of g and only 60 of the 120 pairs exist.
TEST(GanZhi, CombineAndSplit) {
    EXPECT_EQ(CombineGanZhi(4, 2), 14);
    EXPECT_EQ(CombineGanZhi(0, 1), -1);  // stem and branch of different parity
    EXPECT_EQ(CombineGanZhi(10, 0), -1);
    EXPECT_EQ(CombineGanZhi(0, -1), -1);
    for (int g = 0; g < 60; ++g) {
        int gan, zhi;
        ASSERT_TRUE(SplitGanZhi(g, gan, zhi));
        EXPECT_EQ(CombineGanZhi(gan, zhi), g);
    }
    int gan = 5, zhi = 5;
    EXPECT_FALSE(SplitGanZhi(60, gan, zhi));
    EXPECT_EQ(gan, -1);
    EXPECT_EQ(zhi, -1);
}

// The index is (year - 4) modulo 60, brought into 0..59: year 1 gives -3, hence 57. Year -1 counts
// as 0 and gives -4, hence 56, which keeps the two years adjacent. The animal is the same count
// modulo 12.
TEST(GanZhiOfYear, YearsBeforeOneSkipTheMissingYearZero) {
    EXPECT_EQ(GanZhiOfYear(4), 0);
    EXPECT_EQ(GanZhiOfYear(1984), 0);
    EXPECT_EQ(GanZhiOfYear(1), 57);
    EXPECT_EQ(GanZhiOfYear(-1), 56);
    EXPECT_EQ(ShengXiaoOfYear(2000), 4);
    EXPECT_EQ(ShengXiaoOfYear(1), 9);
    EXPECT_EQ(ShengXiaoOfYear(-1), 8);
}

TEST(DayGanZhiOf, RunsOnAcrossTheReform) {
    EXPECT_EQ(DayGanZhiOf(2000, 1, 1), 54);
    EXPECT_EQ(DayGanZhiOf(1582, 10, 4), 9);
    EXPECT_EQ(DayGanZhiOf(1582, 10, 15), 10);
}

TEST(YearGanZhiOf, ChangesOnTheDayOfLiChun) {
    EXPECT_EQ(YearGanZhiOf(2000, 2, 3), 15);
    EXPECT_EQ(YearGanZhiOf(2000, 2, 4), 16);
    EXPECT_EQ(YearGanZhiOf(1, 1, 15), 56);  // the year before 1 is -1
}

// 5 January 2001 and 5 January 1991 lie 120 months apart, two full cycles, so their indexes would
// be equal if the month opened on a fixed date. They differ by one because 小寒 had come by that day
// in 2001 but not in 1991.
TEST(MonthGanZhiOf, ChangesOnMonthOpeningTermDaysOfTheDatesOwnYear) {
    struct Row { int y, m, d, expected; const char* why; } rows[] = {
        {2000, 2, 4, 14, "立春 opens 戊寅"},        {2000, 2, 3, 13, "丁丑 the day before"},
        {2000, 1, 5, 12, "丙子 before 小寒"},        {2000, 1, 6, 13, "丁丑 from 小寒"},
        {2000, 12, 6, 23, "丁亥 before 大雪"},       {2000, 12, 7, 24, "戊子 from 大雪"},
        {2001, 1, 5, 25, "小寒 2001 on 5 January"},  {1991, 1, 5, 24, "小寒 1991 on 6 January"},
        {1, 1, 15, 25, "year 1 counts from the year -1 (庚申)"},
    };
    for (const Row& r : rows) EXPECT_EQ(MonthGanZhiOf(r.y, r.m, r.d), r.expected) << r.why;
}

// The day's stem fixes where its hours start: 1 January 2000 has index 54, stem 4, and its hours
// start at 4 * 12 = 48. Hour 23 takes the next day's stem, 5, whose hours start again at 0. Hour
// 24 is read as hour 0 of the date given, not of the next day.
TEST(HourGanZhiOf, TwentyThreeOClockBelongsToTheNextDay) {
    EXPECT_EQ(HourGanZhiOf(2000, 1, 1, 0), 48);
    EXPECT_EQ(HourGanZhiOf(2000, 1, 1, 12), 54);
    EXPECT_EQ(HourGanZhiOf(2000, 1, 1, 23), 0);
    EXPECT_EQ(HourGanZhiOf(2000, 1, 1, 24), 48);
    EXPECT_EQ(HourGanZhiOf(2000, 1, 1, 1), 49);
    EXPECT_EQ(HourGanZhiOf(2000, 1, 1, 22), 59);
    EXPECT_EQ(HourGanZhiOf(2000, 1, 2, 0), 0);  // the next day's 子 hour, as at 23 the day before
}

// Over 1901..2100: the day cycle steps by one daily, the year cycle changes
// once a year on the 立春 day, the month cycle exactly on month-opening term days.
TEST(SexagenaryCycle, StepsOnTheRightDaysOf1901To2100) {
    int prevDay = DayGanZhiOf(1900, 12, 31), prevYear = YearGanZhiOf(1900, 12, 31),
        prevMonth = MonthGanZhiOf(1900, 12, 31);
    for (int y = 1901; y <= 2100; ++y) {
        int yearChanges = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthDayCount(y, m); ++d) {
                const int day = DayGanZhiOf(y, m, d), year = YearGanZhiOf(y, m, d), month = MonthGanZhiOf(y, m, d);
                ASSERT_EQ(day, (prevDay + 1) % 60) << y << '-' << m << '-' << d;
                const int term = JieQiOfDay(y, m, d);
                const bool opensYear = term == 0;
                // JieQiOfDay numbers the terms from 立春 as 0, and the even ones open months: 22,
                // 小寒, does, while 21, 冬至, does not.
                const bool opensMonth = term >= 0 && term % 2 == 0;
                // Comparing two truth values catches both a change on a wrong day and a missing
                // change on the right one.
                ASSERT_EQ(year != prevYear, opensYear) << y << '-' << m << '-' << d;
                if (opensYear) { ASSERT_EQ(year, (prevYear + 1) % 60); }
                ASSERT_EQ(month != prevMonth, opensMonth) << y << '-' << m << '-' << d;
                if (opensMonth) { ASSERT_EQ(month, (prevMonth + 1) % 60); }
                yearChanges += opensYear;
                prevDay = day, prevYear = year, prevMonth = month;
            }
        ASSERT_EQ(yearChanges, 1) << y;
    }
}

TEST(SexagenaryCycle, DayCycleStepsAcrossTheReformGap) {
    EXPECT_EQ(DayGanZhiOf(1582, 10, 15), (DayGanZhiOf(1582, 10, 4) + 1) % 60);
}

TEST(SexagenaryCycle, AnyIntArgumentGivesAnIndexInRangeOrMinusOne) {
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 12, 23, 24, 60, INT_MAX - 1, INT_MAX};
    for (int a : extremes)
        for (int b : extremes)
            for (int c : extremes) {
                // Few of the extreme triples are dates, so the last call pairs a valid date with
                // the extreme hours.
                for (int v : {DayGanZhiOf(a, b, c), YearGanZhiOf(a, b, c), MonthGanZhiOf(a, b, c),
                              HourGanZhiOf(a, b, c, a), HourGanZhiOf(2000, 1, 1, c)})
                    ASSERT_TRUE(v >= -1 && v <= 59) << a << ' ' << b << ' ' << c;
                // SolarMonthOf changes its year and month in place, so it gets copies and the loop
                // values stay as they are.
                int y = a, m = b;
                SolarMonthOf(y, m, c);
                ASSERT_TRUE(m >= 1 && m <= 12);
            }
    for (int a : extremes) {
        EXPECT_TRUE(GanZhiOfYear(a) >= 0 && GanZhiOfYear(a) <= 59);
        EXPECT_TRUE(ZhiOfYear(a) >= 0 && ZhiOfYear(a) <= 11);
    }
}

}  // namespace
