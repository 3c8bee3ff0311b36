// DayFacts: what the calendar says of one civil date, gathered for the command
// line's answers about a day (`lunar --json`, `today`).
//
// The year's Gan-Zhi turns at 立春 and the animal with the lunar year, as the
// window's today panel shows them; LunarYearText names the lunar year itself.
//
//   DayFactsOf(2023, 3, 22) -> lunar 2023 2 1 leap, LunarText "閏二月初一",
//                              LunarYearText "癸卯(兔)年", YearGanZhi "癸卯",
//                              MonthGanZhi "乙卯", DayGanZhi "...", Animal "兔"
//   DayFactsOf(2020, 12, 7).Term -> {"大雪", 2020, 12, 7, 0, 10}
//   DayFactsOf(2101, 1, 1).HasLunarDate -> false (LunarText and Animal empty)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/YearEvents.h"

struct TDayFacts {
    int Year = 0, Month = 0, Day = 0;
    int Weekday = 0;  // 0 = Sunday
    bool HasLunarDate = false;
    int LunarYear = 0, LunarMonth = 0, LunarDay = 0;
    bool IsLeapMonth = false;
    std::string LunarText;      // month and day: "閏二月初一"
    std::string LunarYearText;  // "癸卯(兔)年"
    std::string YearGanZhi, MonthGanZhi, DayGanZhi;
    std::string Animal;
    std::optional<TDatedTerm> Term;  // the term that falls on the day, with its moment
    std::vector<std::string> Festivals;
};

TDayFacts DayFactsOf(int Year, int Month, int Day);
