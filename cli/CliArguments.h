// CliArguments: the command line's words read as numbers, dates, years,
// months, hours and lunar dates, each checked against the range the window
// accepts.
//
// Every number is read one way: ASCII digits, leading zeros allowed, a minus
// sign first only where the value may be negative; its range is checked, not
// its width (month 012 is December, 2024-001-01 New Year's Day). No blanks,
// no plus sign, no other digits.
//
// A word that cannot be read, or names something that does not exist, throws
// ECliInputError with the one line the user is told.
//
//   ParseCivilDate("2024-02-10")  -> {2024, 2, 10}
//   ParseCivilDate("0900-02-29")  -> {900, 2, 29} (a Julian leap day)
//   ParseCivilDate("2023-02-29")  throws "2023-02-29 does not exist: 2023-02 has 28 days"
//   ParseCivilDate("1582-10-10")  throws "1582-10-10 never was: the calendar reform went ..."
//   ParseHour("25")               throws "hour 25 is outside 0..24"
//   ParseLunarDate({"2023", "2", "1", "leap"}) -> {2023, 2, 1, true}
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CivilDate.h"
#include "calendar/LunarDate.h"
#include "cli/CliText.h"

// Bad input: what() is the error line in English, Text() says it in any language.
class ECliInputError : public std::runtime_error {
public:
    explicit ECliInputError(TCliText Text) : std::runtime_error(Text.English()), text_(std::move(Text)) {}
    const TCliText& Text() const { return text_; }

private:
    TCliText text_;
};


inline constexpr int MinYear = 1, MaxYear = 9999;               // the window's dates
inline constexpr int MinLunarYear = -849, MaxLunarYear = 2100;  // the lunar table
inline constexpr int MaxFestivalYear = 2100;                    // civil years with lunar dates

// A number by the rule above (a minus sign only if Signed); false for a word
// that is none. Digits past what a long long holds keep the value huge.
bool ReadNumber(std::string_view Text, bool Signed, long long& Value);

// A number in Min..Max (signed when Min < 0). Throws NotANumber (a text
// with %1 for the quoted word: "%1 is not a month: expected 1..12") for a
// word that is no number, OutOfRange ("month %1 is outside %2..%3") for
// one out of range.
long long ParseNumber(std::string_view Text, long long Min, long long Max, const char* OutOfRange,
                      const char* NotANumber);

// YYYY-MM-DD, three numbers, for a day the calendar has in the years 1..9999:
// Julian up to 1582-10-04 (0900-02-29 exists), Gregorian from 1582-10-15,
// none of the ten days between.
TCivilDate ParseCivilDate(std::string_view Text);
// The value of YUELIN_TODAY, which stands in for today's date in both
// programs, read as ParseCivilDate reads a date; the error names the variable:
// "YUELIN_TODAY: 'x' is not a date: expected YYYY-MM-DD".
TCivilDate ParseTodayOverride(std::string_view Text);
int ParseYear(std::string_view Text);   // 1..9999
int ParseYear(std::string_view Text, int Min, int Max);
int ParseMonth(std::string_view Text);  // 1..12
int ParseHour(std::string_view Text);   // 0..24, as the window's hour input

// LUNAR-YEAR MONTH DAY [leap]: three or four words naming a lunar date of the
// table's years; the year must have that leap month. Whether the day exists in
// its month is for the conversion to find out.
TLunarDate ParseLunarDate(const std::vector<std::string>& Words);

// YYYY-MM-DD with the year in at least four digits (a minus sign before years
// below 1).
std::string DateText(int Year, int Month, int Day);
