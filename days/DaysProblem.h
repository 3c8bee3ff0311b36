// DaysProblem: why the user's file of days cannot be read, and where.
//
// A file that cannot be read wholly is refused: nothing writes over it until
// it is fixed, since what it holds cannot be kept. The problem names its
// first physical line (from 1; 0 for the file as a whole) and a detail that is
// said as it is in every language (a name from the file, a part of a rule,
// the iCalendar library's own words). Views turn the kind into a sentence of
// their language; DescribeDaysProblem is the English one, for logs and tests.
//
//   {TDaysProblemKind::UnknownScale, 12, "HEBREW"}
//       -> "line 12: the calendar scale RSCALE=HEBREW is none that yuelin knows (CHINESE, GREGORIAN)"
//   {TDaysProblemKind::Syntax, 7, "Got a data line, but could not find a property name ..."}
#pragma once

#include <cstdint>
#include <string>

enum class TDaysProblemKind : std::uint8_t {
    None,
    NotText,         // a line that is not UTF-8 text
    Syntax,          // a content line that cannot be read (Detail: the iCalendar library's words)
    Structure,       // BEGIN and END that do not pair, or not one VCALENDAR (Detail: the component)
    MissingProperty, // a day without UID or DTSTART (Detail: the property)
    BadDate,         // a DTSTART that is no day of the years 1..9999 (Detail: the value)
    UnknownScale,    // an RSCALE other than CHINESE or GREGORIAN (Detail: its name)
    Unfollowable,    // a rule or part of a day that yuelin cannot follow (Detail: the part)
    DuplicateUid,    // two days with one UID (Detail: the UID)
};

struct TDaysProblem {
    TDaysProblemKind Kind = TDaysProblemKind::None;
    int Line = 0;
    std::string Detail;

    explicit operator bool() const { return Kind != TDaysProblemKind::None; }
    friend bool operator==(const TDaysProblem&, const TDaysProblem&) = default;
};

// "line 12: ..." in English.
std::string DescribeDaysProblem(const TDaysProblem& Problem);
