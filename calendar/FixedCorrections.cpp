// The fixed corrections of lunar days.
#include "calendar/FixedCorrections.h"

#include "calendar/CnCalendar.h"

namespace {

struct TLunarDayRow {
    int Year, FromMonth, FromDay, ToMonth, ToDay;  // both ends inclusive, within one year
    int Change;                                    // +1 or -1
    const char* Reason;
};

// Applied in this order; no two rows share a date.
constexpr TLunarDayRow kLunarDayRows[] = {
    // The calendars of 1914..1920 reckoned the new moon in Beijing's local time
    // (UTC+7:46): these new moons fell in the minutes before midnight there,
    // after midnight at UTC+8, so the months began a day earlier than at UTC+8.
    {1914, 11, 17, 12, 16, +1, "Beijing local time: new moon of 17 November 1914"},
    {1916, 2, 3, 3, 3, +1, "Beijing local time: new moon of 3 February 1916"},
    {1920, 11, 10, 12, 9, +1, "Beijing local time: new moon of 10 November 1920"},
};
constexpr int kFirstCorrectedYear = 1914, kLastCorrectedYear = 1920;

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
