// The 24 solar terms: their instants from the table of the sky (SkyTable.h)
// for the years it holds, and beyond them from a closed trigonometric series
// in the year and the term number, evaluated in 80-bit extended precision.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"
#include "calendar/ContinuousDays.h"
#include "calendar/SkyTable.h"
#include "calendar/SolarTermYear.h"

namespace {

constexpr long double kDaysPerTerm = 15.218427L;

// How far from midnight a double-precision instant must lie to give the same day
// as the extended one (they differ by less than 1e-9 in bounded years).
constexpr double kSafeDistance = 1e-6;

// The polynomial part of the series without the term number.
long double YearPolynomial(long double Y) {
    const long double m = Y - 100;
    return (365.2423112L - 6.4e-14L * m * m - 3.047e-8L * m) * Y;
}

// The reform left out ten days of 1582 that DayOfYearOf still counts: from
// 15 October, the 278th day that was, a day of 1582 is numbered ten more.
constexpr std::int64_t kFirstGregorianDayOf1582 = 278, kReformDays = 10;

std::int64_t ReformedSeconds(int y, std::int64_t Seconds) {
    return y == 1582 && Seconds >= kFirstGregorianDayOf1582 * cal::kSecondsPerDay
               ? Seconds + kReformDays * cal::kSecondsPerDay
               : Seconds;
}

// The instant of term N of a series year, in seconds from 0:00 UTC+8 of day 0
// of its January (on the days of the year as DayOfYearOf numbers them), where
// the table holds the term.
bool TabledTermSeconds(int y, int N, std::int64_t& Seconds) {
    std::int64_t ut;
    if (!cal::TableTermInstant(cal::TermNumberOf(y, 0) + std::int64_t{N} - 1, ut)) return false;
    Seconds = ReformedSeconds(y, ut + cal::kChinaUtcOffset - cal::kSecondsPerDay * StandardDayNumber(y, 1, 0));
    return true;
}

std::int64_t FloorDays(std::int64_t Seconds) {
    return Seconds >= 0 ? Seconds / cal::kSecondsPerDay : -((-Seconds + cal::kSecondsPerDay - 1) / cal::kSecondsPerDay);
}

}  // namespace

long double JieQiDayOfYear(int Year, int N) {
    const int y = AstronomersYear(Year);
    std::int64_t seconds;
    if (TabledTermSeconds(y, N, seconds)) return static_cast<long double>(seconds) / cal::kSecondsPerDay;
    const long double Y = y;
    const long double n = N;
    const long double E = 0.0003L * Y - 0.372781384L - 0.2617913325L * n;
    const long double F = 2.313908653L * Y - 0.439822951L - 3.0443L * n;
    const long double T = YearPolynomial(Y) + kDaysPerTerm * n + 1721050.71301L +
                          (1.945L * std::sin(E) - 0.01206L * std::sin(2 * E)) * (1.048994L - 2.583e-5L * Y) -
                          0.0018L * std::sin(F);
    // Day 0 of January is the day before 1 January: the instant becomes an ordinal day.
    return T - StandardDayNumber(y, 1, 0) - 1721425;
}

bool JieQiMoment(int Year, int Index, int& Month, int& Day, int& Hour, int& Minute) {
    if (Index < 0 || Index > 23) return false;
    std::int64_t seconds;
    if (TabledTermSeconds(AstronomersYear(Year), Index + 1, seconds)) {
        // Whole seconds: the day as below, the minute rounded with 30 s up.
        std::int64_t day = FloorDays(seconds);
        const std::int64_t second = seconds - day * cal::kSecondsPerDay;
        int month = 1;
        for (; month < 12; ++month) {
            const int length = MonthDayCount(Year, month);
            if (day < length + 1) break;
            day -= length;
        }
        Month = month;
        Day = static_cast<int>(day);
        Hour = static_cast<int>(second / 3600);                // 0..23
        Minute = static_cast<int>((second % 3600 + 30) / 60);  // 0..60: 60 is not carried
        return true;
    }
    long double c = JieQiDayOfYear(Year, Index + 1);
    // January takes instants before the year (day 0 or less), December those
    // after it; a whole part equal to the month's length is its last day.
    int month = 1;
    for (; month < 12; ++month) {
        const int length = MonthDayCount(Year, month);
        if (c < length + 1) break;
        c -= length;  // exact: c and the result are multiples of c's last bit
    }
    Month = month;
    Day = cal::Floor32(c);
    c -= Day;                                              // 0 <= c < 1
    Hour = cal::Floor32(c * 24);                           // 0..23
    Minute = cal::RoundHalfEven((c * 24 - Hour) * 60);     // 0..60: 60 is not carried
    return true;
}

int JieQiOfDay(int Year, int Month, int Day) {
    const TSolarTermYear terms(Year);
    int index = -1;
    if (!terms.Bounded()) {
        // Term days beyond int: compare exactly as the moments come out.
        for (int i = 0; i < 24 && index < 0; ++i) {
            int m, d, h, mi;
            if (JieQiMoment(Year, i, m, d, h, mi) && m == Month && d == Day) index = i;
        }
        int m, d, h, mi;
        if (index < 0 && Month == 12 && Day >= 1 && Day <= 31 && JieQiMoment(NextYear(Year), 0, m, d, h, mi) &&
            m == 1 && d <= 0 && 31 + d == Day)
            index = 0;
    } else if (Month >= 1 && Month <= 12 && (Month == 1 || Day >= 1) &&
               (Month == 12 || Day <= MonthDayCount(Year, Month))) {
        // JieQiMoment puts a term on (Month, Day) exactly when its term day is
        // this day of the year: January takes the days before the year and
        // December those after it.
        const std::int64_t doy = std::int64_t{DayOfYearOf(Year, Month, 0)} + Day;
        index = terms.FirstTermIndexOn(doy);
        // The next year's 小寒 (term 25) falls on 26..31 December in the later
        // Julian centuries: a term of this December too.
        if (index < 0 && Month == 12 && Day <= 31 && terms.TermDay(25) == doy) index = 0;
    }
    if (index < 0) return -1;
    return index >= 2 ? index - 2 : index + 22;
}

TTermMoment PresentedTermMoment(TTermMoment m) {
    if (m.Minute == 60) {
        // The table never disagrees with the day the calendar marks: 23:60 stays 24:00.
        ++m.Hour;
        m.Minute = 0;
    }
    // Early Julian years put their first term before 1 January: show it in December.
    if (m.Month == 1 && m.Day <= 0) {
        m.Month = 12;
        m.Day += 31;
    } else if (m.Month == 12 && m.Day > 31) {
        m.Month = 1;
        m.Day -= 31;
    }
    return m;
}

std::string TermTimeText(TTermMoment m) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", m.Hour % 100, m.Minute % 100);  // both 0..60
    return time;
}

std::optional<TSolarTerm> SolarTermOfDay(const TCivilDate& D) {
    return TermOfNameIndexOrNone(JieQiOfDay(D.Year, D.Month, D.Day));
}

TTermTime TermTimeOf(int Year, TSolarTerm Term) {
    TTermMoment m{};
    JieQiMoment(Year, IndexOf(Term), m.Month, m.Day, m.Hour, m.Minute);
    const TTermMoment shown = PresentedTermMoment(m);
    // A term shown in another month than it was found in lies in the year before or after.
    int year = Year;
    if (shown.Month == 12 && m.Month == 1) year = PreviousYear(Year);
    if (shown.Month == 1 && m.Month == 12) year = NextYear(Year);
    return {Term, {year, shown.Month, shown.Day}, shown.Hour, shown.Minute};
}

TSolarTermYear::TSolarTermYear(int Year) : year_(Year) {
    const int y = AstronomersYear(Year);
    y_ = y;
    const int yearStart = StandardDayNumber(y, 1, 0);
    firstTerm_ = cal::TermNumberOf(y, 0) - 1;  // term N is firstTerm_ + N
    const bool first = cal::TermInstantSeries.Holds(firstTerm_), last = cal::TermInstantSeries.Holds(firstTerm_ + 26);
    tabled_ = first && last;
    partlyTabled_ = first != last;
    yearStart_ = cal::kSecondsPerDay * std::int64_t{yearStart} - cal::kChinaUtcOffset;
    if (tabled_) {
        // The series is asked only for a term number far outside the year,
        // and then evaluated in full.
        bounded_ = false;
        base_ = slack_ = 0;
        return;
    }
    const long double Y = y;
    const long double polynomial = YearPolynomial(Y);
    base_ = polynomial + 1721050.71301L - yearStart - 1721425;
    // |1.945 sin E - 0.01206 sin 2E| * |A| + |0.0018 sin F|, plus rounding.
    const long double A = 1.048994L - 2.583e-5L * Y;
    slack_ = (1.945L + 0.01206L) * std::fabs(A) + 0.0018L + 1e-6L +
             1e-16L * (std::fabs(polynomial) + 2e6L);
    bounded_ = std::fabs(Y) <= 1e6L && std::fabs(base_) < 1e9L;
}

bool TSolarTermYear::Tabled(int N, std::int64_t& Day) const {
    const std::int64_t term = firstTerm_ + N;
    if (!(tabled_ || partlyTabled_) || !cal::TermInstantSeries.Holds(term)) return false;
    Day = FloorDays(ReformedSeconds(year_, cal::TermInstantSeries.At(term) - yearStart_));
    return true;
}

long double TSolarTermYear::Estimate(int N) const { return base_ + kDaysPerTerm * N; }

double TSolarTermYear::Approximate(int N) const {
    const double E = 0.0003 * y_ - 0.372781384 - 0.2617913325 * N;
    const double F = 2.313908653 * y_ - 0.439822951 - 3.0443 * N;
    // One sine-cosine call where the compiler pairs them (GCC does); plain
    // standard calls, so that every compiler builds the library.
    const double sE = std::sin(E), cE = std::cos(E);
    const double periodic = (1.945 * sE - 0.01206 * (2 * sE * cE)) * (1.048994 - 2.583e-5 * y_) - 0.0018 * std::sin(F);
    return static_cast<double>(Estimate(N) + periodic);
}

int TSolarTermYear::TermDay(int N) const {
    std::int64_t tabled;
    if (Tabled(N, tabled)) return cal::Wrap32(tabled);
    if (bounded_) {
        const double a = Approximate(N);
        const double day = std::floor(a);
        if (a - day > kSafeDistance && day + 1 - a > kSafeDistance) return static_cast<int>(day);
    }
    return cal::Floor32(JieQiDayOfYear(year_, N));
}

bool TSolarTermYear::TermDayAtMost(int N, std::int64_t DayOfYear) const {
    std::int64_t tabled;
    if (Tabled(N, tabled)) return cal::Wrap32(tabled) <= DayOfYear;
    if (bounded_) {
        // The term day is at most DayOfYear exactly when the instant is below DayOfYear + 1.
        const long double limit = DayOfYear + 1;
        const long double e = Estimate(N);
        if (e + slack_ < limit) return true;
        if (e - slack_ >= limit) return false;
        const double a = Approximate(N);
        if (a < limit - kSafeDistance) return true;
        if (a >= limit + kSafeDistance) return false;
    }
    return cal::Floor32(JieQiDayOfYear(year_, N)) <= DayOfYear;
}

int TSolarTermYear::FirstTermIndexOn(std::int64_t DayOfYear) const {
    if (tabled_) {
        // Terms fall 14.7 to 15.7 days apart and at most about two days from
        // their mean places: the mean place of the day names the term, or its
        // neighbour.
        std::int64_t first = 0;
        Tabled(1, first);
        const std::int64_t guess = 1 + static_cast<std::int64_t>(std::floor((DayOfYear - first) / 15.2184 + 0.5));
        for (std::int64_t N = std::max<std::int64_t>(1, guess - 1); N <= std::min<std::int64_t>(24, guess + 1); ++N) {
            std::int64_t day = 0;
            Tabled(static_cast<int>(N), day);
            if (cal::Wrap32(day) == DayOfYear) return static_cast<int>(N) - 1;
        }
        return -1;
    }
    int first = 1, last = 24;
    if (bounded_) {
        // Only terms whose enclosure reaches into [DayOfYear, DayOfYear + 1) can fall on it.
        const long double lo = (DayOfYear - slack_ - base_) / kDaysPerTerm;
        const long double hi = (DayOfYear + 1 + slack_ - base_) / kDaysPerTerm;
        // A tabled instant lies within an hour of the series': one term's room either side.
        const int room = partlyTabled_ ? 1 : 0;
        if (hi < -room || lo > 25 + room) return -1;
        first = std::max(first, static_cast<int>(std::ceil(lo - 1e-9L)) - room);
        last = std::min(last, static_cast<int>(std::floor(hi + 1e-9L)) + room);
    }
    for (int N = first; N <= last; ++N) {
        std::int64_t tabled;
        if (Tabled(N, tabled)) {
            if (cal::Wrap32(tabled) == DayOfYear) return N - 1;
            continue;
        }
        if (bounded_) {
            const double a = Approximate(N);
            if (a < DayOfYear - kSafeDistance || a >= DayOfYear + 1 + kSafeDistance) continue;
            if (a >= DayOfYear + kSafeDistance && a < DayOfYear + 1 - kSafeDistance) return N - 1;
        }
        if (cal::Floor32(JieQiDayOfYear(year_, N)) == DayOfYear) return N - 1;
    }
    return -1;
}
