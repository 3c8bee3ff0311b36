/*
 * Checks the day counts that hang on the solar terms: the nines of winter, the three Fu of summer
 * and the two ends of the plum rains. Nine and Fu wrap the calls with output arguments into a
 * Period, so that a result compares and prints as one value. Tables of known dates come first,
 * then a walk over two centuries that needs no table, because it compares each day with the one
 * before. A last test feeds in extreme integers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "calendar/CnCalendar.h"

namespace {

struct Period {
    bool found;
    int a, b;
    bool operator==(const Period&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Period;
// a failed comparison then prints readable values.
std::ostream& operator<<(std::ostream& os, const Period& p) {
    return os << (p.found ? "true " : "false ") << p.a << ' ' << p.b;
}

// The outputs start at 7 so that a miss equals kNone only if ShuJiuOf itself writes -1 to both.
Period Nine(int y, int m, int d) {
    Period p{false, 7, 7};
    p.found = ShuJiuOf(y, m, d, p.a, p.b);
    return p;
}

Period Fu(int y, int m, int d) {
    Period p{false, 7, 7};
    p.found = SanFuOf(y, m, d, p.a, p.b);
    return p;
}

constexpr Period kNone{false, -1, -1};

// The solstice day is day 1 of the first nine. From 21 December 2000, 1 January is the 12th day, 9
// + 3, hence {2, 3}, and 11 March is the 81st and last, {9, 9}.
TEST(ShuJiuOf, CountsFromTheWinterSolsticeAcrossTheYear) {
    struct Row { int y, m, d; Period expected; } rows[] = {
        {2000, 12, 21, {true, 1, 1}}, {2000, 12, 20, kNone},       {2000, 12, 29, {true, 1, 9}},
        {2000, 12, 30, {true, 2, 1}}, {2001, 1, 1, {true, 2, 3}},  {2001, 3, 11, {true, 9, 9}},
        {2001, 3, 12, kNone},
        {1, 1, 1, {true, 2, 2}},  // from the 冬至 of year -1, a leap year
    };
    for (const Row& r : rows) EXPECT_EQ(Nine(r.y, r.m, r.d), r.expected) << r.y << '-' << r.m << '-' << r.d;
}

TEST(SanFuOf, TenDayMiddleFuIn2000) {
    struct Row { int m, d; Period expected; } rows[] = {
        {7, 20, kNone},         {7, 21, {true, 0, 1}},  {7, 30, {true, 0, 10}}, {7, 31, {true, 1, 1}},
        {8, 9, {true, 1, 10}},  {8, 10, {true, 2, 1}},  {8, 19, {true, 2, 10}}, {8, 20, kNone},
        {8, 29, kNone},
    };
    for (const Row& r : rows) EXPECT_EQ(Fu(2000, r.m, r.d), r.expected) << r.m << '-' << r.d;
}

// The middle Fu keeps its number for all 20 days and its day count runs on past 10: 25 July is day
// 1, 4 August day 11 and 13 August day 20. The whole season is then 40 days, against 30 in 2000.
TEST(SanFuOf, TwentyDayMiddleFuIn2024) {
    struct Row { int m, d; Period expected; } rows[] = {
        {7, 15, {true, 0, 1}},  {7, 25, {true, 1, 1}},  {8, 4, {true, 1, 11}}, {8, 13, {true, 1, 20}},
        {8, 14, {true, 2, 1}},  {8, 23, {true, 2, 10}}, {8, 24, kNone},
    };
    for (const Row& r : rows) EXPECT_EQ(Fu(2024, r.m, r.d), r.expected) << r.m << '-' << r.d;
}

// 庚 days come every ten days, and the first Fu opens on the third one after the solstice. With 21
// June left out these are 1, 11 and 21 July; counting it would open the season on 11 July.
TEST(SanFuOf, AGengSolsticeDayDoesNotCount) {
    EXPECT_EQ(DayGanZhiOf(2023, 6, 21) % 10, 6);  // 夏至 2023 is itself a 庚 day
    EXPECT_EQ(Fu(2023, 7, 11), kNone);
    EXPECT_EQ(Fu(2023, 7, 21), (Period{true, 0, 1}));
}

// Month and day are packed into one number, 607 being 7 June. That day is 158 days after 1 January
// 2000, whose cycle index is 54: (54 + 158) % 60 = 32, and 32 % 10 = 2 is the stem 丙.
TEST(PlumRains, FirstBingAfterMangZhongFirstWeiAfterXiaoShu) {
    int m = 0, d = 0;
    EXPECT_TRUE(RuMeiOf(2000, m, d));
    EXPECT_EQ(m * 100 + d, 607);
    EXPECT_TRUE(ChuMeiOf(2000, m, d));
    EXPECT_EQ(m * 100 + d, 712);
    EXPECT_TRUE(RuMeiOf(2024, m, d));
    EXPECT_EQ(m * 100 + d, 611);
    EXPECT_TRUE(ChuMeiOf(2024, m, d));
    EXPECT_EQ(m * 100 + d, 718);
}

// Over 1901..2100 the nines run 81 consecutive days from each 冬至 day and the
// Fu 30 or 40 consecutive days, the days within each counting on by one.
TEST(SeasonalPeriods, ConsecutiveRunsOf1901To2100) {
    int nineRun = 0, fuRun = 0;
    Period prevNine = kNone, prevFu = kNone;
    // Starting on 1 January 1901 would enter a run of nines midway, and the check that a run opens
    // on the solstice would fail.
    for (int y = 1900; y <= 2100; ++y)
        for (int m = y == 1900 ? 12 : 1; m <= 12; ++m)  // from before the winter of 1900
            for (int d = 1; d <= MonthDayCount(y, m); ++d) {
                const Period nine = Nine(y, m, d), fu = Fu(y, m, d);
                if (nine.found) {
                    if (nineRun == 0) {
                        ASSERT_EQ(JieQiOfDay(y, m, d), 21) << y << '-' << m << '-' << d;
                        ASSERT_EQ(nine, (Period{true, 1, 1}));
                    } else {
                        // Nine and day fold into one running count, so {1, 9} is 9 and {2, 1} is
                        // 10, and the step to a new nine needs no case of its own.
                        const int step = (prevNine.a - 1) * 9 + prevNine.b;
                        ASSERT_EQ((nine.a - 1) * 9 + nine.b, step + 1) << y << '-' << m << '-' << d;
                    }
                    ++nineRun;
                } else if (nineRun > 0) {
                    ASSERT_EQ(nineRun, 81) << y << '-' << m << '-' << d;
                    nineRun = 0;
                }
                if (fu.found) {
                    if (fuRun > 0 && fu.a == prevFu.a) { ASSERT_EQ(fu.b, prevFu.b + 1); }
                    if (fuRun > 0 && fu.a != prevFu.a) { ASSERT_EQ(fu, (Period{true, prevFu.a + 1, 1})); }
                    ++fuRun;
                } else if (fuRun > 0) {
                    ASSERT_TRUE(fuRun == 30 || fuRun == 40) << y << ' ' << fuRun;
                    fuRun = 0;
                }
                // Stored on days without a period too, so that these hold the day before in each
                // comparison.
                prevNine = nine, prevFu = fu;
            }
}

TEST(SeasonalPeriods, AnyIntArgumentIsAnswered) {
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 12, 31, 366, INT_MAX - 1, INT_MAX};
    for (int a : extremes)
        for (int b : extremes)
            for (int c : extremes) {
                const Period nine = Nine(a, b, c), fu = Fu(a, b, c);
                if (nine.found) { ASSERT_TRUE(nine.a >= 1 && nine.a <= 9 && nine.b >= 1 && nine.b <= 9); }
                else { ASSERT_EQ(nine, kNone); }
                if (fu.found) { ASSERT_TRUE(fu.a >= 0 && fu.a <= 2 && fu.b >= 1 && fu.b <= 20); }
                else { ASSERT_EQ(fu, kNone); }
            }
    // The results are not compared: these calls only have to return for years at the limits of
    // int.
    for (int y : extremes) {
        int m = 0, d = 0;
        RuMeiOf(y, m, d);
        ChuMeiOf(y, m, d);
    }
}

}  // namespace
