// DateTime: moments and calendar days as the desktop counts them.
//
// A TDateTime is a double: whole days since 30 December 1899 plus the elapsed
// fraction of the day. Before that day the whole part is negative and the
// fraction still counts forwards (-1.25 is 29 December 1899, 06:00). Dates are
// proleptic Gregorian and valid for the years 1 to 9999; building or moving a
// date outside that range throws EDateError.
//
//   EncodeDate(2010, 3, 3)        -> 40240.0
//   DecodeDate(40240.5, y, m, d)  -> 2010, 3, 3
//   DayOfWeek(40240)              -> 4 (Wednesday; 1 = Sunday .. 7 = Saturday)
//   IncMonth(EncodeDate(2012, 1, 31), 1) -> 29 February 2012
#pragma once

#include <stdexcept>
#include <string>

using TDateTime = double;
using TDate = TDateTime;  // a TDateTime that stands for a calendar day

// A value that cannot be converted (a text that is no number, a date that does
// not exist).
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one date error: building or moving a date outside the calendar.
class EDateError : public EConvertError {
public:
    EDateError();
};

inline constexpr int MinDateDays = -693593;   // 0001-01-01
inline constexpr int MaxDateDays = 2958465;   // 9999-12-31

bool IsValidDate(int Year, int Month, int Day);
bool IsGregorianLeapYear(int Year);
int DaysInGregorianMonth(int Year, int Month);  // 0 for a month outside 1..12

// Builds a day; throws EDateError unless 1 <= Year <= 9999 and the day exists.
TDate EncodeDate(int Year, int Month, int Day);
bool TryEncodeDate(int Year, int Month, int Day, TDate& Result);

// Splits the day of a moment. Outside the years 1..9999 (or for NaN) all three
// become 0 and the result is false.
bool DecodeDate(TDateTime Moment, int& Year, int& Month, int& Day);

// The time of day as a fraction; throws EDateError for a time that is no time.
TDateTime EncodeTime(int Hour, int Minute, int Second, int MilliSecond);
// Splits the time of day of a moment, rounded to the millisecond.
void DecodeTime(TDateTime Moment, int& Hour, int& Minute, int& Second, int& MilliSecond);

// The whole day of a moment (truncated towards zero) and its time of day (0..1).
double DatePart(TDateTime Moment);
double TimePart(TDateTime Moment);
// Joins a day and a time of day the way the day count's sign requires.
TDateTime ComposeDateTime(double Day, double Time);

// The one bridge to the calendar library's day count: its standard day number
// counts the same days as TDateTime, unbroken across 1582, from 1 January of
// year 1 (Gregorian). A day before the reform therefore has one number and two
// names: TDateTime's proleptic Gregorian one and the calendar's Julian one.
// StandardDayNumberOf takes the day of a moment of the years 1..9999 (as
// DecodeDate does); DateOfStandardDay gives that day back.
//   StandardDayNumberOf(EncodeDate(2000, 1, 1) + 0.75) -> 730120
//   DateOfStandardDay(577736) -> EncodeDate(1582, 10, 15)
int StandardDayNumberOf(TDateTime Moment);
TDate DateOfStandardDay(int Number);

// 1 = Sunday .. 7 = Saturday, for any moment (NaN and the infinities count as
// 30 December 1899).
int DayOfWeek(TDateTime Moment);

// Moves a moment by whole months, keeping the day of the month when the target
// month has it (else its last day) and the time of day. Throws EDateError when
// the moment or the result lies outside the years 1..9999.
TDateTime IncMonth(TDateTime Moment, int NumberOfMonths);
