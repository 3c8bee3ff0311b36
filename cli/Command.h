// Command: what a command of the command line is made of, kept together in
// the command's own source (ReportCommand.cpp, ...): its name and synopsis,
// the line the usage gives it, the prose of its help, its options table and
// its body. The help is the usage line, the prose and the options part made
// from the table.
//
//   CommandHelp(SolarCommand) -> "Usage: yuelin-cli solar LUNAR-YEAR MONTH DAY [leap]\n\nPrints the date, ...\n"
//                                "\nOptions:\n  --json                 {\"date\": \"YYYY-MM-DD\"}\n"
#pragma once

#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/Options.h"
#include "cli/RunCli.h"

using TWords = std::vector<std::string>;

struct TCommand {
    const char* Name;
    const char* Synopsis;     // the arguments after the name: "[YYYY-MM-DD [HOUR]]"
    const char* Summary;      // what it does, for the usage's list of commands
    const char* Description;  // the help's prose, paragraphs ending in "\n"
    TOptionTable Options;
    // The whole output, from the arguments and options read by the table.
    std::string (*Run)(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) = nullptr;
    // Instead of Run, for output too large to hold: checks everything, then hands back the writer.
    TCliWriter (*Stream)(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) = nullptr;
};

std::string CommandHelp(const TCommand& Command);

// Throws "too many arguments: 'x'" for a word past the first Count.
void AtMost(const TWords& Args, std::size_t Count);

// Throws "2101-01-01 lies outside the lunar table's years -849..2100" for a
// date without a lunar date.
void NeedLunarDate(const TCivilDate& Date);

// Today's date as the calendar names it (Julian before the reform), from the
// clock's moment; throws when the clock lies outside the years 1..9999.
TCivilDate CivilToday(const TCliContext& Context);
