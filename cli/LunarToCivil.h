// LunarToCivil: the civil date of a lunar date, as the calendar library's
// LunarDateOf assigns lunar dates to days.
//
// The library's DateOfLunarDate answers first. Its bisection finds nothing for
// some lunar dates of the early centuries (about two thousand days of the years
// 1..1659, and every day of lunar year 0) because the month numbers of those
// years do not rise steadily; then the lunar year's two civil years are searched
// day by day for the first day with that lunar date. Days are the calendar's:
// a Julian leap day such as 1500-02-29 is one, the ten days of 1582 that
// never were are never an answer.
//
//   CivilDateOfLunar({2023, 2, 1, true}, d)   -> true, 2023-03-22
//   CivilDateOfLunar({1500, 2, 1, false}, d)  -> true, 1500-02-29
//   CivilDateOfLunar({0, 11, 19, false}, d)   -> true, 0001-01-01 (found by the search)
//   CivilDateOfLunar({2023, 3, 30, false}, d) -> false (that month has 29 days)
#pragma once

#include "cli/CliArguments.h"

bool CivilDateOfLunar(const TLunarDate& Lunar, TCivilDate& Date);
