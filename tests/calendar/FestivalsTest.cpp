// The festivals of a year: where each falls, and where a leap month or a
// short twelfth month could wrongly give one twice or not at all.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"

namespace {

// Every date of the civil year on which the festival falls, as YYYY-MM-DD.
std::vector<std::string> DatesOf(int Year, const std::string& Name) {
    std::vector<std::string> dates;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= MonthDayCount(Year, m); ++d)
            for (const std::string& f : FestivalsOf(Year, m, d)) {
                if (f != Name) continue;
                char date[40];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", Year, m, d);
                dates.push_back(date);
            }
    return dates;
}

TEST(FestivalsOf, EachFallsOnItsDayAndNeverInALeapMonth) {
    struct Row { int year; const char* name; std::vector<std::string> dates; const char* why; } rows[] = {
        {2009, "端午節", {"2009-05-28"}, "閏五月初五 (2009-06-27) is no 端午"},
        {2014, "重陽節", {"2014-10-02"}, "閏九月初九 (2014-11-01) is no 重陽"},
        {2023, "龍抬頭", {"2023-02-21"}, "閏二月初二 (2023-03-23) is no 龍抬頭"},
        {2021, "除夕", {"2021-02-11"}, "on 臘月三十"},
        {2022, "除夕", {"2022-01-31"}, "on 臘月廿九: a 29-day twelfth month"},
        {2025, "寒食節", {"2025-04-03"}, "the day before the 清明 term day"},
        {2025, "清明節", {"2025-04-04"}, ""},
        {2025, "冬至節", {"2025-12-21"}, ""},
        {2025, "中秋節", {"2025-10-06"}, ""},
        {2025, "春節", {"2025-01-29"}, ""},
        {2022, "臘八節", {"2022-01-10", "2022-12-30"}, "two lunar years' 臘八 in one civil year"},
        {2101, "春節", {}, "no lunar date, no lunar festival"},
        {2101, "清明節", {"2101-04-05"}, "the terms go on"},
        {1306, "龍抬頭", {"1306-03-16"}, "once: 1306's leap first month no longer turns into 二月 on 1 March"},
    };
    for (const Row& r : rows) EXPECT_EQ(DatesOf(r.year, r.name), r.dates) << r.year << ' ' << r.name << ": " << r.why;
}

TEST(FestivalsOf, TwoOnOneDayKeepTheTablesOrder) {
    EXPECT_EQ(FestivalsOf(2030, 4, 5), (std::vector<std::string>{"上巳節", "清明節"}));
    EXPECT_EQ(FestivalsOf(2025, 10, 7), std::vector<std::string>{});
}

// The eve is found from the next day: exactly one a year, the day before
// the new year, whether the twelfth month has 29 or 30 days.
TEST(FestivalsOf, EveryYearHasOneEveOnTheDayBeforeItsNewYear) {
    for (int y = 1901; y <= 2100; ++y) {
        int ny = 0, nm = 0, nd = 0, ey = 0, em = 0, ed = 0;
        ASSERT_TRUE(DateOfLunarDate(y, 1, 1, false, ny, nm, nd));
        ASSERT_TRUE(DateOfStandardDayNumber(StandardDayNumber(ny, nm, nd) - 1, ey, em, ed));
        char eve[40];
        std::snprintf(eve, sizeof eve, "%04d-%02d-%02d", ey, em, ed);
        EXPECT_EQ(DatesOf(y, "除夕"), std::vector<std::string>{eve}) << y;
    }
}

// Every lunar festival (and 除夕) falls on one day of each lunar year whose
// days all lie in the table: a lunation has one label, so no month's day
// comes twice.
TEST(FestivalsOf, EachLunarFestivalOnceALunarYear) {
    constexpr int kLunarFestivals = static_cast<int>(TFestival::ChuXi) + 1;
    std::map<int, std::array<int, kLunarFestivals>> counts;
    for (TCivilDate d{FirstLunarYear, 1, 1}; d.Year <= LastLunarYear; d = NextDay(d)) {
        const TFestivalSet set = FestivalSetOf(d.Year, d.Month, d.Day);
        const std::optional<TLunarDate> lunar = LunarDateOf(d);
        ASSERT_TRUE(lunar);
        for (int f = 0; f < kLunarFestivals; ++f)
            if (set.Has(static_cast<TFestival>(f))) ++counts[lunar->Year][f];
    }
    for (int y = FirstLunarYear + 1; y < LastLunarYear; ++y) {
        if (y == 0) continue;
        for (int f = 0; f < kLunarFestivals; ++f) ASSERT_EQ(counts[y][f], 1) << "lunar year " << y << ", " << FestivalText(f);
    }
}

}  // namespace
