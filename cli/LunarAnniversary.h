// LunarAnniversary: a birthday or memorial day as the command line writes it:
// a lunar month and day, M-D with L or 閏 before M for a leap month, or a
// Gregorian M-D; for the feed's --anniversary, M-D:NAME. The days it falls on
// are the days library's (days/DayOccurrences.h).
//
//   ParseAnniversary("L4-10:阿公生日") -> {{Lunar, 4, 10, leap}, "阿公生日"}
//   ParseAnniversary("13-1:x")         throws "anniversary month 13 is outside 1..12"
//   ParseDayRule("閏6-1", Lunar)        -> {Lunar, 6, 1, leap}
//   ParseDayRule("2-30", Gregorian)    throws "day 30 is outside 1..29"
//   ParseDayRule("L12-1", Lunar)       throws "no lunar year of 1900..2100 has a leap 12th month"
//   AnniversaryDateKey({{Lunar, 4, 10, leap}, "x"}) -> "L4-10"
#pragma once

#include <string>
#include <string_view>

#include "cli/CliArguments.h"
#include "days/UserDay.h"

struct TAnniversary {
    TDayRule Rule;     // a lunar one
    std::string Name;  // as the user wrote it (UTF-8)

    bool operator==(const TAnniversary&) const = default;
};

// Throws ECliInputError for no ":", a month outside 1..12, a day outside 1..30,
// no name, or a name that is no UTF-8 text.
TAnniversary ParseAnniversary(std::string_view Spec);

// "L4-10" for the leap fourth month's tenth day, "8-15" for an ordinary month.
std::string AnniversaryDateKey(const TAnniversary& Anniversary);

// A day as `days add` takes it: [L|閏]M-D of the lunar calendar, or M-D of the
// Gregorian one. Throws ECliInputError for a word that is none, a month or
// day out of range, or a leap month that no lunar year of 1900..2100 has.
TDayRule ParseDayRule(std::string_view Text, TDayCalendar Calendar);
