// CivilDate: a day of the historical civil calendar as one value, and the
// years around a year in a count without year 0.
//
// The calendar is Julian up to 4 October 1582 and Gregorian from 15 October
// 1582; the ten days between never were. Every view names a day by this
// calendar, so a day before the reform has its Julian name everywhere.
//
//   IsCivilDate({900, 2, 29})          -> true (a Julian leap year)
//   IsCivilDate({1582, 10, 10})        -> false (the reform skipped it)
//   NextYear(-1) -> 1                  PreviousYear(1) -> -1
//   NextDay({1582, 10, 4})             -> {1582, 10, 15}
//   CivilDateOf(730120) -> {2000, 1, 1}     CivilDateOf(36500) -> {100, 12, 8}
//   DayNumberOf({2000, 1, 1}) -> 730120
//   DaysAfter({1582, 10, 4}, 1) -> {1582, 10, 15}     DaysAfter({2025, 3, 1}, -1) -> {2025, 2, 28}
//   IsoDateText({2025, 10, 6}) -> "2025-10-06"       IsoDateText({-221, 1, 2}) -> "-0221-01-02"
#pragma once

#include <compare>
#include <cstdint>
#include <string>

struct TCivilDate {
    int Year = 0, Month = 0, Day = 0;

    friend auto operator<=>(const TCivilDate&, const TCivilDate&) = default;
};

// The years next to Year; year -1 is the year before year 1. They wrap at the
// ends of int, as the library's 32-bit arithmetic does.
constexpr int NextYear(int Year) {
    return Year == -1 ? 1 : static_cast<int>(static_cast<std::uint32_t>(Year) + 1u);
}
constexpr int PreviousYear(int Year) {
    return Year == 1 ? -1 : static_cast<int>(static_cast<std::uint32_t>(Year) - 1u);
}

// Whether the day exists in the civil calendar: a month 1..12, a day of it, and
// not one of 5..14 October 1582. Any year is accepted.
bool IsCivilDate(const TCivilDate& Date);

// The standard day number of a day, and the day of a number, exactly (the
// count runs unbroken across the reform: 4 October 1582 is 577735 and
// 15 October 577736; 1 January of year 1, Julian, is -1). A number before year
// 1 has no day here: CivilDateOf gives {0, 0, 0}.
int DayNumberOf(const TCivilDate& Date);
TCivilDate CivilDateOf(int DayNumber);

TCivilDate NextDay(TCivilDate Date);
// The day Days after Date (before it when Days is negative), through the day
// count; {0, 0, 0} before year 1 and past the count's end.
TCivilDate DaysAfter(const TCivilDate& Date, int Days);

// The date as YYYY-MM-DD, a year before year 1 with its minus sign.
std::string IsoDateText(const TCivilDate& Date);
