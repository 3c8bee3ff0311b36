// The civil date as a value, over the day counts of CivilCalendar.cpp.
#include "calendar/CivilDate.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "calendar/CnCalendar.h"

bool IsCivilDate(const TCivilDate& D) {
    return D.Day >= 1 && D.Day <= MonthDayCount(D.Year, D.Month) &&
           CalendarKindOf(D.Year, D.Month, D.Day) != TCalendarKind::Gap;
}

int DayNumberOf(const TCivilDate& D) { return StandardDayNumber(D.Year, D.Month, D.Day); }

namespace {

constexpr int kFirstGregorianNumber = 577736;  // 15 October 1582
constexpr int kJulianYearOneNumber = -1;       // 1 January of year 1, Julian

// Months of Year from day Day (1..366) of it.
TCivilDate FromDayOfYear(int Year, int Day) {
    int month = 1;
    for (; month < 12 && Day > MonthDayCount(Year, month); ++month) Day -= MonthDayCount(Year, month);
    return {Year, month, Day};
}

}  // namespace

// Exact in both calendars: whole four-year groups of 1461 days (Julian) or
// 400-year cycles of 146097 days (Gregorian), then years, then months.
TCivilDate CivilDateOf(int DayNumber) {
    if (DayNumber < kJulianYearOneNumber) return {};
    if (DayNumber < kFirstGregorianNumber) {
        const int n = DayNumber - kJulianYearOneNumber;  // days since 1 January of year 1
        const int group = n / 1461, inGroup = n % 1461;
        const int year = std::min(inGroup / 365, 3);      // 0..3: the group's last day is in year 3
        return FromDayOfYear(1 + 4 * group + year, inGroup - 365 * year + 1);
    }
    const std::int64_t n = std::int64_t{DayNumber} - 1;  // days since 1 January of year 1, Gregorian
    const std::int64_t cycle = n / 146097, inCycle = n % 146097;
    const std::int64_t century = std::min<std::int64_t>(inCycle / 36524, 3);
    const std::int64_t inCentury = inCycle - century * 36524;
    const std::int64_t group = inCentury / 1461, inGroup = inCentury % 1461;
    const std::int64_t year = std::min<std::int64_t>(inGroup / 365, 3);
    return FromDayOfYear(static_cast<int>(1 + 400 * cycle + 100 * century + 4 * group + year),
                         static_cast<int>(inGroup - 365 * year + 1));
}

TCivilDate NextDay(TCivilDate D) {
    NextDayOf(D.Year, D.Month, D.Day);
    return D;
}

TCivilDate DaysAfter(const TCivilDate& Date, int Days) {
    const std::int64_t number = std::int64_t{DayNumberOf(Date)} + Days;
    if (number < INT_MIN || number > INT_MAX) return {};
    return CivilDateOf(static_cast<int>(number));
}
