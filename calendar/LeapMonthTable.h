// LeapMonthTable: the extent of the leap-month table (internal to the library).
#pragma once

#include <array>

#include "calendar/LunarDate.h"

// The digits: the astronomers' years -849..2100, year 0 (1 BC) among them.
inline constexpr int LeapMonthDigitCount = LastLunarYear - FirstLunarYear + 1;  // 2950
// The lunar years -849..2100: no year 0.
inline constexpr int LeapMonthYearCount = LeapMonthDigitCount - 1;  // 2949

