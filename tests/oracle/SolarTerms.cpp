// The straightforward form of this part of the library, kept as the oracle
// that the fast library is compared with bit for bit.
#include <cmath>

#include "calendar/Arithmetic.h"
#include "calendar/FixedCorrections.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace literal {

long double JieQiDayOfYear(int Year, int N) {
    long double published;  // where the series misses the published day
    if (CorrectedTermInstant(Year, N, published)) return published;
    const int y = Year > 0 ? Year : Year + 1;  // the series counts a year 0: -1 -> 0, 0 -> 1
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
    return -1;
}

}  // namespace literal
