// IcsFeed: the calendar's festivals, solar terms, lunar days and a user's
// own days (lunar or Gregorian anniversaries) as one iCalendar file (RFC
// 5545), written as a stream.
//
// The events come day by day through the years asked for. Each one:
// - has a UID made of its kind, its date and its key, the same on every run
//   ("festival-20251006-7@yuelin": 中秋節 is festival 7), so that importing a
//   newer feed replaces events instead of doubling them;
// - is transparent (never marks its owner busy), with a SUMMARY and the
//   CATEGORIES of its kind (節日, 節氣, 農曆日期, 紀念日);
// - says the calendar's words in the request's language, and states it on
//   its SUMMARY and DESCRIPTION ("SUMMARY;LANGUAGE=zh-Hant:中秋節"); a user's
//   anniversary is named as written, in a language the feed cannot know,
//   and states none;
// - lasts all day (DTSTART;VALUE=DATE and DTEND the next day), except a
//   term: an instant at its minute in UTC, with "北京時間 HH:MM" (UTC+8) as
//   its DESCRIPTION.
// A user's day is one all-day event on each of its dates (days/DayOccurrences.h),
// named as the user wrote it, its UID made of its key and its name
// ("anniversary-20250725-L6-1-df1c2f8a7556c46b@yuelin"), so that the same day
// given by --anniversary or kept in the user's file is the same event. A lunar
// day's DESCRIPTION is the lunar date it falls on, then its note; a reminder
// becomes a VALARM of TRIGGER -PnD.
//
// Dates are Gregorian, as iCalendar counts: a date of the calendar before the
// reform of 1582 (Julian) is written as the Gregorian date of that day, and
// the two days of year 1 that fall before Gregorian year 1 are left out.
//
// With an official schedule, each block of days off in a row is one all-day
// event from its first day to the day after its last ("國慶節 休假 (7 天)",
// CATEGORIES 休假), and each make-up working day one more ("補班 (國慶節)",
// CATEGORIES 補班). Their UIDs carry the region, the first day and the kind
// ("holiday-cn-20261001-off@yuelin", "holiday-cn-20261010-work@yuelin"): a
// day is either off or a working day, so no two events share one. The first
// year also gets the block that runs into it from the year before (the days
// off of New Year 2007 begin on 2006-12-30).
//
//   WriteIcsFeed(out, {.FirstYear = 2025, .LastYear = 2025, .Festivals = true})
//     BEGIN:VCALENDAR ... X-WR-CALNAME:節日 2025 ... BEGIN:VEVENT
//     UID:festival-20250107-11@yuelin ... SUMMARY;LANGUAGE=zh-Hant:臘八節 ... END:VCALENDAR
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calendar/Language.h"
#include "days/UserDay.h"
#include "holidays/HolidayCalendar.h"

struct TIcsRequest {
    int FirstYear = 1, LastYear = 1;  // civil years of the calendar, 1..2100
    bool Festivals = false;
    bool Terms = false;
    bool LunarDays = false;
    // The user's days (--anniversary's without First, note or reminder); none
    // with the rule and name of another.
    std::vector<TUserDay> Anniversaries;
    TLanguage Language = TLanguage::Traditional;  // of the calendar's words
    const THolidayCalendar* Holidays = nullptr;  // the official schedule's days off and make-up days, if wanted
    std::string Region;                          // the schedule's region, for its events' UIDs: "cn"
    std::int64_t Stamp = 0;                   // DTSTAMP: seconds since 1970-01-01 UTC, 0..253402300799
};

void WriteIcsFeed(std::ostream& Out, const TIcsRequest& Request);

// "20250101T000000Z"
std::string IcsUtcText(std::int64_t UnixSeconds);
