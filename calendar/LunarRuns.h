// LunarRuns: the lunar date of every civil day of -849..2100 as data, read in
// a few steps instead of computed from the new moons and the leap months.
//
// Each civil year's days are cut into runs over which the lunar year, month
// and leap flag hold and the lunar day counts up by one a day: a run for
// each lunation, cut on the year's first day (and at the reform's ten-day
// gap). A run is one 32-bit word:
//
//   bits  0..8   the run's first day of the civil year, 1..366 (DayOfYearOf)
//   bits  9..13  its lunar day, 1..30
//   bits 14..17  its lunar month, 1..12; 0 for days the table leaves to the
//                computation (none in the generated table, but the reader
//                honours it)
//   bit  18      the leap flag
//   bits 19..20  the lunar year: 0 the civil year before, 1 the civil year,
//                2 the next (a lunar year before 256 BC can begin in the
//                autumn before, one of the Xin's 9..23 in the December before)
//
//   LunarRunOf(2023, 81) -> run starting at day 81 (22 March): 閏2月 day 1
//
// The table is generated from the computation itself (ComputedLunarDateOf)
// by `yuelin-lunar-runs generate`; a test holds the two equal on every day.
#pragma once

#include <cstdint>

namespace cal {

inline constexpr int FirstRunYear = -849, LastRunYear = 2100;

// Year FirstRunYear + i has its runs at kLunarRuns[kFirstRunOfYear[i]] up to
// kLunarRuns[kFirstRunOfYear[i + 1]]; year 0 has none.
extern const std::uint16_t kFirstRunOfYear[LastRunYear - FirstRunYear + 2];
extern const std::uint32_t kLunarRuns[];

constexpr int RunStart(std::uint32_t Run) { return static_cast<int>(Run & 0x1ff); }
constexpr int RunDay(std::uint32_t Run) { return static_cast<int>((Run >> 9) & 0x1f); }
constexpr int RunMonth(std::uint32_t Run) { return static_cast<int>((Run >> 14) & 0xf); }
constexpr bool RunIsLeap(std::uint32_t Run) { return (Run >> 18) & 1; }
constexpr int RunYearOffset(std::uint32_t Run) { return static_cast<int>((Run >> 19) & 3) - 1; }  // -1, 0, 1
constexpr std::uint32_t MakeRun(int Start, int Day, int Month, bool IsLeap, int YearOffset) {
    return static_cast<std::uint32_t>(Start) | static_cast<std::uint32_t>(Day) << 9 |
           static_cast<std::uint32_t>(Month) << 14 | std::uint32_t{IsLeap} << 18 |
           static_cast<std::uint32_t>(YearOffset + 1) << 19;
}

}  // namespace cal

// The lunar date as the new moons and the leap-month table give it (the
// label of the day's lunation, Lunations.h), which the runs record:
// LunarDateOf's answer for every argument.
bool ComputedLunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                         bool& IsLeapMonth);
