// IcsFeed: the calendar's festivals, solar terms, lunar days and a user's
// lunar anniversaries as one iCalendar file (RFC 5545), written as a stream.
//
// The events come day by day through the years asked for. Each one:
// - has a UID made of its kind, its date and its key, the same on every run
//   ("festival-20251006-7@yuelin": 中秋節 is festival 7), so that importing a
//   newer feed replaces events instead of doubling them;
// - is transparent (never marks its owner busy), with a SUMMARY and the
//   CATEGORIES of its kind (節日, 節氣, 農曆日期, 紀念日);
// - lasts all day (DTSTART;VALUE=DATE and DTEND the next day), except a
//   term: an instant at its minute in UTC, with "北京時間 HH:MM" (UTC+8) as
//   its DESCRIPTION.
// Dates are Gregorian, as iCalendar counts: a date of the calendar before the
// reform of 1582 (Julian) is written as the Gregorian date of that day, and
// the two days of year 1 that fall before Gregorian year 1 are left out.
//
//   WriteIcsFeed(out, {.FirstYear = 2025, .LastYear = 2025, .Festivals = true})
//     BEGIN:VCALENDAR ... X-WR-CALNAME:節日 2025 ... BEGIN:VEVENT
//     UID:festival-20250107-11@yuelin ... SUMMARY:臘八節 ... END:VCALENDAR
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/LunarAnniversary.h"

struct TIcsRequest {
    int FirstYear = 1, LastYear = 1;  // civil years of the calendar, 1..2100
    bool Festivals = false;
    bool Terms = false;
    bool LunarDays = false;
    std::vector<TAnniversary> Anniversaries;  // none twice
    bool Simplified = false;                  // the calendar's names in simplified characters
    std::int64_t Stamp = 0;                   // DTSTAMP: seconds since 1970-01-01 UTC, 0..253402300799
};

void WriteIcsFeed(std::ostream& Out, const TIcsRequest& Request);

// "20250101T000000Z"
std::string IcsUtcText(std::int64_t UnixSeconds);
