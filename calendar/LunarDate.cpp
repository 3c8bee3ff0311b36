// Civil dates to lunar dates and back: the lunar month by counting lunations
// since a reference day less the leap months so far, the lunar year by finding
// the year's lunar new year.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"
#include "calendar/LeapMonthTable.h"
#include "calendar/LunarRuns.h"
#include "calendar/NewMoonScan.h"

using cal::Floor32;
using cal::RoundHalfEven;
using cal::Wrap32;

namespace {

constexpr int kReferenceDay = -310443;          // StandardDayNumber(-849, 1, 21)
constexpr long double kMeanLunation = 29.530588L;
constexpr int kLateNewYearsBefore = 241;

// The count of lunations runs a little off in some early eras; these years
// take it back to the table's months (net: +1 for 238..240, 9..23 and -255;
// +3 for -721..-256; +4 for -849..-722).
std::int64_t EraAdjustment(int Y) {
    std::int64_t n = 0;
    if (Y <= 240) n += 1;
    if (Y <= 237) n -= 1;
    if (Y < 24) n += 1;
    if (Y < 9) n -= 1;
    if (Y <= -255) n += 1;
    if (Y <= -256) n += 2;
    if (Y <= -722) n += 1;
    return n;
}

// Round(FractionModulo(x, 12) + 1) for a whole x, in integers: x mod 12 + 1 for
// x >= 0; FractionOf's own value below 0. (The floating form's rounding errors
// stay below 1e-8 for any x a date gives, so both round to the same integer.)
int MonthOfCount(std::int64_t x) {
    return static_cast<int>(x >= 0 ? x % 12 + 1 : x + 12 * (x / 12) + 1);
}

// The lunar month of a date whose new-moon scan is at hand.
double LunarMonthOfScan(int Year, int Month, int Day, const TNewMoonScan& scan) {
    // The lunar day kept whole, with its moment added; 0..99 where a moment
    // before year 1 lies far outside 0..1. A moment within 0..1 (or none)
    // changes nothing whole, so the day alone gives it then.
    int d;
    if (scan.MomentKeepsDay()) {
        const int R = scan.LunarDay();
        d = R - 100 * (R >= 0 ? R / 100 : (R - 99) / 100);  // R mod 100, floored
    } else {
        double v = scan.LunarDay();
        const double Moment = scan.Moment();
        if (Moment != -1) v += Moment;
        d = Floor32(v - 100.0L * Floor32(v / 100.0L));
    }
    const std::int64_t days = Wrap32(std::int64_t{StandardDayNumber(Year, Month, Day)} - kReferenceDay);
    std::int64_t n = RoundHalfEven((days - static_cast<long double>(d)) / kMeanLunation) -
                     std::int64_t{LeapMonthCountOf(Year)};
    n += EraAdjustment(Year);
    int m = MonthOfCount(n - 3);  // 1..12 for n >= 3
    const int leapPrevious = LeapMonthOf(Wrap32(std::int64_t{Year} - 1));
    const int leap = LeapMonthOf(Year);
    // The leap month of last year still running in January.
    if (leapPrevious == m && Month == 1 && Day < d) return -m;
    if (leap == m) {
        if ((Month != 1 && Month != 2) || leap == 12) return -m;
        return m + 1;
    }
    if (leap > m || (Month < m && leap > 0)) m = m + 1;
    return MonthOfCount(std::int64_t{m} - 1);  // 13 wraps to 1
}

struct TLunarMonthDay {
    int Month, Day;
    bool IsLeap;

    // Arguments far from any calendar date (a month or day of millions) can
    // put the month count before the table's first month, where the count
    // gives no month 1..12: such a date has no lunar month.
    bool HasMonth() const { return Month >= 1 && Month <= 12; }
};

TLunarMonthDay LunarMonthDayOfScan(int Year, int Month, int Day, const TNewMoonScan& scan) {
    const int month = Floor32(LunarMonthOfScan(Year, Month, Day, scan));
    return {month < 0 ? -month : month, scan.LunarDay(), month < 0};
}

}  // namespace

double LunarMonthOf(int Year, int Month, int Day) {
    return LunarMonthOfScan(Year, Month, Day, TNewMoonScan(TLunationYear(Year), Month, Day));
}

bool LunarMonthDayOf(int Year, int Month, int Day, int& LunarMonth, int& LunarDay, bool& IsLeapMonth) {
    if (Year < FirstLunarYear || Year > LastLunarYear) return false;
    const TLunarMonthDay md = LunarMonthDayOfScan(Year, Month, Day, TNewMoonScan(TLunationYear(Year), Month, Day));
    if (!md.HasMonth()) return false;
    LunarMonth = md.Month;
    LunarDay = md.Day;
    IsLeapMonth = md.IsLeap;
    return true;
}

bool ComputedLunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                         bool& IsLeapMonth) {
    if (!LunarMonthDayOf(Year, Month, Day, LunarMonth, LunarDay, IsLeapMonth)) return false;
    LunarYear = Year;
    // Before year 1 there is no new year to find (its search would probe days
    // before year 1). From 241 on the search finds a day before April or none;
    // before, the era adjustments of the month count can put it in December.
    if (Year >= 1 && (Month <= 3 || Year < kLateNewYearsBefore)) {
        int y1, m1, d1;
        if (DateOfLunarDate(Year, 1, 1, false, y1, m1, d1) && CompareCalendarDate(Year, Month, Day, y1, m1, d1) < 0)
            LunarYear = Year - 1;
    }
    return true;
}

namespace {

// Days before each month of a common year; the table's years need no wider
// rule than this and the leap years below.
constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr bool IsLeapYearOfRuns(int Year) {
    if (Year > 1582) return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
    return Year >= 0 ? Year % 4 == 0 : (Year + 1) % 4 == 0;  // Julian; -1, -5, ... before year 1
}

}  // namespace

// A day of the table's years is read from its runs; anything else (year 0,
// an impossible date, a day the reform skipped) is computed, as before.
bool LunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                 bool& IsLeapMonth) {
    if (Year < cal::FirstRunYear || Year > cal::LastRunYear || Year == 0 || Month < 1 || Month > 12 || Day < 1 ||
        (Year == 1582 && Month == 10 && Day >= 5 && Day <= 14))
        return ComputedLunarDateOf(Year, Month, Day, LunarYear, LunarMonth, LunarDay, IsLeapMonth);
    const bool leapYear = IsLeapYearOfRuns(Year);
    const int length = Month == 2 ? 28 + leapYear : 30 + ((Month + (Month > 7)) & 1);  // 28..31
    if (Day > length) return ComputedLunarDateOf(Year, Month, Day, LunarYear, LunarMonth, LunarDay, IsLeapMonth);
    const int dayOfYear = kDaysBefore[Month] + (Month > 2 && leapYear) + Day;  // 1..366
    const int y = Year - cal::FirstRunYear;
    const std::uint32_t* run = cal::kLunarRuns + cal::kFirstRunOfYear[y];
    const std::uint32_t* const last = cal::kLunarRuns + cal::kFirstRunOfYear[y + 1] - 1;
    // A lunation is 29 or 30 days: start from the mean guess, then step.
    run += std::min<std::ptrdiff_t>((dayOfYear - 1) * 34 / 1024, last - run);  // 34/1024 < 1/29.53
    while (run < last && cal::RunStart(run[1]) <= dayOfYear) ++run;
    while (cal::RunStart(*run) > dayOfYear) --run;
    if (cal::RunMonth(*run) == 0)
        return ComputedLunarDateOf(Year, Month, Day, LunarYear, LunarMonth, LunarDay, IsLeapMonth);
    LunarYear = Year - cal::RunYearBefore(*run);
    LunarMonth = cal::RunMonth(*run);
    LunarDay = cal::RunDay(*run) + dayOfYear - cal::RunStart(*run);
    IsLeapMonth = cal::RunIsLeap(*run);
    return true;
}

// A bisection over standard day numbers, tracking the lunar year across probes
// by the direction of each move and whether the lunar month wrapped.
bool DateOfLunarDate(int LunarYear, int LunarMonth, int LunarDay, bool IsLeapMonth, int& Year, int& Month,
                     int& Day) {
    if (IsLeapMonth && LeapMonthOrZero(LunarYear) != LunarMonth) return false;
    std::int64_t lo = StandardDayNumber(LunarYear, 1, 1);
    std::int64_t hi = StandardDayNumber(Wrap32(std::int64_t{LunarYear} + 1), 12, 31);
    bool step = false;  // the one-day bump once the range is two days wide
    int dir = 0;        // 0 none, 1 moved up, 2 moved down
    int ly = LunarYear, pm = 0;
    TLunationYear constants(LunarYear);
    for (int rounds = 1; lo < hi; ++rounds) {
        if (rounds > 100) return false;
        std::int64_t mid = (lo + hi) / 2;
        if (step) mid += 1;
        if (hi - lo == 1) step = true;
        // A probe with no civil or no lunar date (before year 1, or beyond the
        // table) ends the search without an answer.
        int cy, cm, cd;
        if (mid < 0 || mid > INT32_MAX || !DateOfStandardDayNumber(static_cast<int>(mid), cy, cm, cd) ||
            cy > LastLunarYear)
            return false;
        if (constants.Year != cy) constants = TLunationYear(cy);  // probes keep to one or two years
        const TLunarMonthDay md = LunarMonthDayOfScan(cy, cm, cd, TNewMoonScan(constants, cm, cd));
        if (!md.HasMonth()) return false;
        const auto [lm, ld, lp] = md;
        if (dir == 1 && lm < pm) ++ly;
        if (dir == 2 && lm > pm) --ly;
        const int r = CompareLunarDate(ly, lm, ld, lp, LunarYear, LunarMonth, LunarDay, IsLeapMonth);
        if (r == 0) {
            Year = cy;
            Month = cm;
            Day = cd;
            return true;
        }
        if (r < 0) {
            lo = mid;
            dir = 1;
        } else {
            hi = mid;
            dir = 2;
        }
        pm = lm;
    }
    return false;
}

std::optional<TLunarDate> LunarDateOf(const TCivilDate& Date) {
    TLunarDate L;
    if (!IsCivilDate(Date) || !LunarDateOf(Date.Year, Date.Month, Date.Day, L.Year, L.Month, L.Day, L.IsLeap) ||
        L.Day < 1)
        return std::nullopt;
    return L;
}

namespace {

bool HasLunarDate(const TCivilDate& Date, const TLunarDate& L) {
    const std::optional<TLunarDate> found = LunarDateOf(Date);
    return found && *found == L;
}

}  // namespace

std::optional<TCivilDate> CivilDateOfLunar(const TLunarDate& L) {
    TCivilDate d;
    if (DateOfLunarDate(L.Year, L.Month, L.Day, L.IsLeap, d.Year, d.Month, d.Day) && HasLunarDate(d, L)) return d;
    // The bisection finds nothing where the month numbers of early centuries do
    // not rise steadily; a lunar year lies in its own civil year and the next,
    // so those are searched day by day (lunar year 0 lies in civil year 1).
    if (L.Year < FirstLunarYear || L.Year > LastLunarYear || L.Month < 1 || L.Month > 12 || L.Day < 1 ||
        L.Day > 30 || (L.IsLeap && LeapMonthOrZero(L.Year) != L.Month))
        return std::nullopt;
    const int first = L.Year == 0 ? 1 : L.Year;
    for (TCivilDate day{first, 1, 1}; day.Year == first || day.Year == NextYear(first); day = NextDay(day))
        if (HasLunarDate(day, L)) return day;
    return std::nullopt;
}
