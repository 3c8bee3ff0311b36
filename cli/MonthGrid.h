// MonthGrid: a month as a grid of text for a terminal, Sunday first.
//
// A title line (the year and month, then the lunar year or the two lunar years
// the month spans), the weekday header 日 一 二 三 四 五 六, then two lines per
// week: the day numbers, and under each the day's first festival or else its
// text as the month calendar's cell shows it (CellTextOf). Every cell is
// CellWidth columns wide, enough for the widest text (閏冬月) and more, with
// one blank between cells; each day stands in the
// column of its weekday as the calendar library counts it. The days of the
// calendar reform, 5 to 14 October 1582, never were and are left out. Trailing
// blanks are dropped; lines end with "\n".
//
// In English (the style's names) the words are the cell forms ("15", "8th mo.",
// "Mid-Autumn", "Insects Wake"), the title "February 2024" and the lunar
// years, the header "Sun".."Sat"; cells are EnglishCellWidth wide, and a
// text wider than that takes a second line, broken at its blank.
//
// Today is marked: with colour in reverse video, without colour by brackets
// around its number ("[18]"). With colour, Sunday and Saturday numbers and
// festivals are red, and solar terms green.
//
//   MonthGridText(2024, 2, {})  ->  "              2024年2月  癸卯(兔)年 / 甲辰(龍)年\n"
//                                   "   日       一       二 ...\n"
//                                   "                                        1 ...\n"
//                                   "                                      廿二 ...\n" ...
#pragma once

#include <optional>
#include <string>

#include "calendar/Names.h"
#include "platform/DateTime.h"

inline constexpr int CellWidth = 8;
inline constexpr int GridWidth = 7 * CellWidth + 6;
inline constexpr int EnglishCellWidth = 10;  // 76 columns in all

struct TGridStyle {
    std::optional<TDate> Today;  // the day to mark, if any, as the calendar names it
    bool Colour = false;
    const TNames* Names = &NamesOf();
};

std::string MonthGridText(int Year, int Month, const TGridStyle& Style);
