// DateReport: the report the query page writes for a date and an hour.
//
// Line by line: the Gregorian date and hour, the lunar date with the hour's
// Gan-Zhi, the Gan-Zhi of year (with the lunar year's animal), month, day and
// hour, the sign, the day's solar term, the mansion, the NaYin, the officer,
// the fetus god, the San Fu, the plum rains, the two day counts, the weekday
// number, the nine nines, and the year's 24 solar terms two to a line. Lines
// that do not apply are left out. Free of the toolkit, so that the window and
// the command line write the same text.
//
//   DateReportLines(2000, 1, 1, 0)[0] == "陽曆: 01-January-2000 (Saturday) Hour: 0\r"
//   DateReportLines(2023, 2, 29, 0)  throws EDateError
#pragma once

#include <string>
#include <vector>

// Throws EDateError, before any line, for a date that does not exist (a
// Julian leap day such as 0900-02-29 does).
std::vector<std::string> DateReportLines(int Year, int Month, int Day, int Hour);

