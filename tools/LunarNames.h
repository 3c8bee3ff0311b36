// LunarNames: lunar months and years named as the month calendar names them.
//
//   LunarMonthName(4, true)   -> "閏四月"     LunarMonthName(11, false) -> "十一月"
//   LunarYearName(2024)       -> "甲辰(龍)年"
//   DayCellText(2024, 2, 10)  -> "一月"  (a lunar first day; a solar term would win)
#pragma once

#include <string>

std::string LunarMonthName(int Month, bool IsLeap);
std::string LunarYearName(int LunarYear);

// The short text of a day in the month calendar: the day's solar term if one
// falls on it, else on the first day of a lunar month the month's name, else
// the lunar day's name; empty for a day outside the lunar table's years that
// has no solar term. IsTerm, when given, tells whether the text is a term's.
std::string DayCellText(int Year, int Month, int Day, bool* IsTerm = nullptr);
