// LeapMonthTable: the extent of the leap-month table (internal to the library).
#pragma once

#include <array>

inline constexpr int FirstLunarYear = -849;
inline constexpr int LastLunarYear = 2100;
inline constexpr int LeapMonthDigitCount = LastLunarYear - FirstLunarYear + 1;  // 2950, year 0 included

extern const std::array<int, LeapMonthDigitCount> LeapMonthCounts;
