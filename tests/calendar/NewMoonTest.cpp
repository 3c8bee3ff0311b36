/*
 * Checks the arithmetic that turns a civil date into its day of the lunar month. Two helpers come
 * first, a fraction with an unusual result below -1 and an angle that keeps only the fraction of a
 * turn. The remaining tests call LunarDayOf, which returns the day and writes a moment, as a
 * fraction of a day, through its last argument. Both results use -1 for none.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <climits>
#include <cmath>

#include "calendar/CnCalendar.h"

namespace {

// The whole part is taken off above zero but added again below -1: -2.25 gives -2.25 - 2 = -4.25.
// FractionModulo scales that result, so -18 over 12 goes from -1.5 to -2.5 and ends at -30.
TEST(FractionOf, BelowMinusOneItIsNoFractionalPart) {
    EXPECT_EQ(FractionOf(2.75), 0.75);
    EXPECT_EQ(FractionOf(0), 0);
    EXPECT_EQ(FractionOf(-0.25), -0.25);
    EXPECT_EQ(FractionOf(-2.25), -4.25);
    EXPECT_EQ(FractionModulo(30, 12), 6);
    EXPECT_EQ(FractionModulo(12, 12), 0);
    EXPECT_EQ(FractionModulo(-18, 12), -30);
}

// In the first call 10 * 0.25 = 2.5 turns, of which 0.5 is kept. In the second, 2 is squared and
// cubed and both terms are subtracted: -2 - 2 = -4.
TEST(LunationAngle, IsTwoPiTimesTheFractionPlusThePolynomial) {
    EXPECT_DOUBLE_EQ(LunationAngle(10, 0, 0.25, 1.0, 0, 0), 2 * M_PI * 0.5 + 1.0);
    EXPECT_DOUBLE_EQ(LunationAngle(0, 2, 0, 0, 0.5, 0.25), -0.5 * 4 - 0.25 * 8);
}

struct DayRow {
    int y, m, d;
    double day;
    double moment;  // -1 for none; else the expected moment within 0.01
    const char* why;
};

TEST(LunarDayOf, NamedDays) {
    const DayRow rows[] = {
        {2024, 2, 9, 30, -1, "last day of the lunar year"},
        {2024, 2, 10, 1, 0.29, "new moon at 06:59 local time"},
        {2023, 3, 22, 1, 0.06, "new moon just after midnight"},
        {2010, 3, 12, 27, -1, ""},
        {2000, 1, 1, 25, -1, ""},
        {2024, 2, 24, 15, 0.854, "full-moon day carries the full moon's moment"},
        {2024, 2, 23, 14, -1, "the day before the full moon has none"},
        {2024, 2, 25, 16, -1, "the day after neither"},
        {1924, 3, 4, 29, -1, ""},
        {1924, 3, 5, 1, 0.998, "new moon at 23:57:32, which the old series put after midnight"},
        {1924, 3, 6, 2, -1, ""},
        {1924, 4, 3, 30, -1, ""},
        {1924, 4, 4, 1, 0.637, ""},
        {2018, 11, 7, 30, -1, "new moon at 00:02:01 of the 8th, which the old series put before midnight"},
        {2018, 11, 8, 1, 0.0014, ""},
        {1914, 11, 17, 1, 0.606, "Beijing's local time (the new moon 00:01:41 on the 18th at UTC+8); "
                                 "the moment stays the scan's, of the month before"},
        {1914, 11, 18, 2, -1, ""},
        {2025, 4, 6, 9, -1, ""},
        {2025, 4, 7, 10, -1, ""},
        {2025, 4, 28, 1, 0.15, ""},
    };
    for (const DayRow& r : rows) {
        // No row expects 7, so a call that leaves the moment unwritten fails.
        double moment = 7;
        EXPECT_EQ(LunarDayOf(r.y, r.m, r.d, moment), r.day) << r.y << '-' << r.m << '-' << r.d << ' ' << r.why;
        if (r.moment == -1) {
            EXPECT_EQ(moment, -1.0) << r.y << '-' << r.m << '-' << r.d;
        } else {
            // 0.01 of a day is 14.4 minutes, too coarse to tell the sides of midnight apart; the
            // lunar day number checks that.
            EXPECT_NEAR(moment, r.moment, 0.01) << r.y << '-' << r.m << '-' << r.d;
        }
    }
}

TEST(LunarDayOf, MomentsBeforeYearOneAreReturnedAsComputed) {
    // Before standard day 0 a moon's W is negative and FractionOf leaves it far outside 0..1.
    bool sawNegative = false;
    for (int d = 1; d <= 31 && !sawNegative; ++d) {
        double moment;
        if (LunarDayOf(-100, 3, d, moment) == 1) {
            EXPECT_LT(moment, -1.0);
            sawNegative = true;
        }
    }
    // Without this the test would pass even if no day of the month came out as lunar day 1.
    EXPECT_TRUE(sawNegative);
}

TEST(LunarDayOf, AnyIntArgumentIsAnswered) {
    const int extremes[] = {INT_MIN, -850, -1, 0, 1, 12, 31, 2101, INT_MAX};
    for (int a : extremes)
        for (int b : extremes)
            for (int c : extremes) {
                double moment;
                const double day = LunarDayOf(a, b, c, moment);
                ASSERT_TRUE(day == -1 || (day >= 1 && day <= 30)) << a << ' ' << b << ' ' << c;
            }
}

// Found by the fuzzer: the fixed corrections moved a day the scan had not
// found. A day of thousands within their months lies outside the scan (-1),
// which became lunar day 0.
TEST(LunarDayOf, TheFixedCorrectionsLeaveADayOutsideTheScanWithout) {
    // The list takes its element type from the first entry, so a row put in front of it must spell
    // out std::tuple too.
    for (auto [y, m, d] : {std::tuple{1914, 11, 15333}, {1914, 12, -5000}, {1920, 11, 15333}, {1916, 3, -5000}}) {
        double moment;
        EXPECT_EQ(LunarDayOf(y, m, d, moment), -1) << y << '-' << m << '-' << d;
        EXPECT_EQ(moment, -1);
    }
}

}  // namespace
