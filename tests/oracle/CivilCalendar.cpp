// The straightforward form of this part of the library, kept as the oracle
// that the fast library is compared with bit for bit.
#include <algorithm>
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace literal {

using cal::Wrap32;

namespace {

// Days of months 1..Month-1 of Year; months past 12 add nothing.
std::int64_t DaysBeforeMonth(int Year, int Month) {
    std::int64_t sum = 0;
    const int last = std::min(Month - 1, 12);  // Month may be any int
    for (int i = 1; i <= last; ++i) sum += MonthDayCount(Year, i);
    return sum;  // 0..335
}

}  // namespace

int DayOfYearOf(int Year, int Month, int Day) {
    return Wrap32(DaysBeforeMonth(Year, Month) + Day);
}

int CalendarDayNumber(int Year, int Month, int Day) {
    const std::int64_t y = Year;
    const std::int64_t A = (Year > 0 ? Wrap32(y - 1) : y) * 365 + DaysBeforeMonth(Year, Month) + Day;
    std::int64_t B;
    if (Year < 0) {
        B = -(Wrap32(3 - y) / 4);
    } else {
        std::int64_t G = 0;
        if (CalendarKindOf(Year, Month, Day) == TCalendarKind::Gregorian)
            G = Year <= 1700 ? 10 : 10 + ((y - 1701) / 100 + 1) - ((y - 1601) / 400);
        B = Wrap32(y - 1) / 4 - G;
    }
    return Wrap32(A + B);
}

int StandardDayNumber(int Year, int Month, int Day) {
    const std::int64_t e = Wrap32(std::int64_t{Year} - 1);
    const std::int64_t d = DayOfYearOf(Year, Month, Day);
    switch (CalendarKindOf(Year, Month, Day)) {
        case TCalendarKind::Julian: return Wrap32(d + e * 365 + e / 4 - 2);
        case TCalendarKind::Gregorian: return Wrap32(d + e * 365 + e / 4 - e / 100 + e / 400);
        case TCalendarKind::Gap: break;
    }
    return 0;
}

bool DateOfStandardDayNumber(int Number, int& Year, int& Month, int& Day) {
    if (Number < 0) return false;
    int N = Number;
    if (N <= 577735) N = N + 2 - Number / 36500 + Number / 146000;  // Julian count to Gregorian walk
    int Y = 1;
    for (;;) {
        const int length = (Y % 4 == 0 && (Y % 100 != 0 || Y % 400 == 0)) ? 366 : 365;
        if (N <= length) break;
        N -= length;
        ++Y;
    }
    for (int i = 1; i <= 12; ++i) {
        const int length = MonthDayCount(Y, i);
        if (length >= N) {
            Year = Y;
            Month = i;
            Day = N;
            return true;
        }
        N -= length;
    }
    return false;
}

}  // namespace literal
