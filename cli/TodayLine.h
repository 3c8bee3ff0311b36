// TodayLine: the one line a status bar shows for a day, made from a format
// with placeholders:
//
//   %Y %m %d   the civil year (four digits), month and day (two digits)
//   %L         the lunar month and day: 冬月初八
//   %G %A      the lunar year's Gan-Zhi and animal: 乙巳 蛇 (they turn with the
//              lunar new year, as in the lunar date 乙巳(蛇)年八月十五)
//   %T         the solar term of the day, or nothing
//   %F         the day's festivals joined by a space (in English by ", "), or nothing
//   %H         the day's status in the official schedule ("國慶節 休息日",
//              "補班（國慶節）"), or nothing on an ordinary or uncovered day
//   %%         a percent sign
//
// Any other character after a percent sign, or one at the end, throws
// ECliInputError naming it, whatever the day; so does a format that is not
// UTF-8 text. Lunar texts are empty for a day outside the lunar table (after
// 2100), which `today` refuses before it makes a line.
//
//   TodayLine("%Y-%m-%d %L", DayFactsOf({2025, 10, 6})) -> "2025-10-06 八月十五"
//   TodayLine("%Q", ...)                              throws "unknown placeholder '%Q' in the format ..."
//   DefaultTodayLine(DayFactsOf({2020, 12, 7}))         -> "十月廿三 大雪"
//   DefaultTodayLine(DayFactsOf({2025, 10, 6}))         -> "八月十五 中秋節"
//   DefaultTodayLine(DayFactsOf({2025, 12, 21}))        -> "冬月初二 冬至節"
//   TodayClass(DayFactsOf({2025, 10, 6}))               -> "festival" ("holiday" with its status filled in)
//   DefaultTodayLine(DayFactsOf({2025, 10, 6}), NamesOf(TLanguage::English))
//                                                       -> "15th day of the 8th month, Mid-Autumn Festival"
#pragma once

#include <string>

#include "calendar/DayFacts.h"
#include "calendar/Names.h"

std::string TodayLine(const std::string& Format, const TDayFacts& Facts, const TNames& Names = NamesOf());

// %L, then the term and the festivals when there are any, one space between
// (in English a comma and a space, since its names hold blanks);
// a festival named after the day's term (清明節 on 清明, 冬至節 on 冬至)
// stands for the term.
std::string DefaultTodayLine(const TDayFacts& Facts, const TNames& Names = NamesOf());

// "holiday" on a day off of the official schedule, else "festival" on a
// festival (whether or not a term falls on it too), else "term" on a term
// day, else "plain": for a status bar's style sheet.
std::string TodayClass(const TDayFacts& Facts);
