// LeapMonthTable: the extent of the leap-month table (internal to the library).
#pragma once

#include <array>

#include "calendar/LunarDate.h"
inline constexpr int LeapMonthDigitCount = LastLunarYear - FirstLunarYear + 1;  // 2950, year 0 included

extern const std::array<int, LeapMonthDigitCount> LeapMonthCounts;
