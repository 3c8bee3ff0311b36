// Civil dates to lunar dates and back: a day's lunation from its new-moon
// scan, and the lunation's one label from the count of months since the
// first month of lunar year 2000 (Lunations.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "calendar/CnCalendar.h"
#include "calendar/ContinuousDays.h"
#include "calendar/LunarRuns.h"
#include "calendar/Lunations.h"
#include "calendar/NewMoonScan.h"
#include "calendar/SkyTable.h"

namespace cal {

std::int64_t LunationStartingOn(std::int64_t DayNumber) {
    return static_cast<std::int64_t>(std::llround((DayNumber - kLunationZeroDay) / kMeanLunation));
}

std::int64_t FirstLunationOf(int LunarYear) {
    return kFirstLunationOf2000 + 12 * (std::int64_t{AstronomersYear(LunarYear)} - 2000) +
           LeapMonthCountOf(PreviousYear(LunarYear)) - LeapMonthCountOf(1999);
}

bool LunationLabelOf(std::int64_t Lunation, TLunationLabel& Label) {
    // A year has 12.37 lunations on average: start from there, then step.
    const std::int64_t counted =
        2000 + static_cast<std::int64_t>(std::floor((Lunation - kFirstLunationOf2000) / 12.3682670L));
    if (counted < FirstLunarYear - 1 || counted > LastLunarYear + 1) return false;
    int year = counted >= 1 ? static_cast<int>(counted) : static_cast<int>(counted) - 1;
    while (year >= FirstLunarYear && Lunation < FirstLunationOf(year)) year = PreviousYear(year);
    while (year <= LastLunarYear && Lunation >= FirstLunationOf(NextYear(year))) year = NextYear(year);
    if (year < FirstLunarYear || year > LastLunarYear) return false;
    const int i = static_cast<int>(Lunation - FirstLunationOf(year));  // 0..12
    const int leap = LeapMonthOrZero(year);
    Label.Year = year;
    Label.IsLeap = leap != 0 && i == leap;
    Label.Month = leap != 0 && i >= leap ? i : i + 1;
    return true;
}

}  // namespace cal

namespace {

bool IsReformGap(int Year, int Month, int Day) { return Year == 1582 && Month == 10 && Day >= 5 && Day <= 14; }

// The label of a date's lunation and the date's lunar day; false where the
// date has none (outside the table's years, the ten days of 1582, a day no
// new moon of its scan precedes).
bool LabelOf(int Year, int Month, int Day, cal::TLunationLabel& Label, int& LunarDay) {
    if (Year < FirstLunarYear || Year > LastLunarYear || IsReformGap(Year, Month, Day)) return false;
    const int R = TNewMoonScan(TLunationYear(Year), Month, Day).LunarDay();
    if (R < 1) return false;
    const std::int64_t first = std::int64_t{ContinuousDayNumber(Year, Month, Day)} - R + 1;
    if (!cal::LunationLabelOf(cal::LunationStartingOn(first), Label)) return false;
    LunarDay = R;
    return true;
}

}  // namespace

// The month and day of the lunar date: read from the runs, like the date.
double LunarMonthOf(int Year, int Month, int Day) {
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
    if (!LunarDateOf(Year, Month, Day, lunarYear, lunarMonth, lunarDay, leap)) return 0;
    return leap ? -lunarMonth : lunarMonth;
}

bool LunarMonthDayOf(int Year, int Month, int Day, int& LunarMonth, int& LunarDay, bool& IsLeapMonth) {
    int lunarYear;
    return LunarDateOf(Year, Month, Day, lunarYear, LunarMonth, LunarDay, IsLeapMonth);
}

bool ComputedLunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                         bool& IsLeapMonth) {
    cal::TLunationLabel L;
    int lunarDay;
    if (!LabelOf(Year, Month, Day, L, lunarDay)) return false;
    LunarYear = L.Year;
    LunarMonth = L.Month;
    LunarDay = lunarDay;
    IsLeapMonth = L.IsLeap;
    return true;
}

namespace {

// Days before each month of a common year; the table's years need no wider
// rule than this and the leap years below.
constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr bool IsLeapYearOfRuns(int Year) {
    if (Year > 1582) return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
    return Year >= 0 ? Year % 4 == 0 : (Year + 1) % 4 == 0;  // Julian; -1, -5, ... before year 1
}

}  // namespace

// A day of the table's years is read from its runs; anything else (year 0,
// an impossible date, a day the reform skipped) is computed, as before.
bool LunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                 bool& IsLeapMonth) {
    if (Year < cal::FirstRunYear || Year > cal::LastRunYear || Year == 0 || Month < 1 || Month > 12 || Day < 1 ||
        IsReformGap(Year, Month, Day))
        return ComputedLunarDateOf(Year, Month, Day, LunarYear, LunarMonth, LunarDay, IsLeapMonth);
    const bool leapYear = IsLeapYearOfRuns(Year);
    const int length = Month == 2 ? 28 + leapYear : 30 + ((Month + (Month > 7)) & 1);  // 28..31
    if (Day > length) return ComputedLunarDateOf(Year, Month, Day, LunarYear, LunarMonth, LunarDay, IsLeapMonth);
    const int dayOfYear = kDaysBefore[Month] + (Month > 2 && leapYear) + Day;  // 1..366
    const int y = Year - cal::FirstRunYear;
    const std::uint32_t* run = cal::kLunarRuns + cal::kFirstRunOfYear[y];
    const std::uint32_t* const last = cal::kLunarRuns + cal::kFirstRunOfYear[y + 1] - 1;
    // A lunation is 29 or 30 days: start from the mean guess, then step.
    run += std::min<std::ptrdiff_t>((dayOfYear - 1) * 34 / 1024, last - run);  // 34/1024 < 1/29.53
    while (run < last && cal::RunStart(run[1]) <= dayOfYear) ++run;
    while (cal::RunStart(*run) > dayOfYear) --run;
    if (cal::RunMonth(*run) == 0)
        return ComputedLunarDateOf(Year, Month, Day, LunarYear, LunarMonth, LunarDay, IsLeapMonth);
    const int offset = cal::RunYearOffset(*run);
    LunarYear = offset < 0 ? PreviousYear(Year) : offset > 0 ? NextYear(Year) : Year;
    LunarMonth = cal::RunMonth(*run);
    LunarDay = cal::RunDay(*run) + dayOfYear - cal::RunStart(*run);
    IsLeapMonth = cal::RunIsLeap(*run);
    return true;
}

// The lunation of the lunar month, its new-moon day from the table of the sky
// and the day of the month from there; the fixed corrections move a month's
// first day by a day, so the day is that one or a neighbour, whichever has
// the lunar date: every day with a lunar date comes back to itself.
bool DateOfLunarDate(int LunarYear, int LunarMonth, int LunarDay, bool IsLeapMonth, int& Year, int& Month,
                     int& Day) {
    if (LunarYear < FirstLunarYear || LunarYear > LastLunarYear || LunarYear == 0 || LunarMonth < 1 ||
        LunarMonth > 12 || LunarDay < 1 || LunarDay > 30)
        return false;
    const int leap = LeapMonthOrZero(LunarYear);
    if (IsLeapMonth && leap != LunarMonth) return false;
    const std::int64_t lunation = cal::FirstLunationOf(LunarYear) + (LunarMonth - 1) +
                                  (leap != 0 && (LunarMonth > leap || IsLeapMonth) ? 1 : 0);
    std::int64_t instant;
    if (!cal::TablePhaseInstant(2 * lunation, instant)) return false;
    const std::int64_t guess = cal::LocalDayOf(instant, cal::kChinaUtcOffset) + LunarDay - 1;
    for (const std::int64_t number : {guess, guess - 1, guess + 1}) {
        TCivilDate date;
        if (!DateOfContinuousDayNumber(number, date) || date.Year < FirstLunarYear || date.Year > LastLunarYear)
            continue;
        int y, m, d;
        bool l;
        if (LunarDateOf(date.Year, date.Month, date.Day, y, m, d, l) && y == LunarYear && m == LunarMonth &&
            d == LunarDay && l == IsLeapMonth) {
            Year = date.Year;
            Month = date.Month;
            Day = date.Day;
            return true;
        }
    }
    return false;
}

std::optional<TLunarDate> LunarDateOf(const TCivilDate& Date) {
    TLunarDate L;
    if (!IsCivilDate(Date) || !LunarDateOf(Date.Year, Date.Month, Date.Day, L.Year, L.Month, L.Day, L.IsLeap))
        return std::nullopt;
    return L;
}

std::optional<TCivilDate> CivilDateOfLunar(const TLunarDate& L) {
    TCivilDate d;
    if (!DateOfLunarDate(L.Year, L.Month, L.Day, L.IsLeap, d.Year, d.Month, d.Day)) return std::nullopt;
    return d;
}
