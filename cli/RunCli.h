// RunCli: the command line as a function of its words and its surroundings.
// Each command makes its whole output as text before anything is printed, or,
// for output too large to hold (ics), a writer that streams it once every
// argument has been checked. The commands, one source each, are listed in
// Commands.h.
//
//   report [YYYY-MM-DD [HOUR]]          the query page's date report
//   month [YYYY [MM]]                   a month as a grid (a year: its twelve months)
//   terms [YYYY]                        the year's 24 solar terms and their moments
//   moons [YYYY]                        the year's new and full moons and their moments
//   lunar YYYY-MM-DD                    a civil date's lunar date
//   solar LUNAR-YEAR MONTH DAY [leap]   a lunar date's civil date
//   festivals [YYYY]                    the year's traditional festivals
//   today [--format FORMAT] [--waybar]  today's lunar date in one line, for status bars
//   ics [--years FIRST[-LAST]] ...      an iCalendar feed of festivals, terms, lunar days, anniversaries, days off
//   holidays [YYYY | --next]            the official schedule of days off (--import FILE adds a year)
//   workday [YYYY-MM-DD]                whether a day is a working day, as the exit status
//   days list | add ... | remove ...    the user's own days, kept in their file (days/DaysStore.h)
//
// report, terms, moons, lunar, solar, festivals, today, holidays and days list
// print a JSON document with --json, which may also stand before the command (yuelin-cli
// --json lunar ...), as may --region and --lang.
//
// Every command takes --lang TAG (zh-Hant, zh-Hans, en), which may also stand
// before the command; without it the context's environment chooses the
// language (CliLanguage.h). The calendar's words and the output's labels, the
// help and the messages follow it; JSON keys and machine fields do not.
//
// RunCli either succeeds with the whole output (or its writer), or fails with
// one line of error and no output at all. Exit statuses: 0 done, 2 bad input
// (a file of days that cannot be read wholly too), 1 a file that could not be
// read or written; workday answers 1 for a day off. An answer may come with warnings for
// stderr (a schedule file skipped, a year without a schedule); a failure has
// its one line only. The commands that read the schedule of days off find its
// files through the context's environment; `holidays --import` writes into the
// user's folder, and `days add` and `days remove` change the user's file of
// days when the context lets them.
//
//   RunCli({"lunar", "2023-03-22"}, context).Out  -> "2023 2 1 leap\t癸卯(兔)年閏二月初一\n"
//   RunCli({"lunar", "2023-02-29"}, context)      -> Status 2, Error "yuelin-cli: lunar: 2023-02-29 does not exist: ..."
//   RunCli({"lunar", "2023-03-22", "--lang", "en"}, context).Out
//       -> "2023 2 1 leap\t1st day of the leap 2nd month, Year of the Rabbit 癸卯 (guǐmǎo)\n"
//   RunCli({"lunar", "2023-02-29"}, context with LANG=zh_TW.UTF-8)
//       -> Error "yuelin-cli: lunar: 2023-02-29 不存在：2023-02 只有 28 天"
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calendar/Language.h"
#include "holidays/HolidaySources.h"
#include "platform/DateTime.h"

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;   // the output (or an imported file) could not be written
inline constexpr int ExitNo = 1;        // a command's answer "no": workday on a day off
inline constexpr int ExitBadInput = 2;  // a bad command, option or argument

struct TCliContext {
    TDateTime Now = 0;    // today and the current hour, for the defaults and the month's mark
    bool Colour = false;  // the month grid may colour its text
    std::string TodayOverride;  // YYYY-MM-DD that `today` takes for the date, when not empty
    std::int64_t UnixNow = 0;                   // the same moment in seconds since 1970 UTC, for time stamps
    std::optional<std::string> SourceDateEpoch;  // the environment's SOURCE_DATE_EPOCH, when set
    // Where the schedule of days off is looked up, and its region: the
    // process's (THolidayEnvironment::OfProcess()) for the program. Left
    // empty, only the system's data folders are read and nothing is imported.
    THolidayEnvironment Holidays;
    // What the environment says of the language (TLanguageEnvironment::OfProcess()
    // for the program); left empty, the C locale's: the calendar's words in
    // Traditional Chinese, the messages in English. --lang overrides it.
    TLanguageEnvironment Language;
    // Whether `days add` and `days remove` may write the user's file of days
    // (the program's own run); left false, they fail as a file that cannot be
    // written, whatever --file says. The file's default place is under the
    // Holidays environment's XDG_DATA_HOME or HOME.
    bool ChangesDays = false;
};

// Writes a command's output to a stream; it finds no more bad input.
using TCliWriter = std::function<void(std::ostream&)>;

struct TCliResult {
    int Status = ExitOk;
    std::string Out;       // for stdout, complete
    std::string Error;     // for stderr when the command fails: one line ending in "\n", or empty
    std::string Warnings;  // for stderr beside an answer: lines ending in "\n", or empty
    TCliWriter Write;      // for stdout after Out, when the command streams its output
};

// Args are the words after the program's name.
TCliResult RunCli(const std::vector<std::string>& Args, const TCliContext& Context);
