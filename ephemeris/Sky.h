// Sky: the instants of the solar terms and of the moon's phases from a modern
// theory, for the generator of the calendar's table and for the tests that
// check the table against the theory.
//
// The Sun is VSOP87 and the Moon ELP2000-82B, both as Debian's libnova
// computes them (referred to the ecliptic and equinox of J2000), carried to
// the ecliptic and equinox of the date by the IAU 2006 precession, with the
// nutation in longitude (libnova's IAU 1980 series), the Sun's annual
// aberration and the Moon's light time. Universal time comes from the
// dynamical time by the Espenak-Meeus polynomials of Delta T, and the Moon's
// by the correction the polynomials' authors give for a lunar theory whose
// tidal acceleration differs from the -26"/cy^2 they assume.
//
// A term is the moment the Sun's apparent longitude reaches its multiple of
// 15 degrees; a new (full) moon the moment the apparent longitudes of Moon and
// Sun are equal (180 degrees apart). Both are found to well under a
// millisecond. Instants are seconds of universal time from 0:00 UT of the day
// whose standard day number is 0 (the calendar's day count: Julian Day
// Number - 1721424.5).
//
//   TermNumberOf(2024, 17) -> the global number of 秋分 2024 (index 17 from 小寒)
//   TermInstant(TermNumberOf(2024, 17)) -> 63863210611.9 (2024-09-22 12:43:32 UT)
//   PhaseInstant(2 * 1547) -> 2025-01-29 12:35:53 UT (the new moon of lunation 1547)
//
// libnova keeps caches in static variables: call it from one thread at a
// time. ComputeInParallel spreads a batch over processes instead.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sky {

inline constexpr double kSdnEpochJd = 1721424.5;  // Julian Day of 0:00 UT of standard day 0

// Delta T = TT - UT in seconds for a year counted on as a real number
// (2000.0 = 0:00 UT of 1 January 2000), by the Espenak-Meeus polynomials.
double DeltaT(double Year);

// The real year of a Julian Day (UT).
double YearOfJd(double Jd);

// The Moon's additional Delta T for ELP2000-82B's tidal acceleration.
double LunarDeltaTCorrection(double Year);

// Apparent geocentric longitudes in degrees 0..360 at a Julian Ephemeris Day.
double SunApparentLongitude(double Jde);
double MoonApparentLongitude(double Jde);

// The global term number of term Index (0 = 小寒 .. 23 = 冬至) of an
// astronomical year (year 0 = 1 BC): 24 * Year + Index. Its longitude is
// 285 + 15 * Index degrees.
constexpr std::int64_t TermNumberOf(int AstronomicalYear, int Index) {
    return 24 * std::int64_t{AstronomicalYear} + Index;
}

// The instant of a term, in UT seconds from the epoch above.
double TermInstant(std::int64_t Term);

// The instant of a phase: Phase = 2 * Lunation (new moon) or 2 * Lunation + 1
// (the full moon after it); lunation 0 is the new moon of 31 December 1899.
double PhaseInstant(std::int64_t Phase);

// An instant to the whole second, as the calendar's table holds it (halves up).
std::int64_t RoundedSecond(double Seconds);

// f(first), f(first + 1), ..., f(first + count - 1), computed in one child
// process per core (libnova is not safe to call from several threads).
std::vector<double> ComputeInParallel(std::int64_t First, std::int64_t Count,
                                      const std::function<double(std::int64_t)>& F);

}  // namespace sky
