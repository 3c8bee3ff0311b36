// The historical civil calendar: Julian to 4 October 1582, Gregorian from
// 15 October 1582, no year 0; its month lengths and its two day counts.
#include <algorithm>
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"

using cal::Wrap32;

namespace {

// Days before each month of a common year.
constexpr int kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Days of months 1..Month-1 of Year; months past 12 add nothing.
std::int64_t DaysBeforeMonth(int Year, int Month) {
    if (Month <= 2) return Month <= 1 ? 0 : 31;
    const int last = std::min(Month - 1, 12);  // 2..12: February is among the months counted
    return kDaysBeforeMonth[last] + (IsCalendarLeapYear(Year) ? 1 : 0);  // 59..366
}

}  // namespace

TCalendarKind CalendarKindOf(int Year, int Month, int Day) {
    if (Year < 1582) return TCalendarKind::Julian;
    if (Year == 1582 && Month < 10) return TCalendarKind::Julian;
    if (Year == 1582 && Month == 10 && Day <= 4) return TCalendarKind::Julian;
    if (Year == 1582 && Month == 10 && Day >= 5 && Day <= 14) return TCalendarKind::Gap;
    return TCalendarKind::Gregorian;
}

bool IsCalendarLeapYear(int Year) {
    if (CalendarKindOf(Year, 1, 1) == TCalendarKind::Gregorian)
        return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
    if (Year >= 0) return Year % 4 == 0;  // year 0 counts as leap
    return (std::int64_t{Year} - 3) % 4 == 0;  // -1, -5, -9, ...
}

int MonthDayCount(int Year, int Month) {
    switch (Month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 4: case 6: case 9: case 11: return 30;
        case 2: return IsCalendarLeapYear(Year) ? 29 : 28;
        default: return 0;
    }
}

int CompareCalendarDate(int Year1, int Month1, int Day1, int Year2, int Month2, int Day2) {
    if (Year1 != Year2) return Year1 > Year2 ? 1 : -1;
    if (Month1 != Month2) return Month1 > Month2 ? 1 : -1;
    if (Day1 != Day2) return Day1 > Day2 ? 1 : -1;
    return 0;
}

int CompareLunarDate(int Year1, int Month1, int Day1, bool IsLeap1, int Year2, int Month2, int Day2,
                     bool IsLeap2) {
    if (Year1 != Year2) return Year1 > Year2 ? 1 : -1;
    if (Month1 != Month2) return Month1 > Month2 ? 1 : -1;
    if (IsLeap1 == IsLeap2) {
        if (Day1 != Day2) return Day1 > Day2 ? 1 : -1;
        return 0;
    }
    return IsLeap1 ? 1 : -1;  // a leap month follows the ordinary month of its number
}

int DayOfYearOf(int Year, int Month, int Day) {
    return Wrap32(DaysBeforeMonth(Year, Month) + Day);
}

bool MonthDayOfDayOfYear(int DayOfYear, int Year, int& Month, int& Day) {
    if (DayOfYear <= 0 || DayOfYear > 366 || (DayOfYear == 366 && !IsCalendarLeapYear(Year))) {
        Month = -1;
        Day = -1;
        return false;
    }
    int n = DayOfYear;
    for (int i = 1; i <= 12; ++i) {
        const int length = MonthDayCount(Year, i);
        if (n <= length) {
            Month = i;
            Day = n;
            return true;
        }
        n -= length;
    }
    return false;  // unreachable: n <= 366 always finds its month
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

namespace {

constexpr int kFirstJulianNumber = -1;         // 1 January of year 1
constexpr int kFirstGregorianNumber = 577736;  // 15 October 1582

// The date of day DayOfYear (1..366) of InYear, by the months of its calendar.
bool FromDayOfYear(int InYear, int DayOfYear, int& Year, int& Month, int& Day) {
    if (!MonthDayOfDayOfYear(DayOfYear, InYear, Month, Day)) return false;  // unreachable: a year's days fit its months
    Year = InYear;
    return true;
}

}  // namespace

// Exact on both sides of the reform: Julian four-year groups of 1461 days up
// to 4 October 1582, Gregorian 400-year cycles of 146097 days from 15 October.
bool DateOfStandardDayNumber(int Number, int& Year, int& Month, int& Day) {
    if (Number < kFirstJulianNumber) return false;
    if (Number < kFirstGregorianNumber) {
        const int n = Number - kFirstJulianNumber;  // days since 1 January of year 1
        const int group = n / 1461, inGroup = n % 1461;
        const int year = std::min(inGroup / 365, 3);  // 0..3: the group's leap day is in year 3
        return FromDayOfYear(1 + 4 * group + year, inGroup - 365 * year + 1, Year, Month, Day);
    }
    // Whole Gregorian years from 1 January of year 1 (proleptic), then the day of the year.
    std::int64_t D = std::int64_t{Number} - 1;
    const std::int64_t cycles = D / 146097;
    D %= 146097;
    const std::int64_t centuries = std::min<std::int64_t>(D / 36524, 3);  // the cycle's last day is in century 3
    D -= centuries * 36524;
    const std::int64_t groups = D / 1461;
    D %= 1461;
    const std::int64_t years = std::min<std::int64_t>(D / 365, 3);        // the group's last day is in year 3
    D -= years * 365;
    return FromDayOfYear(static_cast<int>(cycles * 400 + centuries * 100 + groups * 4 + years + 1),
                         static_cast<int>(D) + 1, Year, Month, Day);
}

void NextDayOf(int& Year, int& Month, int& Day) {
    if (Year == 1582 && Month == 10 && Day == 4) {
        Day = 15;  // the reform: the next day is 15 October
    } else if (Day < MonthDayCount(Year, Month)) {
        ++Day;
    } else if (Month >= 1 && Month < 12) {
        ++Month;
        Day = 1;
    } else {
        Year = NextYear(Year);
        Month = 1;
        Day = 1;
    }
}

int WeekdayOf(int Year, int Month, int Day) {
    return cal::PositiveMod(Wrap32(std::int64_t{CalendarDayNumber(Year, Month, Day)} - 2), 7);
}

int WeekdayOfDateTime(TDateTime Moment) {
    int Year, Month, Day;
    DecodeDate(Moment, Year, Month, Day);
    return WeekdayOf(Year, Month, Day);
}
