// The fixed corrections of lunar days and solar terms.
#include "calendar/FixedCorrections.h"

#include "calendar/CnCalendar.h"

namespace {

struct TLunarDayRow {
    int Year, FromMonth, FromDay, ToMonth, ToDay;  // both ends inclusive, within one year
    int Change;                                    // +1 or -1
};

// Applied in this order; no two rows share a date.
constexpr TLunarDayRow kLunarDayRows[] = {
    {1924, 3, 5, 4, 3, +1},
    {2018, 11, 7, 12, 6, -1},
    {1914, 11, 17, 12, 16, +1},
    {1916, 2, 3, 3, 3, +1},
    {1920, 11, 10, 12, 9, +1},
};
constexpr int kFirstCorrectedYear = 1914, kLastCorrectedYear = 2018;

struct TTermRow {
    int Year, N;                 // the term as asked for
    int DateYear, Month, Day;    // the civil day it falls on
    int Minute;                  // minute of that day, UTC+8: 0..1439
};

// 2085's 小寒 is also the 25th term of 2084, counted from 1 January 2084.
constexpr TTermRow kTermRows[] = {
    {2016, 13, 2016, 7, 7, 3},    {2020, 23, 2020, 12, 7, 10}, {2037, 18, 2037, 9, 23, 13},
    {2040, 19, 2040, 10, 8, 6},   {2042, 14, 2042, 7, 23, 6},  {2059, 4, 2059, 2, 19, 6},
    {2084, 25, 2085, 1, 4, 1437}, {2085, 1, 2085, 1, 4, 1437}, {2097, 9, 2097, 5, 5, 10},
};
constexpr int kFirstTermYear = 2016, kLastTermYear = 2097;

}  // namespace

int CorrectedLunarDay(int Year, int Month, int Day, int R) {
    if (Year < kFirstCorrectedYear || Year > kLastCorrectedYear) return R;  // the common case, cheaply
    for (const TLunarDayRow& row : kLunarDayRows) {
        if (Year != row.Year || CompareCalendarDate(Year, Month, Day, Year, row.FromMonth, row.FromDay) < 0 ||
            CompareCalendarDate(Year, Month, Day, Year, row.ToMonth, row.ToDay) > 0)
            continue;
        R += row.Change;
        if (row.Change > 0 && R > 30) R -= 30;
        if (row.Change < 0 && R < 1) R += 30;
    }
    return R;
}

bool CorrectedTermInstant(int Year, int N, long double& Instant) {
    if (Year < kFirstTermYear || Year > kLastTermYear) return false;
    for (const TTermRow& row : kTermRows) {
        if (row.Year != Year || row.N != N) continue;
        // Days from day 0 of January of the year asked (1 January = 1).
        const int d = StandardDayNumber(row.DateYear, row.Month, row.Day) - StandardDayNumber(Year, 1, 0);
        Instant = static_cast<long double>(d) + static_cast<long double>(row.Minute) / 1440.0L;
        return true;
    }
    return false;
}

bool HasCorrectedTerms(int Year) {
    if (Year < kFirstTermYear || Year > kLastTermYear) return false;
    for (const TTermRow& row : kTermRows)
        if (row.Year == Year) return true;
    return false;
}
