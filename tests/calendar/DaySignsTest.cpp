/*
 * Checks the signs the calendar derives for a single day, at the points where each cycle could
 * slip: sign boundaries, the 1582 reform, term days and mismatched stem and branch. Fixed dates
 * anchor the values, and loops then walk the 60-pair cycle and two centuries of days. Extreme ints
 * go through the same functions, whose results must stay in range. The tests share no state, so
 * their order is free.
 */
#include <gtest/gtest.h>

#include <climits>

#include "calendar/CnCalendar.h"

namespace {

TEST(XingZuoOf, SignBoundaries) {
    // Sign 0 opens on 21 March, so sign 9 spans the new year: 22 December to 19 January.
    struct Row { int m, d, sign; } rows[] = {
        {1, 19, 9}, {1, 20, 10}, {2, 18, 10}, {2, 19, 11}, {3, 21, 0}, {6, 21, 2},
        {6, 22, 3}, {12, 21, 8}, {12, 22, 9}, {12, 31, 9}, {1, 1, 9},
    };
    for (const Row& r : rows) EXPECT_EQ(XingZuoOf(r.m, r.d), r.sign) << r.m << '-' << r.d;
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        EXPECT_GE(XingZuoOf(v, v), 0);
        EXPECT_LE(XingZuoOf(v, v), 11);
    }
}

TEST(Xiu28Of, RunsOnAcrossTheReform) {
    EXPECT_EQ(Xiu28Of(2000, 1, 1), 16);
    // 4 and 15 October 1582 are consecutive days, so the index moves by just one, 7 to 8.
    EXPECT_EQ(Xiu28Of(1582, 10, 4), 7);
    EXPECT_EQ(Xiu28Of(1582, 10, 15), 8);
}

TEST(NaYin, PairsShareAnElementAndMixedParityHasNone) {
    // 7 January 2000 is 甲子, pair 0, so 1 January is pair 54, and cycle[54 / 2] below is 3.
    EXPECT_EQ(DayNaYinOf(2000, 1, 1), 3);
    EXPECT_EQ(NaYinOfGanZhi(0, 0), 0);
    EXPECT_EQ(NaYinOfGanZhi(1, 1), 0);
    EXPECT_EQ(NaYinOfGanZhi(0, 1), -1);
    EXPECT_EQ(NaYinOfGanZhi(-2, 0), -1);  // no stem: no element, no read outside the tables
    // Both are even, so parity alone would accept them; the branch range 0..11 must refuse 12.
    EXPECT_EQ(NaYinOfGanZhi(0, 12), -1);
    EXPECT_EQ(NaYinOfGanZhi(INT_MAX, INT_MAX), -1);
    // The thirty elements of the cycle, two Gan-Zhi each (甲子乙丑 海中金 ... 壬戌癸亥 大海水).
    const int cycle[30] = {0, 3, 1, 4, 0, 3, 2, 4, 0, 1, 2, 4, 3, 1, 2, 0, 3, 1, 4, 0, 3, 2, 4, 0, 1, 2, 4, 3, 1, 2};
    for (int g = 0; g < 60; ++g) {
        int gan, zhi;
        SplitGanZhi(g, gan, zhi);
        EXPECT_EQ(NaYinOfGanZhi(gan, zhi), cycle[g / 2]) << g;
    }
}

TEST(DayJianOf, RepeatsOnMonthOpeningTermDays) {
    // 4 February repeats the 2 of the day before; ten steps later, (2 + 10) % 12 gives 0.
    struct Row { int m, d, jian; } rows[] = {
        {1, 1, 6}, {2, 3, 2}, {2, 4, 2}, {2, 14, 0}, {3, 4, 7}, {3, 5, 7},
    };
    for (const Row& r : rows) EXPECT_EQ(DayJianOf(2000, r.m, r.d), r.jian) << r.m << '-' << r.d;
}

// Over 1901..2100 the officer steps by one each day, except that it repeats on
// the day of a month-opening term from 驚蟄 to 大雪 (and 立春, 小寒).
TEST(DayJianOf, StepsDailyAndRepeatsOnlyOnMonthOpeningTerms) {
    for (int y = 1901; y <= 2100; ++y) {
        // Each year is seeded from its own 1 January, so the step across the year's end isn't
        // compared.
        int prev = DayJianOf(y, 1, 1);
        for (int n = 2; n <= (IsCalendarLeapYear(y) ? 366 : 365); ++n) {
            int m, d;
            MonthDayOfDayOfYear(n, y, m, d);
            const int jian = DayJianOf(y, m, d);
            const int term = JieQiOfDay(y, m, d);
            const bool repeats = term >= 0 && term % 2 == 0 && term != 22;  // the next 小寒 in December does not
            if (term == 22 && m == 1) {
                ASSERT_EQ(jian, prev) << y << '-' << m << '-' << d;
            } else {
                ASSERT_EQ(jian, repeats ? prev : (prev + 1) % 12) << y << '-' << m << '-' << d;
            }
            prev = jian;
        }
    }
}

TEST(TaiShenTextOf, PlaceThenDirection) {
    EXPECT_EQ(TaiShenTextOf(2000, 1, 1), "房床碓外正東");
    std::string text = "old";
    TaiShenTextOf(2000, 1, 1, text);
    EXPECT_EQ(text, "房床碓外正東");
    EXPECT_EQ(TaiShenTextOf(2000, 1, 7), "占門碓外東南");  // 甲子
}

TEST(DaySigns, AnyIntArgumentGivesAnIndexInRangeOrMinusOne) {
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 12, 31, 366, INT_MAX - 1, INT_MAX};
    for (int a : extremes)
        for (int b : extremes)
            for (int c : extremes) {
                const int x = Xiu28Of(a, b, c), n = DayNaYinOf(a, b, c), j = DayJianOf(a, b, c);
                ASSERT_TRUE(x >= 0 && x <= 27);
                ASSERT_TRUE(n >= 0 && n <= 4);
                ASSERT_TRUE(j >= -1 && j <= 11);
                // size() counts bytes: six characters of three UTF-8 bytes each.
                ASSERT_EQ(TaiShenTextOf(a, b, c).size(), 18u);
            }
}

}  // namespace
