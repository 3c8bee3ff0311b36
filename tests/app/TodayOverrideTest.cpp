// YUELIN_TODAY's day for the window's clock, read as the command line reads it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/TodayOverride.h"
#include "platform/Clock.h"

namespace {

// Feeds day strings to ApplyTodayOverride and watches the shared clock through Today() and
// TimeOfDay(). An accepted value returns an empty error and moves only the day, while the time
// still follows SystemNow(). A refused value returns a message in the asked language and leaves
// Today() on the system's day. The override lives in the process-wide clock source, so each test
// must end by clearing it.
class TodayOverride : public ::testing::Test {
protected:
    void TearDown() override { SetClockSource({}); }
};

TEST_F(TodayOverride, TheClockRunsFromTheDayAtTheSystemsTimeOfDay) {
    const struct {
        const char* value;
        TDate day;  // as the window's clock counts days: proleptic Gregorian
    } rows[] = {
        {"2025-10-06", EncodeDate(2025, 10, 6)},
        {"2025-010-6", EncodeDate(2025, 10, 6)},
        {"1582-10-04", EncodeDate(1582, 10, 14)},  // the last Julian day, the day before the reform's 15th
        {"0900-02-29", EncodeDate(900, 3, 5)},     // a Julian leap day
        {"9999-12-31", EncodeDate(9999, 12, 31)},
    };
    // Each row replaces the override of the row before, so the clock needs no reset in between.
    for (const auto& r : rows) {
        EXPECT_EQ(ApplyTodayOverride(r.value, TLanguage::English), "") << r.value;
        EXPECT_EQ(Today(), r.day) << r.value;
        // Times are fractions of a day, so 60.0 / 86400 allows one minute between the two clock
        // readings.
        EXPECT_LT(std::abs(TimeOfDay() - TimePart(SystemNow())), 60.0 / 86400) << r.value;
    }
}

TEST_F(TodayOverride, ABadDayIsRefusedInTheLanguageAndLeavesTheClockAlone) {
    const struct {
        const char* value;
        TLanguage language;
        const char* error;
    } rows[] = {
        {"2025-02-29", TLanguage::English, "YUELIN_TODAY: 2025-02-29 does not exist: 2025-02 has 28 days"},
        {"tomorrow", TLanguage::English, "YUELIN_TODAY: 'tomorrow' is not a date: expected YYYY-MM-DD"},
        {"1582-10-10", TLanguage::English,
         "YUELIN_TODAY: 1582-10-10 never was: the calendar reform went from 1582-10-04 to 1582-10-15"},
        {"2025-02-29", TLanguage::Traditional, "YUELIN_TODAY：2025-02-29 不存在：2025-02 只有 28 天"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ApplyTodayOverride(r.value, r.language), r.error) << r.value;
        EXPECT_EQ(Today(), DatePart(SystemNow())) << r.value;
    }
    // Null and empty text both mean no override: no error, and the system's day stays.
    EXPECT_EQ(ApplyTodayOverride(nullptr, TLanguage::English), "");
    EXPECT_EQ(ApplyTodayOverride("", TLanguage::English), "");
    EXPECT_EQ(Today(), DatePart(SystemNow()));
}

}  // namespace
