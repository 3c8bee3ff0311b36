// DayTexts: a day's facts (DayFacts.h) in words, for the month calendar's
// cells, its tooltip and screen reader, and the command line.
//
// CellTextOf: the short text under a day number, in the names' cell forms
// (Names.h). The day's solar term if one falls on it; in the Gan-Zhi mode
// then the day's Gan-Zhi; else a festival's short name (中秋, 端午, 除夕, ...),
// else on the first day of a lunar month the month's name, else the lunar
// day's name; nothing for a day without a lunar date and without a term
// (after 2100, and the days of 1582 that never were). Kind tells a view which
// colour the text takes.
//   CellTextOf(DayFactsOf({2024, 2, 10}, Cell), Lunar) -> "春節" (Festival)
//   CellTextOf(DayFactsOf({2024, 2, 4}, Cell), Lunar)  -> "立春" (Term)
//   CellTextOf(DayFactsOf({2024, 3, 10}, Cell), Lunar) -> "二月" (Lunar)
//   CellTextOf(DayFactsOf({2025, 10, 6}, Cell), Lunar, NamesOf(TLanguage::English)) -> "Mid-Aut."
//
// DayDescriptionLines: the day in full, one fact a line, in the names'
// language (the Traditional words without one): the date and its weekday; the lunar date (year Gan-Zhi and animal, month, day); the day's
// Gan-Zhi; the solar term and its time (UTC+8), if one falls on the day; the
// new (朔) or full (望) moon and its time, if one falls on it; the festivals;
// the day's place in the schedule of days off; the user's own days, by the
// names the user gave them. Lines that do not apply are left out. A day that
// never was says so.
//   DayDescriptionLines(2025, 10, 6) -> {"2025年10月6日 星期一", "農曆乙巳(蛇)年八月十五",
//                                        "戊申日", "中秋節"}
//   DayDescription(2020, 12, 7, "，") -> "2020年12月7日 星期一，農曆庚子(鼠)年十月廿三，
//                                        甲申日，大雪 00:10"
//   DayDescriptionLines(1582, 10, 10) -> {"1582年10月10日", "這一天不存在：1582年改曆，10月4日之後是10月15日"}
//
// DayCellText is the older form of the cell's text, without festivals, which
// the command line's month grid builds on.
//   DayCellText(2024, 2, 10) -> "正月"   DayCellText(2024, 2, 4) -> "立春"
#pragma once

#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/Names.h"

enum class TCellMode { Lunar, GanZhi };
enum class TCellTextKind { None, Term, Festival, Lunar, GanZhi };

struct TCellText {
    const std::string* Text;  // into the name tables: lives as long as the program
    TCellTextKind Kind;
};

TCellText CellTextOf(const TDayFacts& Facts, TCellMode Mode, const TNames& Names = NamesOf());

std::vector<std::string> DayDescriptionLines(const TDayFacts& Facts, const TNames& Names = NamesOf());
std::string DayDescription(const TDayFacts& Facts, const TNames& Names, const std::string& Separator = "\n");
