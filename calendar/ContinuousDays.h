// ContinuousDays: the days of the civil calendar counted without a break,
// for the moon (internal to the library).
//
// From year 1 on this is the standard day number. Before it, the standard
// formula keeps a year 0 the civil calendar does not have and counts some
// days twice or not at all; the unbroken count goes back from 1 January of
// year 1 (-1) day by day, Julian, so that 31 December of year -1 (1 BC) is -2.
// The table of the sky counts its instants in these same days.
//
//   ContinuousDayNumber(1, 1, 1) -> -1       ContinuousDayNumber(-1, 12, 31) -> -2
//   DateOfContinuousDayNumber(-2, d) -> true, d = {-1, 12, 31}
//   MoonScanYear(-1) -> 0 (the astronomers' year of 1 BC)   AstronomersYear(-1) -> 0
#pragma once

#include <cstdint>

#include "calendar/CivilDate.h"

// StandardDayNumber for Year >= 0 (year 0 as its formula gives), else
// CalendarDayNumber - 2.
int ContinuousDayNumber(int Year, int Month, int Day);

// The civil date of a number; false for one beyond int's years.
bool DateOfContinuousDayNumber(std::int64_t Number, TCivilDate& Date);

// The astronomers' year of a civil year: it counts a year 0, so 1 BC (-1) is
// 0. The civil calendar has no year 0; a 0 given is taken as year 1.
constexpr int AstronomersYear(int Year) { return Year >= 1 ? Year : Year + 1; }

// The year whose new moons a date's scan starts from: the astronomers' year,
// which counts a year 0.
constexpr int MoonScanYear(int Year) { return Year < 0 ? Year + 1 : Year; }
