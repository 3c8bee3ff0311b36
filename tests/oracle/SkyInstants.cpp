/*
 * Holds the theory's instants, rounded to whole seconds, in two arrays that last for the process,
 * one for terms and one for phases. PrepareSkyInstants fills a range of years ahead of time. The
 * two lookups read a slot and compute it on the spot where it is still empty. The slots are
 * atomic, so several threads may look up at once.
 */
#include "tests/oracle/SkyInstants.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

#include "calendar/SkyTable.h"
#include "ephemeris/Sky.h"

namespace literal {

namespace {

// Marks a slot not computed yet. Zero can't serve, as it is a valid second.
constexpr std::int64_t kNone = INT64_MIN;

struct TKept {
    TSkySpan Span;
    double (*Theory)(std::int64_t);
    std::unique_ptr<std::atomic<std::int64_t>[]> Seconds;

    TKept(TSkySpan span, double (*theory)(std::int64_t)) : Span(span), Theory(theory) {
        Seconds = std::make_unique<std::atomic<std::int64_t>[]>(static_cast<std::size_t>(span.End - span.First));
        for (std::int64_t i = 0; i < span.End - span.First; ++i) Seconds[i] = kNone;
    }

    // Computes, in parallel, the numbers of [first, end) not yet kept.
    void Prepare(std::int64_t first, std::int64_t end) {
        first = std::max(first, Span.First);
        end = std::min(end, Span.End);
        while (first < end && Seconds[first - Span.First] != kNone) ++first;
        while (end > first && Seconds[end - 1 - Span.First] != kNone) --end;
        // Only the ends were trimmed: of 10..19 with 10..12 and 15 kept, 13..19 is computed, 15 a
        // second time.
        if (first >= end) return;
        const std::vector<double> values = sky::ComputeInParallel(first, end - first, Theory);
        for (std::int64_t i = first; i < end; ++i) Seconds[i - Span.First] = sky::RoundedSecond(values[i - first]);
    }

    bool Get(std::int64_t number, std::int64_t& seconds) {
        if (number < Span.First || number >= Span.End) return false;
        std::atomic<std::int64_t>& kept = Seconds[number - Span.First];
        std::int64_t value = kept.load(std::memory_order_relaxed);
        if (value == kNone) {
            // libnova keeps caches in static variables: one computation at a time.
            static std::mutex theory;
            // The mutex is shared by terms and phases. Two threads that find the same slot empty
            // compute it in turn and store the same value.
            const std::lock_guard<std::mutex> lock(theory);
            value = sky::RoundedSecond(Theory(number));
            kept.store(value, std::memory_order_relaxed);
        }
        seconds = value;
        return true;
    }
};

TKept& Terms() {
    static TKept kept(TermSpan(), sky::TermInstant);
    return kept;
}

TKept& Phases() {
    static TKept kept(PhaseSpan(), sky::PhaseInstant);
    return kept;
}

}  // namespace

// floor, not truncation, keeps years before 1900 in order: 1899 gives -12.3685 -> -13, 2024 gives
// 1533.694 -> 1533.
std::int64_t ScanLunationOf(int Year) { return static_cast<std::int64_t>(std::floor((Year - 1900) * 12.3685L)); }

TSkySpan TermSpan() {
    return {cal::TermNumberOf(cal::FirstSkyTableYear, 0), cal::TermNumberOf(cal::LastSkyTableYear + 1, 0)};
}

TSkySpan PhaseSpan() {
    // Two phases a lunation, the end exclusive.
    return {2 * (ScanLunationOf(cal::FirstSkyTableYear) - 1), 2 * (ScanLunationOf(cal::LastSkyTableYear) + 14)};
}

void PrepareSkyInstants(int FirstYear, int LastYear) {
    if (LastYear < cal::FirstSkyTableYear || FirstYear > cal::LastSkyTableYear) return;
    FirstYear = std::max(FirstYear, cal::FirstSkyTableYear);
    LastYear = std::min(LastYear, cal::LastSkyTableYear);
    // Terms of the series years and one either side (the year before's 冬至, the next 小寒 and 大寒).
    const int firstSeries = FirstYear > 0 ? FirstYear : FirstYear + 1;
    const int lastSeries = LastYear > 0 ? LastYear : LastYear + 1;
    // The end is exclusive, so + 2 takes in the whole series year after the last; Prepare cuts
    // what lies outside the span.
    Terms().Prepare(cal::TermNumberOf(firstSeries - 1, 0), cal::TermNumberOf(lastSeries + 2, 0));
    // Phases of the scans of the years and the next (a lunar year's new year is searched into it).
    Phases().Prepare(2 * (ScanLunationOf(FirstYear) - 1), 2 * (ScanLunationOf(LastYear + 1) + 14));
}

bool TheoryTermInstant(std::int64_t Term, std::int64_t& Seconds) { return Terms().Get(Term, Seconds); }

bool TheoryPhaseInstant(std::int64_t Phase, std::int64_t& Seconds) { return Phases().Get(Phase, Seconds); }

}  // namespace literal
