// The straightforward form of this part of the library, kept as the oracle
// that the fast library is compared with bit for bit: the instants of the
// table's span from the theory itself, the series beyond it.
#include <cmath>

#include "calendar/Arithmetic.h"
#include "tests/oracle/SkyInstants.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace literal {

namespace {

int SeriesYear(int Year) { return Year > 0 ? Year : Year + 1; }  // the series counts a year 0: -1 -> 0, 0 -> 1

// Term N of a series year from the theory, in seconds from 0:00 UTC+8 of day 0
// of its January, on the days of the year as DayOfYearOf counts them: in 1582,
// from the first day after the reform (standard day 577736), ten days more.
bool TheoryTermSeconds(int y, int N, std::int64_t& Seconds) {
    std::int64_t ut;
    if (!TheoryTermInstant(24 * std::int64_t{y} + N - 1, ut)) return false;
    const std::int64_t local = ut + 8 * 3600;
    Seconds = local - 86400 * std::int64_t{StandardDayNumber(y, 1, 0)};
    if (y == 1582 && local >= 86400 * std::int64_t{577736}) Seconds += 10 * 86400;
    return true;
}

}  // namespace

long double JieQiDayOfYear(int Year, int N) {
    const int y = SeriesYear(Year);
    std::int64_t seconds;
    if (TheoryTermSeconds(y, N, seconds)) return static_cast<long double>(seconds) / 86400;
    const long double Y = y;
    const long double m = Y - 100;
    const long double n = N;
    const long double E = 0.0003L * Y - 0.372781384L - 0.2617913325L * n;
    const long double F = 2.313908653L * Y - 0.439822951L - 3.0443L * n;
    const long double T = (365.2423112L - 6.4e-14L * m * m - 3.047e-8L * m) * Y + 15.218427L * n +
                          1721050.71301L +
                          (1.945L * std::sin(E) - 0.01206L * std::sin(2 * E)) * (1.048994L - 2.583e-5L * Y) -
                          0.0018L * std::sin(F);
    // Day 0 of January is the day before 1 January: the instant becomes an ordinal day.
    return T - StandardDayNumber(y, 1, 0) - 1721425;
}

bool JieQiMoment(int Year, int Index, int& Month, int& Day, int& Hour, int& Minute) {
    if (Index < 0 || Index > 23) return false;
    std::int64_t seconds;
    if (TheoryTermSeconds(SeriesYear(Year), Index + 1, seconds)) {
        std::int64_t day = static_cast<std::int64_t>(std::floor(seconds / 86400.0L));
        const std::int64_t second = seconds - 86400 * day;
        int month = 1;
        for (; month < 12 && day > MonthDayCount(Year, month); ++month) day -= MonthDayCount(Year, month);
        Month = month;
        Day = static_cast<int>(day);
        Hour = static_cast<int>(second / 3600);
        const int secondOfHour = static_cast<int>(second % 3600);
        Minute = secondOfHour / 60 + (secondOfHour % 60 >= 30 ? 1 : 0);  // 0..60: 60 is not carried
        return true;
    }
    long double c = JieQiDayOfYear(Year, Index + 1);
    // January takes instants before the year (day 0 or less), December those
    // after it; a whole part equal to the month's length is its last day.
    int month = 1;
    for (; month < 12; ++month) {
        const int length = MonthDayCount(Year, month);
        if (c < length + 1) break;
        c -= length;
    }
    Month = month;
    Day = cal::Floor32(c);
    c -= Day;                                              // 0 <= c < 1
    Hour = cal::Floor32(c * 24);                           // 0..23
    Minute = cal::RoundHalfEven((c * 24 - Hour) * 60);     // 0..60: 60 is not carried
    return true;
}

int JieQiOfDay(int Year, int Month, int Day) {
    for (int Index = 0; Index < 24; ++Index) {
        int m, d, h, mi;
        if (JieQiMoment(Year, Index, m, d, h, mi) && m == Month && d == Day)
            return Index >= 2 ? Index - 2 : Index + 22;
    }
    // The next year's 小寒, where it falls in this December (day 0 of January
    // and before).
    int m, d, h, mi;
    if (Month == 12 && Day >= 1 && Day <= 31 && JieQiMoment(NextYear(Year), 0, m, d, h, mi) && m == 1 && d <= 0 &&
        31 + d == Day)
        return 22;
    return -1;
}

}  // namespace literal
