// SkyTable: the instants of the solar terms and of the new and full moons,
// to the second, for the years the lunar calendar covers and a year beyond
// each end. The table is generated from a modern theory of the Sun and the
// Moon (ephemeris/Sky.h) and checked in like time-zone data
// (SkyTableData.cpp); the library reads it and computes nothing of the sky.
//
// Instants are seconds of universal time from 0:00 UT of standard day 0, so
// a region's civil day of an instant is the floor of (instant + its offset
// from UTC) / 86400: the calendar's is China Standard Time, UTC+8.
//
// Each series of instants is stored as small offsets from a mean model: per
// column (a term of the year, or new and full moon) a straight line between
// knots some rows apart; the offsets take 16 bits, or 17 where the moon's
// periodic terms need them.
//
//   TermNumberOf(2024, 17) = 24 * 2024 + 17   (秋分 2024, index 17 from 小寒)
//   TableTermInstant(TermNumberOf(2024, 17), s) -> true, s = 63862692215 (12:43:35 UT)
//   LocalDayOf(s, kChinaUtcOffset) -> 739151 (22 September 2024)
//   LocalSecondOfDay(s, kChinaUtcOffset) -> 74615 (20:43:35)
//   TablePhaseInstant(2 * 1547, s) -> true (the new moon of 29 January 2025)
#pragma once

#include <cstdint>

namespace cal {

inline constexpr std::int64_t kSecondsPerDay = 86400;
// The calendar's time: China Standard Time.
inline constexpr int kChinaUtcOffset = 8 * 3600;

// The years whose new-moon scan (LunarDayOf) reads the table: the lunar
// table's -849..2100 and one each side. The terms are held for the series
// years (year 0 for 1 BC) of the same span.
inline constexpr int FirstSkyTableYear = -850, LastSkyTableYear = 2101;

// A series of instants numbered from First: row (Number - First) / Period,
// column (Number - First) % Period.
struct TInstantSeries {
    std::int64_t First;
    std::int32_t Count;
    std::int32_t Period;
    std::int32_t KnotShift;      // a knot every 1 << KnotShift rows
    const std::int64_t* Knots;   // per knot row, Period instants
    const std::uint16_t* Low;    // the offsets from the knots' line, low 16 bits
    const std::uint8_t* High;    // bit 16 of each offset (two's complement of 17 bits), or none

    bool Holds(std::int64_t Number) const { return Number >= First && Number - First < Count; }

    // The instant of a number the series holds.
    std::int64_t At(std::int64_t Number) const {
        const std::int64_t i = Number - First;
        const std::int64_t row = i / Period, column = i % Period;
        const std::int64_t* knot = Knots + (row >> KnotShift) * Period + column;
        const std::int64_t step = row & ((std::int64_t{1} << KnotShift) - 1);
        const std::int64_t mean = knot[0] + (((knot[Period] - knot[0]) * step) >> KnotShift);
        const std::int64_t offset = High ? std::int64_t{Low[i]} - ((High[i >> 3] >> (i & 7) & 1) << 16)
                                         : std::int64_t{static_cast<std::int16_t>(Low[i])};
        return mean + offset;
    }
};

// The generated series (SkyTableData.cpp): terms numbered 24 * year + index
// (index 0 = 小寒 at 285 degrees .. 23 = 冬至), phases 2 * lunation (new
// moon) and 2 * lunation + 1 (the full moon after it); lunation 0 is the new
// moon of 31 December 1899.
extern const TInstantSeries TermInstantSeries;
extern const TInstantSeries PhaseInstantSeries;

constexpr std::int64_t TermNumberOf(int SeriesYear, int Index) { return 24 * std::int64_t{SeriesYear} + Index; }

inline bool TableTermInstant(std::int64_t Term, std::int64_t& Seconds) {
    if (!TermInstantSeries.Holds(Term)) return false;
    Seconds = TermInstantSeries.At(Term);
    return true;
}

inline bool TablePhaseInstant(std::int64_t Phase, std::int64_t& Seconds) {
    if (!PhaseInstantSeries.Holds(Phase)) return false;
    Seconds = PhaseInstantSeries.At(Phase);
    return true;
}

// Floor division by a day: the standard day number of an instant's civil day,
// and the second of that day.
constexpr std::int64_t LocalDayOf(std::int64_t Seconds, int UtcOffset) {
    const std::int64_t local = Seconds + UtcOffset;
    return local >= 0 ? local / kSecondsPerDay : -((-local + kSecondsPerDay - 1) / kSecondsPerDay);
}
constexpr std::int64_t LocalSecondOfDay(std::int64_t Seconds, int UtcOffset) {
    return Seconds + UtcOffset - LocalDayOf(Seconds, UtcOffset) * kSecondsPerDay;
}

}  // namespace cal
