// WindowReport: the query page's report of a date and an hour in the
// window's language (platform/UiLanguage.h).
//
// In Traditional Chinese it is the report of DateReport.h, line for line as
// the layout has it (and as `yuelin-cli report` prints it). In the other
// languages its labels are translated and each line holds one fact: the date
// with its weekday, the hour, the lunar date and the lunar year, the Gan-Zhi
// of year, month, day and hour, the signs, the San Fu and the nine nines, the plum rains, the day
// counts, the weekday number, and each of the year's 24 solar terms with its
// day and time. Calendar words come from the language's name table, dates
// and numbers from its locale.
//
//   SetUiLanguage(TLanguage::English);
//   WindowReportLines(2025, 10, 6, 10)[0] == "Date: Monday, 6 October 2025"
//   WindowReportLines(2025, 10, 6, 10)[2] == "Lunar date: 15th day of the 8th month"
//   WindowReportLines(2025, 10, 6, 10)[3] == "Lunar year: Year of the Snake 乙巳 (yǐsì)"
//   WindowReportLines(2023, 2, 29, 0)  throws EDateError
#pragma once

#include <QStringList>

QStringList WindowReportLines(int Year, int Month, int Day, int Hour);
