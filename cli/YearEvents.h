// YearEvents: a year's solar terms and festivals as dated facts, for the
// command line's lists (plain lines and JSON alike), and their words.
//
// A term's moment is shown as people read it (TermTimeOf): a rounded minute 60
// is the next whole hour, possibly 24:00 so as to stay on the day the calendar
// marks; in early Julian years the first term falls in the December before
// the year.
//
//   YearTerms(2000)[12]   -> {XiaoShu, {2000, 7, 7}, 3, 0}   (the moment 02:60)
//   YearTerms(1582)[0]    -> {XiaoHan, {1581, 12, 26}, 21, 17}
//   YearFestivals(2025)   -> {{{2025, 1, 7}, LaBa}, {{2025, 1, 22}, XiaoNian}, ...}
//   TermTime(YearTerms(2000)[12]) -> "03:00"
#pragma once

#include <string>
#include <vector>

#include "calendar/CnCalendar.h"

struct TDatedFestival {
    TCivilDate Date;
    TFestival Festival;
};

// The 24 terms of Year in calendar order, 小寒 first.
std::vector<TTermTime> YearTerms(int Year);

// The festivals whose civil date falls in Year, in date order (the table's
// order within a day); the days of 1582 that never were have none.
std::vector<TDatedFestival> YearFestivals(int Year);

// A term's time of day, "HH:MM".
std::string TermTime(const TTermTime& Term);
