// CliCommands: the command line's commands, each making its whole output as
// text before anything is printed, or, for output too large to hold (ics), a
// writer that streams it once every argument has been checked.
//
//   report [YYYY-MM-DD [HOUR]]          the query page's date report
//   month [YYYY [MM]]                   a month as a grid (a year: its twelve months)
//   terms [YYYY]                        the year's 24 solar terms and their moments
//   lunar YYYY-MM-DD                    a civil date's lunar date
//   solar LUNAR-YEAR MONTH DAY [leap]   a lunar date's civil date
//   festivals [YYYY]                    the year's traditional festivals
//   today [--format FORMAT] [--waybar]  today's lunar date in one line, for status bars
//   ics [--years FIRST[-LAST]] ...      an iCalendar feed of festivals, terms, lunar days, anniversaries
//
// report, terms, lunar, solar and festivals print a JSON document with --json.
//
// RunCli either succeeds with the whole output (or its writer), or fails with
// one line of error and no output at all. Exit statuses: 0 done, 2 bad input.
//
//   RunCli({"lunar", "2023-03-22"}, context).Out  -> "2023 2 1 leap\t癸卯(兔)年閏二月初一\n"
//   RunCli({"lunar", "2023-02-29"}, context)      -> Status 2, Error "yuelin-cli: lunar: 2023-02-29 does not exist: ..."
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.h"

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;   // the output could not be written
inline constexpr int ExitBadInput = 2;  // a bad command, option or argument

struct TCliContext {
    TDateTime Now = 0;    // today and the current hour, for the defaults and the month's mark
    bool Colour = false;  // the month grid may colour its text
    std::string TodayOverride;  // YYYY-MM-DD that `today` takes for the date, when not empty
    std::int64_t UnixNow = 0;                   // the same moment in seconds since 1970 UTC, for time stamps
    std::optional<std::string> SourceDateEpoch;  // the environment's SOURCE_DATE_EPOCH, when set
};

// Writes a command's output to a stream; it finds no more bad input.
using TCliWriter = std::function<void(std::ostream&)>;

struct TCliResult {
    int Status = ExitOk;
    std::string Out;    // for stdout, complete
    std::string Error;  // for stderr: one line ending in "\n", or empty
    TCliWriter Write;   // for stdout after Out, when the command streams its output
};

// An option a command accepts: a flag ("--json"), or one that takes a value,
// given as "--years 2025-2026" or "--years=2025-2026".
struct TOptionSpec {
    const char* Name;  // with its dashes
    bool TakesValue = false;
};

// The options given to a command, in the order given; a repeated option
// keeps every value.
struct TCliOptions {
    std::vector<std::pair<std::string, std::string>> Given;  // name, value ("" for a flag)

    bool Has(const std::string& Name) const;
    std::vector<std::string> ValuesOf(const std::string& Name) const;
};

// Args are the words after the program's name.
TCliResult RunCli(const std::vector<std::string>& Args, const TCliContext& Context);

// The report's lines for stdout: joined by "\n", with a final "\n". The first
// line keeps the carriage return the window's report area holds.
std::string ReportText(int Year, int Month, int Day, int Hour);

// The year's terms in calendar order, 小寒 first, one a line: "小寒 2024-01-06 04:49",
// the moment as the report's term table presents it.
std::string TermsText(int Year);

// The festivals whose civil date falls in Year, one a line in date order:
// "2025-10-06\t中秋節".
std::string FestivalsText(int Year);
