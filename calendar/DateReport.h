// DateReport: the report of a day and an hour, line by line, rendered from the
// day's facts.
//
// The Gregorian date and hour, the lunar date with the hour's Gan-Zhi, the
// Gan-Zhi of year (with the lunar year's animal), month, day and hour, the
// sign, the day's solar term, the mansion, the NaYin, the officer, the fetus
// god, the San Fu, the plum rains, the two day counts, the weekday number, the
// nine nines, and the year's 24 solar terms two to a line. Lines that do not
// apply are left out. The first line names the month and the weekday in the
// words given (the desktop's locale, for the window and the command line), and
// the weekday is the calendar's, Julian before the reform, like the 星期 line.
//
// Hour 24 is the 子 hour that begins at 23:00, as the window's hour input
// allows it: its Gan-Zhi is hour 23's.
//
//   DateReportLines(DayFactsOf({2000, 1, 1}, Report), 0, english)[0]
//       == "陽曆: 01-January-2000 (Saturday) Hour: 0\r"
//   DateReportLines(DayFactsOf({1500, 3, 1}, Report), 0, english)[0]
//       == "陽曆: 01-March-1500 (Sunday) Hour: 0\r"  (and 星期：0)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/Names.h"

struct TDateLineNames {
    const std::array<std::string, 12>& Months;   // January .. December
    const std::array<std::string, 7>& Weekdays;  // Sunday .. Saturday
};

// Facts of any detail: the report adds what it needs. A day that does not
// exist in the civil calendar, or never was, has no report: no lines.
std::vector<std::string> DateReportLines(const TDayFacts& Facts, int Hour, const TDateLineNames& DateNames,
                                         const TNames& Names = NamesOf());
