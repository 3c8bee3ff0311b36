// LunarDate: a day of the lunar calendar as one value.
//
// A lunation, from a new-moon day to the day before the next, is one month
// with one label: its lunar year, month and leap flag hold from its first
// day to its last, and the lunar year changes only on 1/1. A leap month
// follows the ordinary month of its number. The conversions answer for the
// civil days of -849..2100 and their lunar dates, each the other's inverse,
// and nothing else.
//
//   LunarDateOf({2023, 3, 22})                   -> {2023, 2, 1, leap}
//   CivilDateOfLunar({2024, 1, 1, false})        -> {2024, 2, 10}
//   LunarDateOf({1422, 1, 10})                   -> {1421, 12, 17} (閏十二月 is at the end of 1422)
//   LunarDateOf({2101, 1, 1})                    -> nullopt (past the table)
#pragma once

#include <compare>
#include <optional>

#include "calendar/CivilDate.h"

struct TLunarDate {
    int Year = 0, Month = 0, Day = 0;  // Month 1..12, Day 1..30
    bool IsLeap = false;

    friend bool operator==(const TLunarDate&, const TLunarDate&) = default;
};

inline constexpr int FirstLunarYear = -849, LastLunarYear = 2100;

// The lunar date of a civil day; none outside the table or for a day that
// never was (5..14 October 1582).
std::optional<TLunarDate> LunarDateOf(const TCivilDate& Date);
// The civil day of a lunar date; none for a lunar date no day of -849..2100 has.
std::optional<TCivilDate> CivilDateOfLunar(const TLunarDate& Lunar);
