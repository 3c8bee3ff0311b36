#include "cli/LunarToCivil.h"

#include "calendar/CnCalendar.h"

namespace {

// A day the calendar has (Julian leap days too), and none of the reform's gap.
bool Exists(int Year, int Month, int Day) {
    if (CalendarKindOf(Year, Month, Day) == TCalendarKind::Gap) return false;
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= MonthDayCount(Year, Month);
}

bool Matches(const TLunarDate& L, int Year, int Month, int Day) {
    int y, m, d;
    bool leap;
    return LunarDateOf(Year, Month, Day, y, m, d, leap) && y == L.Year && m == L.Month && d == L.Day &&
           leap == L.IsLeap;
}

}  // namespace

bool CivilDateOfLunar(const TLunarDate& L, TCivilDate& Date) {
    int y, m, d;
    if (DateOfLunarDate(L.Year, L.Month, L.Day, L.IsLeap, y, m, d) && Exists(y, m, d) && Matches(L, y, m, d)) {
        Date = {y, m, d};
        return true;
    }
    // A lunar year lies in its own civil year and the next (there is no year 0).
    const int first = L.Year == 0 ? 1 : L.Year;
    const int second = first == -1 ? 1 : first + 1;
    for (int year : {first, second})
        for (int month = 1; month <= 12; ++month)
            for (int day = 1, n = MonthDayCount(year, month); day <= n; ++day)
                if (Exists(year, month, day) && Matches(L, year, month, day)) {
                    Date = {year, month, day};
                    return true;
                }
    return false;
}
