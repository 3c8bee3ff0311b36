// DateReport: the window's report of a date and an hour (calendar/DateReport.h)
// with the month and weekday names of the desktop's locale.
//
// The window takes a date as its inputs and its month calendar count it: a day
// of the years 1..9999 that the proleptic Gregorian calendar has. Any other
// throws the platform's date error before any line. The days the reform of
// 1582 skipped (the calendar shows them in its grid) get one line saying so.
//
//   DateReportLines(2000, 1, 1, 0)[0] == "陽曆: 01-January-2000 (Saturday) Hour: 0\r"
//   DateReportLines(2023, 2, 29, 0)  throws EDateError
//   DateReportLines(1582, 10, 10, 0) == {"這一天不存在：1582年改曆，10月4日之後是10月15日"}
#pragma once

#include <string>
#include <vector>

std::vector<std::string> DateReportLines(int Year, int Month, int Day, int Hour);
