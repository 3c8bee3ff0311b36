// Lunations: the months of the lunar calendar as lunations, each with one
// label (internal to the library).
//
// A lunation runs from a new-moon day to the day before the next; its number
// counts the new moons from that of 31 December 1899 (lunation 0), as the
// table of the sky numbers them. A lunation carries one lunar year, one month
// and one leap flag from its first day to its last. The lunations of lunar
// year Y follow one another from FirstLunationOf(Y): 12 months, or 13 when
// the year has a leap month (LeapMonthOf), which follows the ordinary month
// of its number. So the months of a year are always in order, and lunar year
// Y + 1 begins where Y ends.
//
//   LunationStartingOn(730155) -> 1238 (5 February 2000, a new-moon day)
//   FirstLunationOf(2000) -> 1238      FirstLunationOf(2001) -> 1250 (2000 has 12 months)
//   LunationLabelOf(1238) -> {2000, 1, ordinary}
//   LunationLabelOf(FirstLunationOf(2023) + 2) -> {2023, 2, leap} (閏二月, 22 March 2023)
#pragma once

#include <cstdint>

namespace cal {

inline constexpr std::int64_t kLunationZeroDay = 693595;  // 31 December 1899, a standard day number
inline constexpr long double kMeanLunation = 29.530588853L;
// The first month of lunar year 2000 (5 February 2000): the count's anchor.
inline constexpr std::int64_t kFirstLunationOf2000 = 1238;

// The lunation that begins on a new-moon day. A new moon falls within a day
// or so of its mean place, so the nearest whole count of mean lunations is it.
std::int64_t LunationStartingOn(std::int64_t DayNumber);

// The first lunation of a lunar year (of -849..2101; before the table the
// count runs on as if no year had a leap month).
std::int64_t FirstLunationOf(int LunarYear);

struct TLunationLabel {
    int Year, Month;
    bool IsLeap;
};

// The label of a lunation; false outside the lunar years -849..2100.
bool LunationLabelOf(std::int64_t Lunation, TLunationLabel& Label);

}  // namespace cal
