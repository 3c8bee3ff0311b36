// The traditional festivals of a civil date: lunar dates of ordinary months,
// the eve of the lunar new year, and the days of two solar terms.
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"

namespace {

struct TLunarFestival {
    int Month, Day, Festival;
};

// In the order of FestivalTexts.
constexpr TLunarFestival kLunarFestivals[] = {
    {1, 1, 0},  {1, 15, 1},  {2, 2, 2},   {3, 3, 3},   {5, 5, 4},  {7, 7, 5},   {7, 15, 6},
    {8, 15, 7}, {9, 9, 8},   {10, 1, 9},  {10, 15, 10}, {12, 8, 11}, {12, 23, 12},
};
constexpr int kChuXi = 13, kHanShi = 14, kQingMing = 15, kDongZhi = 16;
constexpr int kQingMingTerm = 4, kDongZhiTerm = 21;  // name indices

}  // namespace

std::vector<std::string> FestivalsOf(int Year, int Month, int Day) {
    std::vector<std::string> festivals;
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
    const bool lunar = LunarDateOf(Year, Month, Day, lunarYear, lunarMonth, lunarDay, leap);
    if (lunar && !leap) {
        for (const TLunarFestival& f : kLunarFestivals)
            if (f.Month == lunarMonth && f.Day == lunarDay) festivals.push_back(FestivalTexts[f.Festival]);
    }
    int y = Year, m = Month, d = Day;
    NextDayOf(y, m, d);
    // Only a month's last day, its 29th or 30th, is followed by a first day:
    // the next day's lunar date is looked at only then (the oracle comparison
    // of make verify checks that on every day of the table).
    if (lunar && lunarDay >= 29) {
        int nextMonth, nextDay;
        bool nextLeap;
        if (LunarMonthDayOf(y, m, d, nextMonth, nextDay, nextLeap) && nextMonth == 1 && nextDay == 1 && !nextLeap)
            festivals.push_back(FestivalTexts[kChuXi]);
    }
    if (JieQiOfDay(y, m, d) == kQingMingTerm) festivals.push_back(FestivalTexts[kHanShi]);
    const int term = JieQiOfDay(Year, Month, Day);
    if (term == kQingMingTerm) festivals.push_back(FestivalTexts[kQingMing]);
    if (term == kDongZhiTerm) festivals.push_back(FestivalTexts[kDongZhi]);
    return festivals;
}
