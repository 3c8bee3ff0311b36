// LunarAnniversary: a birthday or memorial day kept on a lunar date, and the
// civil day it falls on in each lunar year.
//
// Written M-D:NAME, with L or 閏 before M for a leap month. In a lunar year:
// - day 30 in a month that has only 29 days falls on the 29th;
// - a leap-month anniversary falls in the ordinary month of the same number
//   in years without that leap month;
// - an ordinary-month anniversary always stays in the ordinary month.
//
//   ParseAnniversary("L4-10:阿公生日") -> {4, 10, leap, "阿公生日"}
//   ParseAnniversary("13-1:x")         throws "anniversary month 13 is outside 1..12"
//   AnniversaryDate({2, 1, leap}, 2023, d) -> true, 2023-03-22 (閏二月初一)
//   AnniversaryDate({2, 1, leap}, 2024, d) -> true, 2024-03-10 (二月初一: 2024 has no 閏二月)
//   AnniversaryDate({3, 30}, 2023, d)      -> true, 2023-05-18 (三月廿九: 2023's 三月 has 29 days)
#pragma once

#include <string>
#include <string_view>

#include "cli/CliArguments.h"

struct TAnniversary {
    int Month = 1, Day = 1;
    bool IsLeap = false;
    std::string Name;  // as the user wrote it (UTF-8)

    bool operator==(const TAnniversary&) const = default;
};

// Throws ECliInputError for no ":", a month outside 1..12, a day outside 1..30,
// no name, or a name that is no UTF-8 text.
TAnniversary ParseAnniversary(std::string_view Spec);

// "L4-10" for the leap fourth month's tenth day, "8-15" for an ordinary month.
std::string AnniversaryDateKey(const TAnniversary& Anniversary);

// The civil date (as the calendar numbers it) of the anniversary in a lunar
// year of the table; false when that year has no such day.
bool AnniversaryDate(const TAnniversary& Anniversary, int LunarYear, TCivilDate& Date);
