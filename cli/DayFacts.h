// DayFacts: what the calendar says of one civil date, gathered for the command
// line's answers about a day (`lunar --json`, `today`).
//
// Two Gan-Zhi of the year: YearGanZhi turns at 立春 like those of the month
// and the day (the report's 年：), LunarGanZhi and the animal turn with the
// lunar year (the lunar date's 癸卯(兔)年). Between the two they differ:
//
//   DayFactsOf(2024, 2, 9)  -> lunar 2023 12 30, LunarText "十二月三十",
//                              LunarGanZhi "癸卯", Animal "兔", YearGanZhi "甲辰"
//   DayFactsOf(2023, 3, 22) -> lunar 2023 2 1 leap, LunarText "閏二月初一",
//                              YearGanZhi "癸卯", MonthGanZhi "乙卯", DayGanZhi "己卯"
//   DayFactsOf(2020, 12, 7).Term -> {"大雪", 2020, 12, 7, 0, 10}
//   DayFactsOf(2101, 1, 1).HasLunarDate -> false (LunarText and Animal empty)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/YearEvents.h"

struct TDayFacts {
    int Year = 0, Month = 0, Day = 0;
    int Weekday = 0;  // 0 = Sunday
    bool HasLunarDate = false;
    int LunarYear = 0, LunarMonth = 0, LunarDay = 0;
    bool IsLeapMonth = false;
    std::string LunarText;    // month and day: "閏二月初一"
    std::string LunarGanZhi;  // of the lunar year
    std::string Animal;       // of the lunar year
    std::string YearGanZhi, MonthGanZhi, DayGanZhi;
    std::optional<TDatedTerm> Term;  // the term that falls on the day, with its moment
    std::vector<std::string> Festivals;
};

TDayFacts DayFactsOf(int Year, int Month, int Day);
