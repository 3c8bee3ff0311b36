/*
 * Runs the library's calendar functions and their literal counterparts on the same inputs and
 * tallies where they differ. The parallel comparisons hand OnAllCores an item count and a check;
 * each worker thread fills a Checker of its own, and the tallies are added once the threads are
 * joined. A check sets where before it compares, since a recorded mismatch is labelled with it.
 * CompareDays, CompareYears and CompareSkyTable call PrepareSkyInstants before any worker starts.
 * CheckLunarCalendar stays on one thread, because it holds each day against the one before.
 */
#include "tests/oracle/Comparison.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "calendar/CnCalendar.h"
#include "calendar/ContinuousDays.h"
#include "calendar/SkyTable.h"
#include "ephemeris/Sky.h"
#include "tests/oracle/SkyInstants.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace {

// Limits the descriptions kept, not the count: Mismatches goes on rising after the list is full.
constexpr std::size_t kReported = 5;

struct Checker {
    TComparison result;
    std::string where;

    // Counts each failed comparison, not each failed item, so one day can add several mismatches
    // and Mismatches can exceed Compared.
    template <typename T>
    void Same(const char* what, const T& fast, const T& literal) {
        if (fast == literal) return;
        ++result.Mismatches;
        if (result.First.size() < kReported) {
            std::ostringstream os;
            os << where << ' ' << what << ": fast " << fast << ", literal " << literal;
            result.First.push_back(os.str());
        }
    }
    // Comparing the bit patterns tells +0.0 from -0.0 and lets identical NaNs agree, which ==
    // would not. A report therefore shows the patterns as integers.
    void SameBits(const char* what, double fast, double literal) {
        Same(what, std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(literal));
    }
    // The narrowed values are compared by their bits, then the full values with ==, which catches
    // a difference lost in the narrowing. The second check reports only 0 against 1.
    void SameBits(const char* what, long double fast, long double literal) {
        SameBits(what, static_cast<double>(fast), static_cast<double>(literal));
        Same(what, fast == literal, true);
    }
};

// Splits [0, count) into one slice per core and adds up what each finds.
TComparison OnAllCores(long count, const std::function<void(long, Checker&)>& check) {
    // hardware_concurrency may return 0 when the number is unknown; at least one worker must run
    // or nothing would be compared.
    const long workers = std::max(1u, std::thread::hardware_concurrency());
    // Sized before the threads start, so no element moves while a worker writes to it; each worker
    // touches only its own, and no lock is needed.
    std::vector<Checker> checkers(workers);
    std::vector<std::thread> threads;
    for (long w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            // The slices are interleaved: with 4 workers, worker 1 takes items 1, 5, 9 and so on.
            // Neighbouring items thus go to different workers.
            for (long i = w; i < count; i += workers) {
                ++checkers[w].result.Compared;
                check(i, checkers[w]);
            }
        });
    for (auto& t : threads) t.join();
    TComparison total;
    // Merging goes by worker, so the descriptions kept are not necessarily those of the lowest
    // items.
    for (auto& c : checkers) total.Add(c.result);
    return total;
}

struct Ymd {
    int y, m, d;
};

// The step counts real days across the whole run and does not restart with a year. The gap test
// comes before n++, so the dropped days of 1582 use up no count.
std::vector<Ymd> DaysOf(int firstYear, int lastYear, int step) {
    std::vector<Ymd> days;
    long n = 0;
    for (int y = firstYear; y <= lastYear; ++y) {
        // The civil numbering goes from -1 straight to 1.
        if (y == 0) continue;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthDayCount(y, m); ++d)
                if (CalendarKindOf(y, m, d) != TCalendarKind::Gap && n++ % step == 0) days.push_back({y, m, d});
    }
    return days;
}

std::string Joined(const std::vector<std::string>& Names) {
    std::string s;
    for (const std::string& n : Names) s += n + " ";
    return s;
}

}  // namespace

void TComparison::Add(const TComparison& other) {
    Compared += other.Compared;
    Mismatches += other.Mismatches;
    for (const auto& s : other.First)
        if (First.size() < kReported) First.push_back(s);
}

TComparison CompareDays(int firstYear, int lastYear, int step) {
    // Must stay ahead of OnAllCores, whose workers call the literal forms that use these instants.
    literal::PrepareSkyInstants(firstYear, lastYear);
    const std::vector<Ymd> days = DaysOf(firstYear, lastYear, step);
    return OnAllCores(static_cast<long>(days.size()), [&](long i, Checker& c) {
        const auto [y, m, d] = days[i];
        c.where = std::to_string(y) + '-' + std::to_string(m) + '-' + std::to_string(d);
        c.Same("DayOfYearOf", DayOfYearOf(y, m, d), literal::DayOfYearOf(y, m, d));
        c.Same("CalendarDayNumber", CalendarDayNumber(y, m, d), literal::CalendarDayNumber(y, m, d));
        c.Same("ContinuousDayNumber", ContinuousDayNumber(y, m, d), literal::ContinuousDayNumber(y, m, d));
        c.Same("StandardDayNumber", StandardDayNumber(y, m, d), literal::StandardDayNumber(y, m, d));
        c.Same("JieQiOfDay", JieQiOfDay(y, m, d), literal::JieQiOfDay(y, m, d));
        c.Same("DayGanZhiOf", DayGanZhiOf(y, m, d), literal::DayGanZhiOf(y, m, d));
        c.Same("YearGanZhiOf", YearGanZhiOf(y, m, d), literal::YearGanZhiOf(y, m, d));
        c.Same("MonthGanZhiOf", MonthGanZhiOf(y, m, d), literal::MonthGanZhiOf(y, m, d));
        c.Same("Xiu28Of", Xiu28Of(y, m, d), literal::Xiu28Of(y, m, d));
        c.Same("DayJianOf", DayJianOf(y, m, d), literal::DayJianOf(y, m, d));
        // SolarMonthOf overwrites the year and month it is given, so each form gets its own copies
        // and y and m stay intact for the calls below.
        int fy = y, fm = m, ly = y, lm = m;
        SolarMonthOf(fy, fm, d);
        literal::SolarMonthOf(ly, lm, d);
        c.Same("SolarMonthOf", fy * 100 + fm, ly * 100 + lm);

        double fastMoment = 0, literalMoment = 0;
        // Both calls write their moments while the arguments are evaluated; the moments are
        // compared in the next statement, when both are set.
        c.SameBits("LunarDayOf", LunarDayOf(y, m, d, fastMoment), literal::LunarDayOf(y, m, d, literalMoment));
        c.SameBits("LunarDayOf moment", fastMoment, literalMoment);
        c.SameBits("LunarMonthOf", LunarMonthOf(y, m, d), literal::LunarMonthOf(y, m, d));
        // The same starting values on both sides let two refusals that write nothing agree, while
        // an output written by only one form shows up.
        int a[4] = {-9, -9, -9, -9}, b[4] = {-9, -9, -9, -9};
        bool al = false, bl = false;
        const bool fastOk = LunarDateOf(y, m, d, a[0], a[1], a[2], al);
        const bool literalOk = literal::LunarDateOf(y, m, d, b[0], b[1], b[2], bl);
        c.Same("LunarDateOf result", fastOk, literalOk);
        // Packs the date into one number: 2024, month 2, day 10, not leap gives 20240210 * 2 =
        // 40480420, and the leap month would give 40480421.
        c.Same("LunarDateOf", ((a[0] * 100 + a[1]) * 100 + a[2]) * 2 + al, ((b[0] * 100 + b[1]) * 100 + b[2]) * 2 + bl);
        // LunarDateOf's month, day and leap flag are LunarMonthDayOf's.
        a[1] = a[2] = -9;
        // Clears what LunarDateOf left, so that an output LunarMonthDayOf fails to write cannot
        // pass on the old value.
        al = false;
        const bool fastMd = LunarMonthDayOf(y, m, d, a[1], a[2], al);
        c.Same("LunarMonthDayOf", (fastMd * 10000 + a[1] * 100 + a[2]) * 2 + al,
               (literalOk * 10000 + b[1] * 100 + b[2]) * 2 + bl);
        c.Same("FestivalsOf", Joined(FestivalsOf(y, m, d)), Joined(literal::FestivalsOf(y, m, d)));
    });
}

TComparison CompareDayNumbers(int first, int last) {
    // Both ends are included. Widening before the subtraction keeps a long range from overflowing
    // int where long is wider.
    return OnAllCores(static_cast<long>(last) - first + 1, [&](long i, Checker& c) {
        const int n = first + static_cast<int>(i);
        int a[3] = {-9, -9, -9}, b[3] = {-9, -9, -9};
        const bool fastOk = DateOfStandardDayNumber(n, a[0], a[1], a[2]);
        const bool literalOk = literal::DateOfStandardDayNumber(n, b[0], b[1], b[2]);
        c.where = std::to_string(n);
        // The result flag sits above the year: success with 2024-3-5 packs to 1020240305, and a
        // refusal that leaves the -9s packs to -90909.
        c.Same("DateOfStandardDayNumber", (fastOk * 100000LL + a[0]) * 10000 + a[1] * 100 + a[2],
               (literalOk * 100000LL + b[0]) * 10000 + b[1] * 100 + b[2]);
    });
}

TComparison CheckLunarCalendar(int firstYear, int lastYear) {
    Checker c;
    const auto text = [](int y, int m, int d, bool leap) {
        return std::to_string(y) + '/' + (leap ? "L" : "") + std::to_string(m) + '/' + std::to_string(d);
    };
    std::unordered_set<std::int64_t> named;  // the lunar dates given so far
    long daysOfTheYears = 0;                 // days whose lunar year is one of the years
    bool before = false;
    int py = 0, pm = 0, pd = 0;
    bool pl = false;
    for (int y = firstYear, m = 1, d = 1; y <= lastYear; NextDayOf(y, m, d)) {
        ++c.result.Compared;
        c.where = std::to_string(y) + '-' + std::to_string(m) + '-' + std::to_string(d);
        int ly, lm, ld;
        bool leap;
        if (!LunarDateOf(y, m, d, ly, lm, ld, leap)) {
            c.Same("a lunar date", false, true);
            // Breaks the chain, so the next dated day is not held against a label from before the
            // hole.
            before = false;
            continue;
        }
        const std::string now = text(ly, lm, ld, leap);
        if (before) {
            if (ld != 1) {
                // Only the day may advance inside a lunation; a change of year, month or leap flag
                // alters the text and is reported.
                c.Same("the day after", now, text(py, pm, pd + 1, pl));
            } else {
                // A new lunation: the next month of the year, the leap month
                // after the ordinary month of its number, or the next year's first.
                const bool toLeap = !pl && LeapMonthOf(py) == pm;
                // With leap month 4 the order is 4, L4, 5: pl stops a second leap month. A leap
                // month 12 stays in the year, and the year advances after it.
                const int ny = toLeap || pm < 12 ? py : NextYear(py);
                const int nm = toLeap ? pm : pm < 12 ? pm + 1 : 1;
                c.Same("the next month", now, text(ny, nm, 1, toLeap));
                // Here pd is the last day of the month just ended. The month still open when the
                // walk stops is not checked.
                c.Same("a month of 29 or 30 days", pd == 29 || pd == 30, true);
            }
        }
        int ry = 0, rm = 0, rd = 0;
        const bool back = DateOfLunarDate(ly, lm, ld, leap, ry, rm, rd);
        c.Same("DateOfLunarDate(LunarDateOf(d))", std::to_string(back) + ' ' + std::to_string(ry) + '-' +
                                                      std::to_string(rm) + '-' + std::to_string(rd),
               "1 " + c.where);
        // Each part has its own range (month below 16, leap below 2, day below 32), so different
        // dates cannot share a key.
        const std::int64_t key = ((std::int64_t{ly} * 16 + lm) * 2 + leap) * 32 + ld;
        c.Same("a lunar date of one day", named.insert(key).second, true);
        // Days at the start of firstYear that still belong to the lunar year before are left out.
        daysOfTheYears += ly >= firstYear && ly <= lastYear;
        before = true;
        py = ly, pm = lm, pd = ld, pl = leap;
    }
    // Every lunar date of the years: refused, or the day that has it.
    long found = 0;
    for (int ly = firstYear; ly <= lastYear; ++ly)
        for (int lm = 1; lm <= 12; ++lm)
            for (const bool leap : {false, true})
                for (int ld = 1; ld <= 30; ++ld) {
                    // Refused dates count too: 12 months, leap or not, of 30 days make 720 queries
                    // a lunar year.
                    ++c.result.Compared;
                    int y, m, d;
                    // A refusal is no mismatch here; one that is wrong makes found fall short in
                    // the final count.
                    if (!DateOfLunarDate(ly, lm, ld, leap, y, m, d)) continue;
                    c.where = text(ly, lm, ld, leap);
                    int gy, gm, gd;
                    bool gl;
                    const bool has = LunarDateOf(y, m, d, gy, gm, gd, gl);
                    c.Same("LunarDateOf(DateOfLunarDate(l))", has ? text(gy, gm, gd, gl) : "none", c.where);
                    // Lunar dates whose day falls outside the civil years walked are left out,
                    // since the first pass could not have counted them.
                    found += y >= firstYear && y <= lastYear;
                }
    c.where = "the years";
    c.Same("lunar dates of the years with a day, days of those lunar dates", found, daysOfTheYears);
    return c.result;
}

TComparison CompareYears(int firstYear, int lastYear) {
    literal::PrepareSkyInstants(firstYear, lastYear);
    return OnAllCores(lastYear - firstYear + 1, [&](long i, Checker& c) {
        const int y = firstYear + static_cast<int>(i);
        c.where = std::to_string(y);
        int a[3] = {-9, -9, -9}, b[3] = {-9, -9, -9};
        const bool fastOk = DateOfLunarDate(y, 1, 1, false, a[0], a[1], a[2]);
        const bool literalOk = literal::DateOfLunarDate(y, 1, 1, false, b[0], b[1], b[2]);
        c.Same("DateOfLunarDate", (fastOk * 100000LL + a[0]) * 10000 + a[1] * 100 + a[2],
               (literalOk * 100000LL + b[0]) * 10000 + b[1] * 100 + b[2]);
        // Runs past the 24 terms of a year because callers do too: the literal SolarMonthOf asks
        // for number 25.
        for (int n = 0; n <= 26; ++n) c.SameBits("JieQiDayOfYear", JieQiDayOfYear(y, n), literal::JieQiDayOfYear(y, n));
        for (int k = 0; k < 24; ++k) {
            int f[4] = {}, l[4] = {};
            JieQiMoment(y, k, f[0], f[1], f[2], f[3]);
            literal::JieQiMoment(y, k, l[0], l[1], l[2], l[3]);
            c.Same("JieQiMoment", ((f[0] * 100LL + f[1]) * 100 + f[2]) * 100 + f[3],
                   ((l[0] * 100LL + l[1]) * 100 + l[2]) * 100 + l[3]);
        }
    });
}

namespace {

void SameInstant(Checker& c, const char* what, std::int64_t number, bool tabled, std::int64_t table, bool held,
                 std::int64_t theory) {
    c.where = std::string(what) + ' ' + std::to_string(number);
    c.Same("held", tabled, held);
    // Seconds are compared only when both sides have the instant; otherwise one would still be its
    // initial 0.
    if (tabled && held) c.Same("seconds", table, theory);
}

}  // namespace

TComparison CompareSkyTable(int firstYear, int lastYear) {
    literal::PrepareSkyInstants(firstYear, lastYear);
    // The series years include a year 0, so civil -1 becomes 0 and positive years keep their
    // number.
    const int firstSeries = firstYear > 0 ? firstYear : firstYear + 1;
    const int lastSeries = lastYear > 0 ? lastYear : lastYear + 1;
    const std::int64_t firstTerm = cal::TermNumberOf(firstSeries, 0), terms = 24 * std::int64_t{lastSeries - firstSeries + 1};
    // Phases number two to a lunation. The scan in LunarDayOf for lunation K starts at phase 2 *
    // (K - 1) and ends at 2 * K + 26, which lies below the exclusive end 2 * (K + 14).
    const std::int64_t firstPhase = 2 * (literal::ScanLunationOf(firstYear) - 1);
    const std::int64_t phases = 2 * (literal::ScanLunationOf(lastYear) + 14) - firstPhase;
    return OnAllCores(static_cast<long>(terms + phases), [&](long i, Checker& c) {
        std::int64_t table = 0, theory = 0;
        if (i < terms) {
            const std::int64_t n = firstTerm + i;
            const bool tabled = cal::TableTermInstant(n, table);
            const bool held = literal::TheoryTermInstant(n, theory);
            SameInstant(c, "term", n, tabled, table, held, theory);
        } else {
            const std::int64_t n = firstPhase + (i - terms);
            const bool tabled = cal::TablePhaseInstant(n, table);
            const bool held = literal::TheoryPhaseInstant(n, theory);
            SameInstant(c, "phase", n, tabled, table, held, theory);
        }
    });
}

TComparison CompareSkyTableSample(int stride) {
    TComparison total;
    for (const bool phases : {false, true}) {
        const literal::TSkySpan span = phases ? literal::PhaseSpan() : literal::TermSpan();
        // Rounds up so that the last partial stride is sampled: a span of 10 with stride 3 gives 4
        // instants, at offsets 0, 3, 6 and 9. The stride must be positive.
        const std::int64_t count = (span.End - span.First + stride - 1) / stride;
        double (*theory)(std::int64_t) = phases ? sky::PhaseInstant : sky::TermInstant;
        const std::vector<double> values =
            sky::ComputeInParallel(0, count, [&](std::int64_t i) { return theory(span.First + i * stride); });
        total.Add(OnAllCores(static_cast<long>(count), [&](long i, Checker& c) {
            const std::int64_t n = span.First + i * stride;
            std::int64_t table = 0;
            const bool tabled = phases ? cal::TablePhaseInstant(n, table) : cal::TableTermInstant(n, table);
            // Passing true for held demands that the table has each sampled instant of its span.
            SameInstant(c, phases ? "phase" : "term", n, tabled, table, true, sky::RoundedSecond(values[i]));
        }));
    }
    return total;
}
