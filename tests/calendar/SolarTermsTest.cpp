#include <gtest/gtest.h>

#include <climits>

#include "calendar/CnCalendar.h"

namespace {

struct Moment {
    int month, day, hour, minute;
    bool operator==(const Moment&) const = default;
};

Moment MomentOf(int year, int index) {
    Moment m{-9, -9, -9, -9};
    EXPECT_TRUE(JieQiMoment(year, index, m.month, m.day, m.hour, m.minute)) << year << ' ' << index;
    return m;
}

std::ostream& operator<<(std::ostream& os, const Moment& m) {
    return os << m.month << '-' << m.day << ' ' << m.hour << ':' << m.minute;
}

// The tabled instants of 2000 (小寒 09:00:41, 立春 20:40:23, 冬至 21:37:26 and
// the next 小寒), within a few seconds.
TEST(JieQiDayOfYear, InstantsOf2000) {
    EXPECT_NEAR(JieQiDayOfYear(2000, 1), 6.37548L, 5e-5L);
    EXPECT_NEAR(JieQiDayOfYear(2000, 3), 35.86138L, 5e-5L);
    EXPECT_NEAR(JieQiDayOfYear(2000, 24), 356.90100L, 5e-5L);
    EXPECT_NEAR(JieQiDayOfYear(2000, 25), 371.61755L, 5e-5L);
}

// Beyond the table (2102 on) the series gives the instants, continuing the
// table's within half an hour: a term comes a tropical year after the last.
TEST(JieQiDayOfYear, TheSeriesTakesOverBeyondTheTable) {
    for (int n = 1; n <= 24; ++n)
        EXPECT_NEAR(JieQiDayOfYear(2102, n) - JieQiDayOfYear(2101, n), 0.2422L, 0.02L) << n;
}

TEST(JieQiDayOfYear, YearZeroIsYearOneAndMinusOneIsShifted) {
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(JieQiDayOfYear(0, n), JieQiDayOfYear(1, n)) << n;
    // Year -1 is evaluated as the series' year 0, one year before year 1.
    EXPECT_NEAR(JieQiDayOfYear(-1, 24) - JieQiDayOfYear(1, 24), 0.0L, 2.0L);
    EXPECT_NE(JieQiDayOfYear(-1, 24), JieQiDayOfYear(1, 24));
}

TEST(JieQiMoment, NamedMomentsAndBoundaries) {
    struct Row { int year, index; Moment expected; const char* why; } rows[] = {
        {2000, 0, {1, 6, 9, 1}, "小寒 2000, 09:00:41"},
        {2000, 2, {2, 4, 20, 40}, "立春 2000, 20:40:23"},
        {2000, 23, {12, 21, 21, 37}, "冬至 2000, 21:37:26"},
        {2024, 0, {1, 6, 4, 49}, "小寒 2024, 04:49:18"},
        {1979, 1, {1, 20, 23, 60}, "大寒 1979, 23:59:55: a rounded minute of 60 is not carried"},
        {2000, 12, {7, 7, 3, 14}, "小暑 2000, 03:13:56: 30 s and more round up"},
        {1100, 10, {5, 31, 4, 18}, "芒種 1100 on the last day of May"},
        {1103, 4, {2, 28, 2, 16}, "驚蟄 1103 on the last day of February"},
        {1582, 0, {1, -5, 21, 9}, "小寒 1582 before 1 January of its Julian year"},
        // After the reform a term falls on its Gregorian day: the days were
        // counted on from 1 January, ten fewer than DayOfYearOf numbers them.
        {1582, 18, {9, 29, 1, 19}, "寒露 1582, the last term before the reform"},
        {1582, 19, {10, 24, 2, 57}, "霜降 1582, not on 14 October, a day that never was"},
        {1582, 23, {12, 22, 9, 53}, "冬至 1582 on its Gregorian day, not ten days early"},
        {1583, 0, {1, 6, 2, 57}, "小寒 1583 follows on"},
    };
    for (const Row& r : rows) EXPECT_EQ(MomentOf(r.year, r.index), r.expected) << r.why;
}

TEST(JieQiMoment, IndexOutsideTheYearLeavesOutputsAlone) {
    for (int index : {24, -1, INT_MIN, INT_MAX}) {
        int m = 1, d = 2, h = 3, mi = 4;
        EXPECT_FALSE(JieQiMoment(2000, index, m, d, h, mi));
        EXPECT_EQ(m * 1000 + d * 100 + h * 10 + mi, 1234);
    }
}

TEST(JieQiOfDay, NamesTheTermOfTheDayOnly) {
    EXPECT_EQ(JieQiOfDay(2000, 2, 4), 0);
    EXPECT_EQ(JieQiOfDay(2000, 2, 5), -1);
    EXPECT_EQ(JieQiOfDay(2000, 1, 6), 22);
    EXPECT_EQ(JieQiOfDay(2000, 12, 21), 21);
    EXPECT_EQ(JieQiOfDay(1103, 2, 28), 2);
    EXPECT_EQ(JieQiOfDay(1979, 1, 20), 23);  // the minute-60 term lands on the day of its instant
    EXPECT_EQ(JieQiOfDay(1979, 1, 21), -1);
    for (int d = 1; d <= 31; ++d) EXPECT_NE(JieQiOfDay(1582, 1, d), 22) << d;  // 小寒 1582 fell in 1581
}

// Before the reform the Julian calendar ran ahead of the seasons, and 小寒
// fell in the December before its year; it is a term of that December day.
TEST(JieQiOfDay, JulianXiaoHanInDecember) {
    struct Row { int year, day; } rows[] = {
        {1000, 30},  // 小寒 1001, 1 January less two days
        {1400, 27},
        {1581, 26},  // 小寒 1582
    };
    for (const Row& r : rows) {
        EXPECT_EQ(JieQiOfDay(r.year, 12, r.day), 22) << r.year;
        EXPECT_EQ(TermTimeOf(r.year + 1, TSolarTerm::XiaoHan).Date, (TCivilDate{r.year, 12, r.day})) << r.year;
    }
}

// The ten days of October 1582 that never were have no term, and the terms
// after the reform fall on their Gregorian days.
TEST(JieQiOfDay, TheTermsOf1582) {
    for (int d = 5; d <= 14; ++d) EXPECT_EQ(JieQiOfDay(1582, 10, d), -1) << d;
    EXPECT_EQ(JieQiOfDay(1582, 10, 24), NameIndexOf(TSolarTerm::ShuangJiang));
    EXPECT_EQ(JieQiOfDay(1582, 12, 22), NameIndexOf(TSolarTerm::DongZhi));
    EXPECT_EQ(JieQiOfDay(1582, 12, 12), -1);
    EXPECT_EQ(TermTimeOf(1582, TSolarTerm::DongZhi).Date, (TCivilDate{1582, 12, 22}));
}

// Every term of every year of the lunar table falls on exactly one civil
// day: the day its moment is shown on names it, and no other day does.
TEST(JieQiOfDay, EveryTermOnExactlyOneCivilDay) {
    long termDays = 0, terms = 0;
    for (int y = -849; y <= 2100; ++y) {
        if (y == 0) continue;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthDayCount(y, m); ++d)
                if (CalendarKindOf(y, m, d) != TCalendarKind::Gap && JieQiOfDay(y, m, d) >= 0) ++termDays;
        for (int i = 0; i < 24; ++i) {
            const TTermTime t = TermTimeOf(y, TermOfIndex(i));
            if (t.Date.Year < -849) continue;  // the first 小寒, in the December before the table
            ++terms;
            ASSERT_TRUE(IsCivilDate(t.Date)) << y << ' ' << i;
            ASSERT_EQ(JieQiOfDay(t.Date.Year, t.Date.Month, t.Date.Day), NameIndexOf(t.Term)) << y << ' ' << i;
        }
    }
    EXPECT_EQ(termDays, terms);
}

// Every year of 1901..2100 names its 24 terms once each, in calendar order.
TEST(JieQiOfDay, EachTermOnceAYearInCalendarOrder) {
    for (int y = 1901; y <= 2100; ++y) {
        int found = 0;  // 小寒 first
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthDayCount(y, m); ++d) {
                const int t = JieQiOfDay(y, m, d);
                if (t == -1) continue;
                ASSERT_LT(found, 24) << y;
                ASSERT_EQ(t, NameIndexOf(TermOfIndex(found))) << y << '-' << m << '-' << d;
                ++found;
            }
        ASSERT_EQ(found, 24) << y;
    }
}

TEST(SolarTerms, AnyIntArgumentIsAnswered) {
    const int extremes[] = {INT_MIN, INT_MIN + 1, -850, -1, 0, 1, 2100, INT_MAX - 1, INT_MAX};
    for (int y : extremes)
        for (int n : extremes) {
            (void)JieQiDayOfYear(y, n);
            int m, d, h, mi;
            if (n >= 0 && n <= 23) { EXPECT_TRUE(JieQiMoment(y, n, m, d, h, mi)); }
            const int t = JieQiOfDay(y, n, n);
            EXPECT_TRUE(t >= -1 && t <= 23);
        }
}

}  // namespace
