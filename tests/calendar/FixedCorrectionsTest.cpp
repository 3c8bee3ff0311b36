// The days where the calendars of their time differ from the instants of the
// sky at UTC+8, and the rule the leap-month count must keep.
#include <gtest/gtest.h>

#include <array>

#include "calendar/CnCalendar.h"
#include "tests/calendar/LunarOf.h"

namespace {

// Months of 1914..1920 reckoned for Beijing's local time start a day before
// the UTC+8 new moon (which fell in the first minutes after midnight); without
// the rows they start a day late.
TEST(FixedCorrections, MonthsReckonedForBeijingStartOnTheirPublishedDay) {
    struct Row { int y, m, d; Lunar expected; } rows[] = {
        {1914, 11, 16, {1914, 9, 29, false}},  {1914, 11, 17, {1914, 10, 1, false}},
        {1914, 12, 16, {1914, 10, 30, false}}, {1914, 12, 17, {1914, 11, 1, false}},
        {1916, 2, 2, {1915, 12, 29, false}},   {1916, 2, 3, {1916, 1, 1, false}},
        {1916, 3, 3, {1916, 1, 30, false}},    {1916, 3, 4, {1916, 2, 1, false}},
        {1920, 11, 9, {1920, 9, 29, false}},   {1920, 11, 10, {1920, 10, 1, false}},
        {1920, 12, 9, {1920, 10, 30, false}},  {1920, 12, 10, {1920, 11, 1, false}},
    };
    for (const Row& r : rows) EXPECT_EQ(LunarOf(r.y, r.m, r.d), r.expected) << r.y << '-' << r.m << '-' << r.d;
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(DateOfLunarDate(1916, 1, 1, false, y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 19160203);
}

// Terms within minutes of midnight that the old series put on the day before
// (or after) the almanacs' day: the theory alone puts each on its published
// day, within a few minutes of the published time (the Delta T of the coming
// decades is a prediction, and predictions differ).
TEST(FixedCorrections, TermsNearMidnightFallOnTheAlmanacsDay) {
    struct Row { int year, index, month, day, hour, minute; } rows[] = {
        {2016, 12, 7, 7, 0, 3},    // 小暑
        {2020, 22, 12, 7, 0, 9},   // 大雪
        {2037, 17, 9, 23, 0, 13},  {2040, 18, 10, 8, 0, 6}, {2042, 13, 7, 23, 0, 6},
        {2059, 3, 2, 19, 0, 6},    {2085, 0, 1, 4, 23, 57}, {2097, 8, 5, 5, 0, 10},
    };
    for (const Row& r : rows) {
        int m = 0, d = 0, h = 0, mi = 0;
        ASSERT_TRUE(JieQiMoment(r.year, r.index, m, d, h, mi));
        EXPECT_EQ(m * 100 + d, r.month * 100 + r.day) << r.year;
        EXPECT_NEAR(h * 60 + mi, r.hour * 60 + r.minute, 3) << r.year;
        const int name = NameIndexOf(TermOfIndex(r.index));
        EXPECT_EQ(JieQiOfDay(r.year, r.month, r.day), name) << r.year;
        // The day the old series gave has no term.
        const int other = r.hour == 0 ? r.day - 1 : r.day + 1;
        EXPECT_EQ(JieQiOfDay(r.year, r.month, other), -1) << r.year;
    }
    // 2085's 小寒 counted from 1 January 2084 is the same instant, 366 days on.
    EXPECT_NEAR(JieQiDayOfYear(2084, 25), 366 + JieQiDayOfYear(2085, 1), 1e-9L);
    // Everything standing on term days follows: 大雪 opens the 子 month on its day.
    EXPECT_EQ(MonthGanZhiOf(2020, 12, 6) % 12, 11);
    EXPECT_EQ(MonthGanZhiOf(2020, 12, 7) % 12, 0);
}

// The calendar's own defining rule: the winter solstice lies in the eleventh
// month. A leap-month count one too high (as once for 1200..1499) breaks it.
// (The count takes in the four months the calendars before 240 renumbered.)
TEST(FixedCorrections, WinterSolsticeFallsInTheEleventhMonth) {
    EXPECT_EQ(LeapMonthCountOf(1199), 756);
    EXPECT_EQ(LeapMonthCountOf(1200), 757);
    EXPECT_EQ(LeapMonthCountOf(1499), 867);
    for (int y = 1032; y <= 2100; ++y) {
        int m = 0, d = 0, h, mi;
        JieQiMoment(y, 23, m, d, h, mi);
        EXPECT_EQ(LunarOf(y, m, d).month, 11) << "冬至 " << y << '-' << m << '-' << d;
    }
    EXPECT_EQ(LunarOf(1350, 12, 14), (Lunar{1350, 11, 15, false}));
}

}  // namespace
