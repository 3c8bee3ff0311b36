// DayOccurrences: the civil days a user's day falls on, by the anniversary
// rules (RFC 7529's SKIP=BACKWARD):
// - lunar day 30 in a month that has only 29 days falls on the 29th;
// - a leap-month day falls in the ordinary month of the same number in
//   years without that leap month (and on its 29th when that month is short);
// - an ordinary-month day always stays in the ordinary month, also in years
//   that have a leap month of that number;
// - 29 February falls on 28 February in common years.
// Dates are as the calendar names them (Julian before 1582-10-15). A lunar day
// occurs in the lunar table's years (-849..2100) only, a Gregorian one in the
// Gregorian years 1..9999. A day (TUserDay) does not occur before its First.
//
//   LunarOccurrence({Lunar, 2, 1, true}, 2023)  -> 2023-03-22 (閏二月初一)
//   LunarOccurrence({Lunar, 2, 1, true}, 2024)  -> 2024-03-10 (二月初一: 2024 has no 閏二月)
//   LunarOccurrence({Lunar, 3, 30}, 2023)       -> 2023-05-18 (三月廿九: 2023's 三月 has 29 days)
//   OccurrencesInYear({Lunar, 12, 30}, 2025)    -> {2025-01-28} (lunar year 2024's 除夕)
//   OccurrencesInYear({Gregorian, 2, 29}, 2025) -> {2025-02-28}
//   NextOccurrence({Lunar, 8, 15}, {2025, 10, 7}) -> 2026-09-25
//   FirstOccurrenceFrom({Lunar, 8, 15}, 2025)   -> 2025-10-06
//   CivilDateOfGregorian(1582, 10, 1)           -> 1582-09-21 (Julian)
#pragma once

#include <optional>
#include <vector>

#include "calendar/CivilDate.h"
#include "days/UserDay.h"

// The day a Gregorian date of the years 1..9999 names, as the calendar names
// it (Julian before the reform); none for a date no Gregorian year has.
std::optional<TCivilDate> CivilDateOfGregorian(int Year, int Month, int Day);

// A lunar rule's day in a lunar year of the table; none outside it.
std::optional<TCivilDate> LunarOccurrence(const TDayRule& Rule, int LunarYear);

// The rule's days whose date lies in the civil year, in date order: mostly
// one; none or two for a lunar day late in the twelfth month, whose civil
// year shifts with the new year.
std::vector<TCivilDate> OccurrencesInYear(const TDayRule& Rule, int Year);
std::vector<TCivilDate> OccurrencesInYear(const TUserDay& Day, int Year);

// The first of the rule's days on or after From; none past the table.
std::optional<TCivilDate> NextOccurrence(const TDayRule& Rule, const TCivilDate& From);
std::optional<TCivilDate> NextOccurrence(const TUserDay& Day, const TCivilDate& From);

// The first day on or after 1 January of Year: a new day's First, so that
// the day occurs from the year it is entered in.
std::optional<TCivilDate> FirstOccurrenceFrom(const TDayRule& Rule, int Year);
