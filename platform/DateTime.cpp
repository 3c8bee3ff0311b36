#include "platform/DateTime.h"

#include <cmath>
#include <cstdint>

EDateError::EDateError() : EConvertError("Invalid argument to date encode") {}

namespace {

// The calendar's standard day number of 30 December 1899, day 0 of TDateTime.
// Both count the same unbroken days, so this is the whole of the bridge.
constexpr int kStandardDayOfZero = 693594;

// Days from 1 March of year 0 (proleptic Gregorian, astronomical numbering) to
// 30 December 1899: the count starts in March so that the leap day ends a year.
// 1 March of year 0 lies 305 days before 1 January of year 1, day 1 of the count.
constexpr std::int64_t kEpochShift = kStandardDayOfZero + 305;

// Day number (days since 30 December 1899) of a valid proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;                                        // years start on 1 March
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;             // 0..399
    const int mp = (m + 9) % 12;                        // 0..11, March = 0
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;            // 0..365
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // 0..146096
    return era * 146097 + doe - kEpochShift;
}

void CivilFromDays(std::int64_t n, int& Year, int& Month, int& Day) {
    n += kEpochShift;
    const std::int64_t era = (n >= 0 ? n : n - 146096) / 146097;
    const std::int64_t doe = n - era * 146097;                                 // 0..146096
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);          // 0..365
    const std::int64_t mp = (5 * doy + 2) / 153;                               // 0..11
    Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);                      // 1..31
    Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                       // 1..12
    Year = static_cast<int>(yoe + era * 400 + (Month <= 2));
}

constexpr double kMsPerDay = 86400000.0;

}  // namespace

bool IsGregorianLeapYear(int Year) {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int DaysInGregorianMonth(int Year, int Month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsGregorianLeapYear(Year) ? 29 : kDays[Month - 1];
}

bool IsValidDate(int Year, int Month, int Day) {
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 &&
           Day <= DaysInGregorianMonth(Year, Month);
}

bool TryEncodeDate(int Year, int Month, int Day, TDate& Result) {
    if (!IsValidDate(Year, Month, Day)) return false;
    Result = static_cast<double>(DaysFromCivil(Year, Month, Day));
    return true;
}

TDate EncodeDate(int Year, int Month, int Day) {
    TDate Result;
    if (!TryEncodeDate(Year, Month, Day, Result)) throw EDateError();
    return Result;
}

bool DecodeDate(TDateTime Moment, int& Year, int& Month, int& Day) {
    const double Days = DatePart(Moment);
    if (!(Days >= MinDateDays && Days <= MaxDateDays)) {  // NaN fails here too
        Year = Month = Day = 0;
        return false;
    }
    CivilFromDays(static_cast<std::int64_t>(Days), Year, Month, Day);
    return true;
}

TDateTime EncodeTime(int Hour, int Minute, int Second, int MilliSecond) {
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59 ||
        MilliSecond < 0 || MilliSecond > 999)
        throw EDateError();
    return ((Hour * 60 + Minute) * 60000.0 + Second * 1000.0 + MilliSecond) / kMsPerDay;
}

void DecodeTime(TDateTime Moment, int& Hour, int& Minute, int& Second, int& MilliSecond) {
    double Ms = std::round(TimePart(Moment) * kMsPerDay);
    if (!(Ms >= 0)) Ms = 0;                  // NaN
    if (Ms >= kMsPerDay) Ms = kMsPerDay - 1;  // a fraction a hair below 1 stays in the day
    auto n = static_cast<std::int64_t>(Ms);  // 0..86399999
    MilliSecond = static_cast<int>(n % 1000);
    n /= 1000;
    Second = static_cast<int>(n % 60);
    n /= 60;
    Minute = static_cast<int>(n % 60);
    Hour = static_cast<int>(n / 60);
}

double DatePart(TDateTime Moment) { return std::trunc(Moment); }

double TimePart(TDateTime Moment) { return std::fabs(Moment - std::trunc(Moment)); }

TDateTime ComposeDateTime(double Day, double Time) {
    return Day >= 0 ? Day + Time : Day - Time;
}

int DayOfWeek(TDateTime Moment) {
    // 30 December 1899 (day 0) was a Saturday. The remainder is taken in
    // floating point, exactly, so that no day count is too large for it; a
    // moment that is no number (NaN, an infinity) counts as day 0.
    const double Days = DatePart(Moment);
    const int Remainder = std::isfinite(Days) ? static_cast<int>(std::fmod(Days, 7.0)) : 0;  // -6..6
    int r = (Remainder + 6) % 7;  // 0 = Sunday, negative before the epoch
    if (r < 0) r += 7;
    return r + 1;
}

TDateTime IncMonth(TDateTime Moment, int NumberOfMonths) {
    int Year, Month, Day;
    if (!DecodeDate(Moment, Year, Month, Day)) throw EDateError();
    // 0-based month count, in 64 bits so that any int step stays exact.
    const std::int64_t Months = std::int64_t{Year} * 12 + (Month - 1) + NumberOfMonths;
    const std::int64_t NewYear = Months >= 0 ? Months / 12 : (Months - 11) / 12;
    if (NewYear < 1 || NewYear > 9999) throw EDateError();
    const int NewMonth = static_cast<int>(Months - NewYear * 12) + 1;  // 1..12
    const int MonthLength = DaysInGregorianMonth(static_cast<int>(NewYear), NewMonth);
    if (Day > MonthLength) Day = MonthLength;
    const TDate NewDay = EncodeDate(static_cast<int>(NewYear), NewMonth, Day);
    return ComposeDateTime(NewDay, TimePart(Moment));
}

int StandardDayNumberOf(TDateTime Moment) {
    return static_cast<int>(DatePart(Moment)) + kStandardDayOfZero;
}

TDate DateOfStandardDay(int Number) { return static_cast<double>(std::int64_t{Number} - kStandardDayOfZero); }
