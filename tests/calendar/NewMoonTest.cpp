#include <gtest/gtest.h>

#include <tuple>

#include <climits>
#include <cmath>

#include "calendar/CnCalendar.h"

namespace {

TEST(FractionOf, BelowMinusOneItIsNoFractionalPart) {
    EXPECT_EQ(FractionOf(2.75), 0.75);
    EXPECT_EQ(FractionOf(0), 0);
    EXPECT_EQ(FractionOf(-0.25), -0.25);
    EXPECT_EQ(FractionOf(-2.25), -4.25);
    EXPECT_EQ(FractionModulo(30, 12), 6);
    EXPECT_EQ(FractionModulo(12, 12), 0);
    EXPECT_EQ(FractionModulo(-18, 12), -30);
}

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
        {2024, 2, 10, 1, 0.29, "new moon at about 07:00 local time"},
        {2023, 3, 22, 1, 0.06, "new moon just after midnight"},
        {2010, 3, 12, 27, -1, ""},
        {2000, 1, 1, 25, -1, ""},
        {2024, 2, 24, 15, 0.85, "full-moon day carries the full moon's moment"},
        {2024, 2, 23, 14, -1, "the day before the full moon has none"},
        {2024, 2, 25, 16, -1, "the day after neither"},
        {1924, 3, 5, 1, 0.40, "1924 correction: one day on"},
        {1924, 3, 6, 2, -1, ""},
        {1924, 4, 3, 30, -1, "last day of the 1924 correction"},
        {1924, 4, 4, 1, 0.64, "the series alone again"},
        {2018, 11, 7, 30, -1, "2018 correction: one day back, wrapping to 30"},
        {2018, 11, 8, 1, 1.0, ""},
        {2025, 4, 6, 9, -1, "no correction in 2025: the series is right"},
        {2025, 4, 7, 10, -1, ""},
        {2025, 4, 28, 1, 0.15, ""},
    };
    for (const DayRow& r : rows) {
        double moment = 7;
        EXPECT_EQ(LunarDayOf(r.y, r.m, r.d, moment), r.day) << r.y << '-' << r.m << '-' << r.d << ' ' << r.why;
        if (r.moment == -1) {
            EXPECT_EQ(moment, -1.0) << r.y << '-' << r.m << '-' << r.d;
        } else {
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

// Found by the fuzzer: the two fixed corrections moved a day the scan had not
// found. A day of thousands within their months lies outside the scan (-1),
// which became lunar day 0 (1924) or 28 (2018).
TEST(LunarDayOf, TheFixedCorrectionsLeaveADayOutsideTheScanWithout) {
    for (auto [y, m, d] : {std::tuple{1924, 3, 15333}, {1924, 4, -5000}, {2018, 11, 15333}, {2018, 12, -5000}}) {
        double moment;
        EXPECT_EQ(LunarDayOf(y, m, d, moment), -1) << y << '-' << m << '-' << d;
        EXPECT_EQ(moment, -1);
    }
}

}  // namespace
