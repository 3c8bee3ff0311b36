// The unbroken count of days, on both sides of year 1.
#include "calendar/ContinuousDays.h"

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"

int ContinuousDayNumber(int Year, int Month, int Day) {
    if (Year >= 0) return StandardDayNumber(Year, Month, Day);
    return cal::Wrap32(std::int64_t{CalendarDayNumber(Year, Month, Day)} - 2);
}

bool DateOfContinuousDayNumber(std::int64_t Number, TCivilDate& Date) {
    if (Number < INT32_MIN || Number > INT32_MAX) return false;
    int y, m, d;
    if (Number >= -1) {
        if (!DateOfStandardDayNumber(static_cast<int>(Number), y, m, d)) return false;
        Date = {y, m, d};
        return true;
    }
    // The Julian calendar repeats every 4 years of 1461 days: move the day
    // forward by whole groups into years from 1 on, decode it there, and
    // count the years back (the astronomers' year A is civil year A - 1 up to 0).
    const std::int64_t groups = (-1 - Number) / 1461 + 1;
    if (!DateOfStandardDayNumber(static_cast<int>(Number + 1461 * groups), y, m, d)) return false;
    const std::int64_t astronomers = y - 4 * groups;
    Date = {static_cast<int>(astronomers - 1), m, d};
    return true;
}
