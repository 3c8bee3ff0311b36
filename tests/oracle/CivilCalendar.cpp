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
    if (Number < -1) return false;
    // Day by day of the civil calendar from 1 January of year 1 (day -1): whole
    // years first, then months; 1582 has the ten days of October less.
    int n = Number + 1;  // days since 1 January of year 1
    int Y = 1;
    for (;;) {
        const int length = Y == 1582 ? 355 : IsCalendarLeapYear(Y) ? 366 : 365;
        if (n < length) break;
        n -= length;
        ++Y;
    }
    for (int i = 1; i <= 12; ++i) {
        const bool reform = Y == 1582 && i == 10;
        const int length = MonthDayCount(Y, i) - (reform ? 10 : 0);
        if (n < length) {
            Year = Y;
            Month = i;
            Day = n + 1 + (reform && n >= 4 ? 10 : 0);  // 5..14 October 1582 never were
            return true;
        }
        n -= length;
    }
    return false;
}

}  // namespace literal
