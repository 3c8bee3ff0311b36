/*
 * Turns words from the command line into checked numbers and dates, or throws ECliInputError with
 * the message for the user. ReadNumber makes digits a number, ParseNumber adds the range check,
 * and InRange narrows the result to int for the year, month, hour and lunar parsers.
 * ParseCivilDate and ParseLunarDate build on these and add the checks that need several fields at
 * once, such as a month's length or a year's leap month.
 */
#include "cli/CliArguments.h"

#include <cstdio>
#include <limits>

#include "calendar/CnCalendar.h"
#include "cli/ArgumentText.h"
#include "platform/DateTime.h"

namespace {

// Ceiling for the running value in ReadNumber. Below it v is at most kHuge - 1, so v * 10 + 9
// still fits a long long; once it is reached, further digits pin the value here instead of
// overflowing.
constexpr long long kHuge = std::numeric_limits<long long>::max() / 10;

int InRange(std::string_view Text, long long Min, long long Max, const char* OutOfRange, const char* NotANumber) {
    // The cast loses nothing while the bounds passed in fit an int, because ParseNumber throws for
    // a value outside them.
    return static_cast<int>(ParseNumber(Text, Min, Max, OutOfRange, NotANumber));
}

std::string Padded(int Value, int Digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", Digits, Value);
    return buffer;
}

}  // namespace

bool ReadNumber(std::string_view Text, bool Signed, long long& Value) {
    bool negative = false;
    // Without Signed the minus stays in the text and fails the digit test below, so month "-5" is
    // reported as no number, not as out of range.
    if (Signed && !Text.empty() && Text.front() == '-') {
        negative = true;
        Text.remove_prefix(1);
    }
    // Catches both an empty word and a lone "-", whose sign has just been removed.
    if (Text.empty()) return false;
    long long v = 0;
    for (char c : Text) {
        if (c < '0' || c > '9') return false;
        v = v >= kHuge ? kHuge : v * 10 + (c - '0');
    }
    // Value is written only on success; after false the caller's variable is as it was.
    Value = negative ? -v : v;
    return true;
}

long long ParseNumber(std::string_view Text, long long Min, long long Max, const char* OutOfRange,
                      const char* NotANumber) {
    long long v;
    if (!ReadNumber(Text, Min < 0, v)) throw ECliInputError(Msg(NotANumber, {Quoted(Text)}));
    if (v < Min || v > Max)
        throw ECliInputError(Msg(OutOfRange, {Shown(Text), std::to_string(Min), std::to_string(Max)}));
    return v;
}

TCivilDate ParseCivilDate(std::string_view Text) {
    const std::size_t dash1 = Text.find('-');
    // A missing first dash carries over as npos, so one test covers both dashes. A third dash ends
    // up in the day part, where ReadNumber rejects it.
    const std::size_t dash2 = dash1 == std::string_view::npos ? dash1 : Text.find('-', dash1 + 1);
    const auto notADate = [&] { return ECliInputError(Msg("%1 is not a date: expected YYYY-MM-DD", {Quoted(Text)})); };
    if (dash2 == std::string_view::npos) throw notADate();
    const std::string_view y = Text.substr(0, dash1), m = Text.substr(dash1 + 1, dash2 - dash1 - 1),
                           d = Text.substr(dash2 + 1);
    long long yv, mv, dv;
    // All three parts must be numbers before a range is checked, so "2024-13-xx" is reported as
    // not a date rather than for its month.
    if (!ReadNumber(y, false, yv) || !ReadNumber(m, false, mv) || !ReadNumber(d, false, dv)) throw notADate();
    const int year = ParseYear(y);
    const int month = ParseMonth(m);
    const int days = MonthDayCount(year, month);  // the calendar's: Julian up to the reform
    if (dv < 1 || dv > days) {
        const std::string yearMonth = Padded(year, 4) + "-" + Padded(month, 2);
        // dv may be far beyond an int, so only one or two digits are cast and padded: day 0 shows
        // as "00". A longer day is shown as it was typed.
        const std::string day = dv <= 99 ? Padded(static_cast<int>(dv), 2) : Shown(d);
        throw ECliInputError(Msg("%1 does not exist: %2 has %3 days",
                                 {yearMonth + "-" + day, yearMonth, std::to_string(days)}));
    }
    const int day = static_cast<int>(dv);
    if (CalendarKindOf(year, month, day) == TCalendarKind::Gap)
        throw ECliInputError(Msg("%1 never was: the calendar reform went from 1582-10-04 to 1582-10-15",
                                 {DateText(year, month, day)}));
    return {year, month, day};
}

TCivilDate ParseTodayOverride(std::string_view Text) {
    try {
        return ParseCivilDate(Text);
    } catch (const ECliInputError& e) {
        // Wraps the message's Text(), not what(), so the inner message is not fixed to English.
        throw ECliInputError(Msg("YUELIN_TODAY: %1", {e.Text()}));
    }
}

int ParseYear(std::string_view Text) { return ParseYear(Text, MinYear, MaxYear); }

int ParseYear(std::string_view Text, int Min, int Max) {
    return InRange(Text, Min, Max, CLI_TEXT("year %1 is outside %2..%3"), CLI_TEXT("%1 is not a year"));
}

int ParseMonth(std::string_view Text) {
    return InRange(Text, 1, 12, CLI_TEXT("month %1 is outside %2..%3"), CLI_TEXT("%1 is not a month: expected 1..12"));
}

int ParseHour(std::string_view Text) {
    return InRange(Text, 0, 24, CLI_TEXT("hour %1 is outside %2..%3"), CLI_TEXT("%1 is not an hour: expected 0..24"));
}

TLunarDate ParseLunarDate(const std::vector<std::string>& Words) {
    if (Words.size() < 3) throw ECliInputError(Msg("expected LUNAR-YEAR MONTH DAY [leap]"));
    if (Words.size() > 4) throw ECliInputError(Msg("too many arguments: %1", {Quoted(Words[4])}));
    TLunarDate date{};
    date.Year = InRange(Words[0], MinLunarYear, MaxLunarYear, CLI_TEXT("lunar year %1 is outside %2..%3"), CLI_TEXT("%1 is not a lunar year"));
    date.Month = InRange(Words[1], 1, 12, CLI_TEXT("lunar month %1 is outside %2..%3"), CLI_TEXT("%1 is not a lunar month: expected 1..12"));
    date.Day = InRange(Words[2], 1, 30, CLI_TEXT("lunar day %1 is outside %2..%3"), CLI_TEXT("%1 is not a lunar day: expected 1..30"));
    if (Words.size() == 4) {
        if (Words[3] != "leap") throw ECliInputError(Msg("expected 'leap' after the day, not %1", {Quoted(Words[3])}));
        date.IsLeap = true;
        // The leap month must be the one the year has: 2023 has leap month 2, so "2023 3 1 leap"
        // fails and the error names 2.
        const int leap = LeapMonthOrZero(date.Year);
        if (leap == 0)
            throw ECliInputError(Msg("lunar year %1 has no leap month %2 (it has no leap month)",
                                     {std::to_string(date.Year), std::to_string(date.Month)}));
        if (leap != date.Month)
            throw ECliInputError(Msg("lunar year %1 has no leap month %2 (its leap month is %3)",
                                     {std::to_string(date.Year), std::to_string(date.Month), std::to_string(leap)}));
    }
    return date;
}

std::string DateText(int Year, int Month, int Day) { return IsoDateText({Year, Month, Day}); }
