// The civil date as a value, over the day counts of CivilCalendar.cpp.
#include "calendar/CivilDate.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdint>

#include "calendar/CnCalendar.h"

// Passes TCivilDate values to the year, month and day functions; DaysAfter goes through the day
// number and back, so it crosses the 1582 reform without a special case, and {0, 0, 0} means no
// day.
bool IsCivilDate(const TCivilDate& D) {
    // MonthDayCount is 0 for a month outside 1..12, so no Day passes there.
    return D.Day >= 1 && D.Day <= MonthDayCount(D.Year, D.Month) &&
           CalendarKindOf(D.Year, D.Month, D.Day) != TCalendarKind::Gap;
}

int DayNumberOf(const TCivilDate& D) { return StandardDayNumber(D.Year, D.Month, D.Day); }

TCivilDate CivilDateOf(int DayNumber) {
    TCivilDate d;
    return DateOfStandardDayNumber(DayNumber, d.Year, d.Month, d.Day) ? d : TCivilDate{};
}

TCivilDate NextDay(TCivilDate D) {
    NextDayOf(D.Year, D.Month, D.Day);
    return D;
}

TCivilDate DaysAfter(const TCivilDate& Date, int Days) {
    // Added in 64 bits, so a large Days cannot overflow before the range check.
    const std::int64_t number = std::int64_t{DayNumberOf(Date)} + Days;
    if (number < INT_MIN || number > INT_MAX) return {};
    return CivilDateOf(static_cast<int>(number));
}

std::string IsoDateText(const TCivilDate& D) {
    const long long year = D.Year;  // INT_MIN's digits too
    char text[48];
    // The sign is printed apart because %04lld counts it in the width: -221 would lose its leading
    // zero.
    std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", year < 0 ? "-" : "", year < 0 ? -year : year, D.Month, D.Day);
    return text;
}
