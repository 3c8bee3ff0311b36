// The straightforward form of this part of the library, kept as the oracle
// that the fast library is compared with bit for bit.
#include <cmath>
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/Lunations.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace literal {

namespace {

struct TLabel {
    int Year = 0, Month = 0, Day = 0;
    bool IsLeap = false;
};

// The months of the lunar years, counted from the first month of lunar year
// 2000, year by year: 12 months, or 13 with the year's leap month after the
// ordinary month of its number.
bool LabelOfLunation(std::int64_t Lunation, TLabel& Label) {
    int year = 2000;
    std::int64_t first = cal::kFirstLunationOf2000;
    while (Lunation < first) {
        year = PreviousYear(year);
        if (year < FirstLunarYear) return false;
        first -= 12 + (LeapMonthOrZero(year) != 0);
    }
    for (;;) {
        const int months = 12 + (LeapMonthOrZero(year) != 0);
        if (Lunation < first + months) break;
        first += months;
        year = NextYear(year);
        if (year > LastLunarYear) return false;
    }
    const int leap = LeapMonthOrZero(year);
    int month = 1;
    bool isLeap = false;
    for (std::int64_t k = first; k < Lunation; ++k) {
        if (!isLeap && month == leap) {
            isLeap = true;
        } else {
            isLeap = false;
            ++month;
        }
    }
    Label.Year = year;
    Label.Month = month;
    Label.IsLeap = isLeap;
    return true;
}

// A day's lunar date: its lunar day, and the label of the lunation that began
// on the new-moon day that many days before (the nearest whole number of mean
// lunations from that of 31 December 1899).
bool LabelOf(int Year, int Month, int Day, TLabel& Label) {
    if (Year < FirstLunarYear || Year > LastLunarYear) return false;
    if (Year == 1582 && Month == 10 && Day >= 5 && Day <= 14) return false;  // never were
    double Moment;
    const int R = cal::Floor32(LunarDayOf(Year, Month, Day, Moment));
    if (R < 1) return false;
    const std::int64_t first = std::int64_t{ContinuousDayNumber(Year, Month, Day)} - R + 1;
    const long double lunations = (first - cal::kLunationZeroDay) / cal::kMeanLunation;
    if (!LabelOfLunation(static_cast<std::int64_t>(std::floor(lunations + 0.5L)), Label)) return false;
    Label.Day = R;
    return true;
}

}  // namespace

int ContinuousDayNumber(int Year, int Month, int Day) {
    if (Year >= 0) return StandardDayNumber(Year, Month, Day);
    return cal::Wrap32(std::int64_t{CalendarDayNumber(Year, Month, Day)} - 2);
}

double LunarMonthOf(int Year, int Month, int Day) {
    TLabel L;
    if (!LabelOf(Year, Month, Day, L)) return 0;
    return L.IsLeap ? -L.Month : L.Month;
}

bool LunarMonthDayOf(int Year, int Month, int Day, int& LunarMonth, int& LunarDay, bool& IsLeapMonth) {
    TLabel L;
    if (!LabelOf(Year, Month, Day, L)) return false;
    LunarMonth = L.Month;
    LunarDay = L.Day;
    IsLeapMonth = L.IsLeap;
    return true;
}

bool LunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                 bool& IsLeapMonth) {
    TLabel L;
    if (!LabelOf(Year, Month, Day, L)) return false;
    LunarYear = L.Year;
    LunarMonth = L.Month;
    LunarDay = L.Day;
    IsLeapMonth = L.IsLeap;
    return true;
}

// Day by day through the civil days a lunar year can lie in (its first month
// begins between October of the civil year before and March of its own): the
// day whose lunar date it is.
bool DateOfLunarDate(int LunarYear, int LunarMonth, int LunarDay, bool IsLeapMonth, int& Year, int& Month,
                     int& Day) {
    if (LunarYear < FirstLunarYear || LunarYear > LastLunarYear || LunarYear == 0) return false;
    int y = PreviousYear(LunarYear), m = 9, d = 1;
    if (y < FirstLunarYear) y = FirstLunarYear, m = 1;
    const int lastYear = NextYear(LunarYear);
    for (; y < lastYear || (y == lastYear && m <= 4); NextDayOf(y, m, d)) {
        if (y > LastLunarYear) break;
        TLabel L;
        if (LabelOf(y, m, d, L) && L.Year == LunarYear && L.Month == LunarMonth && L.Day == LunarDay &&
            L.IsLeap == IsLeapMonth) {
            Year = y;
            Month = m;
            Day = d;
            return true;
        }
    }
    return false;
}

}  // namespace literal
