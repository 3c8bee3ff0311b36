/*
 * Checks the date arithmetic on serial numbers, in which the whole part counts days from 30
 * December 1899 and the fraction is the time of day. Encoding and decoding are run against each
 * other over the whole calendar, and weekdays, month steps and the clock are tested on the same
 * numbers. Two tests change shared settings, the time locale and the clock source, and set them
 * back at their end.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "platform/LocaleNames.h"

namespace {

TEST(EncodeDate, KnownDaysLandOnTheirSerials) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(2010, 3, 3), 40240);
    EXPECT_EQ(EncodeDate(1, 1, 1), MinDateDays);
    EXPECT_EQ(EncodeDate(9999, 12, 31), MaxDateDays);
    EXPECT_EQ(EncodeDate(1582, 10, 15) - EncodeDate(1582, 10, 4), 11);  // proleptic: no gap
}

TEST(EncodeDate, SplitRoundTripsEveryDayOfYears1To9999) {
    int y = 1, m = 1, d = 1;
    // y, m and d are counted on by hand next to n, so a day skipped or doubled by EncodeDate shows
    // at once.
    for (int n = MinDateDays; n <= MaxDateDays; ++n) {
        ASSERT_EQ(EncodeDate(y, m, d), n) << y << '-' << m << '-' << d;
        int Y, M, D;
        // The 0.75 must not move the date, also for the negative serials before 1899.
        ASSERT_TRUE(DecodeDate(ComposeDateTime(n, 0.75), Y, M, D));
        ASSERT_EQ(Y * 10000 + M * 100 + D, y * 10000 + m * 100 + d) << n;
        if (++d > DaysInGregorianMonth(y, m)) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
}

TEST(EncodeDate, ImpossibleDatesThrowTheDateError) {
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; years 0, -1 and 10000 lie
    // outside 1..9999.
    struct Row { int y, m, d; } rows[] = {
        {2023, 2, 29}, {2023, 0, 1}, {2023, 13, 1}, {2023, 1, 0}, {2023, 4, 31},
        {0, 1, 1}, {10000, 1, 1}, {-1, 1, 1}, {1900, 2, 29},
    };
    for (const Row& r : rows) {
        try {
            EncodeDate(r.y, r.m, r.d);
            ADD_FAILURE() << r.y << '-' << r.m << '-' << r.d << " was accepted";
        } catch (const EDateError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
}

TEST(DecodeDate, OutsideTheCalendarGivesZeros) {
    // Start values other than zero show that the failed call really writes the zeros.
    int y = 7, m = 7, d = 7;
    EXPECT_FALSE(DecodeDate(MinDateDays - 1, y, m, d));
    EXPECT_EQ(y + m + d, 0);
    EXPECT_FALSE(DecodeDate(MaxDateDays + 1.5, y, m, d));
    EXPECT_FALSE(DecodeDate(std::nan(""), y, m, d));
}

TEST(DecodeDate, NegativeSerialsCountTheFractionForwards) {
    int y, m, d, h, n, s, ms;
    // The whole part -1 is 29 December 1899; the fraction 0.25 is then read as 6:00 of that day,
    // not as six hours before it.
    ASSERT_TRUE(DecodeDate(-1.25, y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(h, 6);
}

TEST(DecodeTime, SplitsToTheMillisecond) {
    int h, n, s, ms;
    DecodeTime(40240 + EncodeTime(13, 5, 9, 250), h, n, s, ms);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(ms, 250);
    // Of the day's 86400000 ms this lacks less than a thousandth of one.
    DecodeTime(0.99999999999, h, n, s, ms);  // rounds up to midnight: stays in the day
    EXPECT_EQ(h * 10000 + n * 100 + s, 235959);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EDateError);
}

TEST(DayOfWeek, CountsSundayAsOne) {
    EXPECT_EQ(DayOfWeek(EncodeDate(2010, 3, 3)), 4);      // Wednesday
    EXPECT_EQ(DayOfWeek(0), 7);                           // 30 December 1899, Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);         // Monday, proleptic
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 24)), 1);    // Sunday, before the epoch
    EXPECT_EQ(DayOfWeek(EncodeDate(9999, 12, 31)), 6);    // Friday
}

// Found by the fuzzer: a day count beyond 64-bit integers was converted to one
// (undefined), and the weekday of NaN indexed the weekday names out of range.
TEST(DayOfWeek, MomentsOutsideTheCalendarStillGiveAWeekday) {
    const double inf = std::numeric_limits<double>::infinity();
    // 9.3e18 is just above 2^63, about 9.22e18, so it no longer fits a signed 64-bit integer.
    for (double moment : {inf, -inf, std::nan(""), 1e300, -1e300, 9.3e18, -9.3e18})
        EXPECT_TRUE(DayOfWeek(moment) >= 1 && DayOfWeek(moment) <= 7) << moment;
    EXPECT_EQ(DayOfWeek(std::nan("")), 7);            // as day 0
    // 7e15 is a multiple of 7 below 2^53, so a double holds it exactly.
    EXPECT_EQ(DayOfWeek(7e15), DayOfWeek(0));         // whole weeks on, beyond any date
    EXPECT_EQ(DayOfWeek(-7e15 - 1), DayOfWeek(-1));
    // The C locale fixes the English weekday names.
    SetTimeLocale("C");
    EXPECT_EQ(FormatDateTime("dddd", std::nan("")), "Saturday");
    SetTimeLocale("");
}

TEST(IncMonth, ClampsTheDayAndKeepsTheTime) {
    const double time = 0.625;
    // Start date, months to move, expected date: 13 months back from January 2010 is December
    // 2008.
    struct Row { int y, m, d, months, ey, em, ed; } rows[] = {
        {2011, 1, 31, 1, 2011, 2, 28},  {2012, 1, 31, 1, 2012, 2, 29},
        {2012, 2, 29, 12, 2013, 2, 28}, {2010, 3, 31, -1, 2010, 2, 28},
        {2010, 5, 31, 1, 2010, 6, 30},  {2010, 1, 15, -13, 2008, 12, 15},
        {1, 1, 1, 0, 1, 1, 1},          {9999, 12, 1, 0, 9999, 12, 1},
    };
    for (const Row& r : rows) {
        const TDateTime moved = IncMonth(EncodeDate(r.y, r.m, r.d) + time, r.months);
        EXPECT_EQ(moved, EncodeDate(r.ey, r.em, r.ed) + time) << r.y << '-' << r.m << '-' << r.d;
    }
    // Before 1899 the time of day still comes out as the same time.
    const TDateTime early = IncMonth(ComposeDateTime(EncodeDate(1800, 1, 31), time), 1);
    // ComposeDateTime built the start because plain addition to a negative serial would shift the
    // time. 1800 has no leap day, so the 31st becomes the 28th.
    EXPECT_EQ(DatePart(early), EncodeDate(1800, 2, 28));
    EXPECT_EQ(TimePart(early), time);
}

TEST(IncMonth, LeavingTheCalendarThrows) {
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 31), 1), EDateError);
    EXPECT_THROW(IncMonth(EncodeDate(1, 1, 1), -1), EDateError);
    // Month counts this large must not wrap round into a valid date.
    EXPECT_THROW(IncMonth(EncodeDate(2000, 1, 1), INT32_MAX), EDateError);
    EXPECT_THROW(IncMonth(EncodeDate(2000, 1, 1), INT32_MIN), EDateError);
    // Even a step of zero months checks the starting day.
    EXPECT_THROW(IncMonth(MaxDateDays + 1, 0), EDateError);
}

TEST(Clock, AnInjectedSourceDrivesNowTodayAndTime) {
    SetClockSource([] { return 40240.75; });
    EXPECT_EQ(Now(), 40240.75);
    EXPECT_EQ(Today(), 40240);
    EXPECT_EQ(TimeOfDay(), 0.75);
    // An empty source brings back the real clock, so only wide bounds can be checked.
    SetClockSource({});
    const TDateTime now = Now();
    EXPECT_GT(now, EncodeDate(2020, 1, 1));
    EXPECT_LT(now, EncodeDate(2200, 1, 1));
}

}  // namespace
