// JsonOutput: the command line's answers as JSON documents for scripts and
// status bars. UTF-8 with names as they are (no \u escapes); objects keep
// their fields in the order documented in the README. Each document ends in
// "\n"; the lists are indented for people, the status-bar line is one line.
// Names are in the names' language; beside each stands its index, the same in
// every language, so that a script can switch languages: "index" (a term's
// from 立春, a festival's, a holiday's), "animal_index", "ganzhi_index",
// "festival_indices", ...; null where the name has none (a holiday as a file
// writes it, no lunar date after 2100).
//
//   LunarJson(DayFactsOf({2023, 3, 22})) -> {"date": "2023-03-22", "weekday": 3,
//       "lunar": {"year": 2023, "month": 2, "day": 1, "leap": true, "text": "閏二月初一", ...}, ...}
//   SolarJson(2023, 3, 22)  -> {"date": "2023-03-22"}
//   TermsJson(YearTerms(2020))[22] -> {"name": "大雪", "index": 20, "date": "2020-12-07", "time": "00:09"}
//   TermsJson(YearTerms(2020), NamesOf(TLanguage::English))[22] -> {"name": "Major Snow", "index": 20, ...}
//   HolidaysJson(calendar.NoticeDays(2026))[0] -> {"date": "2026-01-01", "status": "off", "holiday": "元旦", "index": 0}
//   DaysJson(entries)[0] -> {"uid": "...", "name": "媽媽生日", "calendar": "lunar", "month": 8, "day": 15,
//       "leap": false, "key": "8-15", "text": "八月十五", "remind": 3, "note": null, "first": "2025-10-06",
//       "next": "2025-10-06", "days_until": 0}
//
// A day's "holiday" (lunar, today, festivals) is its status in the official
// schedule, {"status": "off" | "work", "name": "國慶節", "index": 6}, or null for an
// ordinary day and for a day no schedule covers.
//   WaybarJson("八月十五 中秋節", "2025年10月6日 星期一\n...", "festival")
//       -> {"text":"八月十五 中秋節","tooltip":"2025年10月6日 星期一\n...","class":"festival"}
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/Names.h"
#include "cli/YearEvents.h"
#include "days/UserDay.h"
#include "holidays/HolidayCalendar.h"

// A user's day as `days list` shows it.
struct TDaysListEntry {
    TUserDay Day;
    std::string Text;                // the day of every year in words: "閏六月初一", "2月29日"
    std::optional<TCivilDate> Next;  // its next date; none past the lunar table
    int DaysUntil = -1;              // from today to Next
};

// The day's facts, its status in the schedule and its description (the
// tooltip's text, one fact a line).
std::string LunarJson(const TDayFacts& Facts, const TNames& Names = NamesOf());
std::string SolarJson(int Year, int Month, int Day);
std::string TermsJson(const std::vector<TTermTime>& Terms, const TNames& Names = NamesOf());
// Each festival with its day's status in the schedule.
std::string FestivalsJson(const std::vector<TDatedFestival>& Festivals, const THolidayCalendar& Holidays,
                          const TNames& Names = NamesOf());
// Listed days of the schedule: {"date", "status", "holiday"}.
std::string HolidaysJson(const std::vector<std::pair<TCivilDate, THolidayStatus>>& Days,
                         const TNames& Names = NamesOf());
// Lines as the report makes them; the first one's trailing carriage return,
// kept in the plain output for the window's sake, is no part of a JSON line.
// The user's days: the calendar, month, day, leap and key say the day in every
// language, the text in the list's.
std::string DaysJson(const std::vector<TDaysListEntry>& Days);
std::string ReportJson(int Year, int Month, int Day, int Hour, const std::vector<std::string>& Lines);
std::string WaybarJson(const std::string& Text, const std::string& Tooltip, const std::string& Class);
