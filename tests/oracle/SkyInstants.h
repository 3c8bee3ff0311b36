// SkyInstants: the instants of the solar terms and the moon's phases straight
// from the theory (ephemeris/Sky.h), to the second as the calendar's table
// holds them, for the straightforward forms. The span is the table's by its
// definition: the terms of the series years -850..2101 and the phases of the
// new-moon scans of the civil years -850..2101.
//
// The theory takes milliseconds an instant, so the instants are computed once
// per process: Prepare computes those of a range of years in parallel
// processes (before the comparisons start their threads); one asked for later
// and not prepared is computed on the spot, one at a time.
//
//   PrepareSkyInstants(2024, 2025);
//   TheoryTermInstant(24 * 2024 + 17, s) -> true, s = the table's instant of 秋分 2024
#pragma once

#include <cstdint>

namespace literal {

void PrepareSkyInstants(int FirstYear, int LastYear);

// False outside the span.
bool TheoryTermInstant(std::int64_t Term, std::int64_t& Seconds);
bool TheoryPhaseInstant(std::int64_t Phase, std::int64_t& Seconds);

// The span: the first and one past the last number.
struct TSkySpan {
    std::int64_t First, End;
};
TSkySpan TermSpan();
TSkySpan PhaseSpan();

// The lunation that opens the civil year's new-moon scan (lunation 0: 31 December 1899).
std::int64_t ScanLunationOf(int Year);

}  // namespace literal
