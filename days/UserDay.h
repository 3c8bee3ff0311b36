// UserDay: one of the user's own days, a birthday or memorial day kept on a
// lunar or a Gregorian date, as the user's file (days.ics) stores it.
//
// The rule is what repeats every year: a month and a day of the lunar
// calendar (with the leap flag) or of the Gregorian one. The day also has
// its UID in the file, a name, an optional note, an optional reminder some
// whole days before, and its first occurrence (the file's DTSTART), before
// which it does not occur.
//
//   TDayRule{TDayCalendar::Lunar, 8, 15}              八月十五, every lunar year
//   TDayRule{TDayCalendar::Lunar, 6, 1, true}         閏六月初一 (六月初一 in years without 閏六月)
//   TDayRule{TDayCalendar::Gregorian, 2, 29}          29 February (28 February in common years)
//   CheckDayRule({Lunar, 8, 31})        -> TDayRuleFault::Day (a lunar month has at most 30 days)
//   CheckDayRule({Lunar, 12, 1, true})  -> TDayRuleFault::LeapNeverOccurs (no 閏十二月 in 1900..2100)
//   CheckDayRule({Gregorian, 4, 31})    -> TDayRuleFault::Day
//   LongestDayOf(Gregorian, 2)          -> 29      LongestDayOf(Lunar, 2) -> 30
//   DayRuleKey({Lunar, 6, 1, true})     -> "L6-1"      DayRuleKey({Gregorian, 2, 29}) -> "G2-29"
//   LeapYearsOf(9, 1900, 2100)          -> {2014}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CivilDate.h"

enum class TDayCalendar : std::uint8_t {
    Lunar,      // RSCALE=CHINESE
    Gregorian,  // the civil calendar iCalendar counts in (proleptic Gregorian)
};

struct TDayRule {
    TDayCalendar Calendar = TDayCalendar::Lunar;
    int Month = 1;        // 1..12
    int Day = 1;          // lunar 1..30; Gregorian 1..the month's longest (29 in February)
    bool IsLeap = false;  // lunar only: the leap month of that number

    friend bool operator==(const TDayRule&, const TDayRule&) = default;
};

struct TUserDay {
    std::string Uid;   // the VEVENT's UID; empty for a day not yet in a file
    std::string Name;  // SUMMARY, as the user wrote it (UTF-8)
    TDayRule Rule;
    std::optional<int> RemindDaysBefore;  // a VALARM's whole days before the day (0: on the day); none without
    std::string Note;                     // DESCRIPTION; empty for none
    // DTSTART as the calendar names the day (Julian before 1582-10-15); no
    // occurrence comes before it. {} (year 0) for a day that has no bound,
    // as a feed's --anniversary.
    TCivilDate First;

    friend bool operator==(const TUserDay&, const TUserDay&) = default;
};

// The years whose people keep their days: a leap month that occurs in none of
// them is refused where a day is entered.
inline constexpr int FirstKeptLunarYear = 1900, LastKeptLunarYear = 2100;

enum class TDayRuleFault : std::uint8_t {
    None,
    Month,            // outside 1..12
    Day,              // outside 1..30 (lunar) or the Gregorian month's days
    LeapGregorian,    // a leap flag on a Gregorian rule
    LeapNeverOccurs,  // a leap month that no lunar year of 1900..2100 has
};

// The last day a rule of Month may name: 30 in a lunar month, the days of a
// leap year's month in a Gregorian one; 0 for a month outside 1..12.
int LongestDayOf(TDayCalendar Calendar, int Month);

// What is wrong with a rule entered by a user; None for a good one. A file's
// rule is only held to the first three: a leap month that never occurs simply
// falls in the ordinary month.
TDayRuleFault CheckDayRule(const TDayRule& Rule);

// The lunar years of First..Last (within the table) whose leap month is Month.
std::vector<int> LeapYearsOf(int Month, int First = FirstKeptLunarYear, int Last = LastKeptLunarYear);

// A short key of the rule, the same in every language: "8-15", "L6-1", "G2-29".
std::string DayRuleKey(const TDayRule& Rule);

// Whether Text is UTF-8 without control characters other than tab, and, with
// Lines (a note's text), line breaks: what a day's name or note may hold.
bool IsDayText(std::string_view Text, bool Lines = false);
