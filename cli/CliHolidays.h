// CliHolidays: the official schedule of days off as a command reads it. The
// region is --region when given, else the context's environment decides
// (YUELIN_REGION, then the locale's country); the files are those of the XDG
// data folders and the program's own (HolidaySources.h). Each file skipped as
// malformed becomes one warning line, and the other years keep working.
//
//   LoadCliHolidays({--region cn}, context).Calendar.StatusOf({2026, 10, 1}) -> {Off, GuoQing}
//   LoadCliHolidays({--region none}, context).Region    -> "" (no marks)
//   LoadCliHolidays({--region ../x}, context)           throws "--region: '../x' is not a region ..."
//   ... .Warnings  -> "yuelin-cli: /home/a/.local/share/yuelin/holidays/cn/2025.json: not JSON\n"
#pragma once

#include <limits>
#include <string>

#include "cli/Options.h"
#include "cli/RunCli.h"
#include "holidays/HolidayCalendar.h"

struct TCliHolidays {
    std::string Region;  // empty: no region, so no marks
    THolidayEnvironment Environment;  // the context's, with --region in place of YUELIN_REGION
    THolidayCalendar Calendar;
    std::string Warnings;  // a line per file skipped
};

// Only the files of FirstYear..LastYear when given.
TCliHolidays LoadCliHolidays(const TCliOptions& Options, const TCliContext& Context,
                             int FirstYear = std::numeric_limits<int>::min(),
                             int LastYear = std::numeric_limits<int>::max());
// What the days of Year need: the files that may list them, Year's and those
// of the years next to it (a notice lists days of its neighbours), and no
// more, so that a status bar's run reads three files rather than all.
TCliHolidays LoadCliHolidaysAround(const TCliOptions& Options, const TCliContext& Context, int Year);

// The environment with --region, when given, in place of YUELIN_REGION;
// throws ECliInputError for a --region that names no region nor "none".
THolidayEnvironment CliHolidayEnvironment(const TCliOptions& Options, const TCliContext& Context);

// Why a year has no marks, for a warning: "no schedule of days off for 2031
// in region cn" or "no region for the schedule of days off (...)".
TCliText NoScheduleText(const TCliHolidays& Holidays, int Year);
