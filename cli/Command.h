// Command: what a command of the command line is made of, kept together in
// the command's own source (ReportCommand.cpp, ...): its name and synopsis,
// the line the usage gives it, the prose of its help, its options table and
// its body. The help is the usage line, the prose and the options part made
// from the table.
//
// A body throws ECliInputError for bad input (exit status 2) and ECliFailure
// when something outside the input fails, such as a file that cannot be
// written (exit status 1); either way its message is the one error line.
//
//   CommandHelp(SolarCommand) -> "Usage: yuelin-cli solar LUNAR-YEAR MONTH DAY [leap]\n\nPrints the date, ...\n"
//                                "\nOptions:\n  --json                 {\"date\": \"YYYY-MM-DD\"}\n"
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/Options.h"
#include "cli/RunCli.h"

using TWords = std::vector<std::string>;

// Something outside the input failed: what() in English, Text() in any language.
class ECliFailure : public std::runtime_error {
public:
    explicit ECliFailure(TCliText Text) : std::runtime_error(Text.English()), text_(std::move(Text)) {}
    const TCliText& Text() const { return text_; }

private:
    TCliText text_;
};

// A command's answer with more than its output: an exit status of its own
// (workday's ExitNo) and warnings for stderr.
struct TCommandAnswer {
    std::string Out;
    int Status = ExitOk;
    std::string Warnings;  // lines ending in "\n"
};

struct TCommand {
    const char* Name;
    const char* Synopsis;     // the arguments after the name: "[YYYY-MM-DD [HOUR]]"
    const char* Summary;      // what it does, for the usage's list of commands (marked CLI_TEXT)
    const char* Description;  // the help's prose, paragraphs ending in "\n" (marked CLI_TEXT)
    TOptionTable Options;
    // The whole output, from the arguments and options read by the table.
    std::string (*Run)(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) = nullptr;
    // Instead of Run, for output too large to hold: checks everything, then hands back the writer;
    // lines for stderr beside it (ending in "\n") go to Warnings.
    TCliWriter (*Stream)(const TWords& Args, const TCliOptions& Options, const TCliContext& Context,
                         std::string& Warnings) = nullptr;
    // Instead of Run, for an answer with its own exit status or with warnings.
    TCommandAnswer (*Answer)(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) = nullptr;
};

// The help in the language of the messages.
std::string CommandHelp(const TCommand& Command, TLanguage Language = TLanguage::English);

// Throws "too many arguments: 'x'" for a word past the first Count.
void AtMost(const TWords& Args, std::size_t Count);

// Throws "2101-01-01 lies outside the lunar table's years -849..2100" for a
// date without a lunar date.
void NeedLunarDate(const TCivilDate& Date);

// Today's date as the calendar names it (Julian before the reform), from the
// clock's moment; throws when the clock lies outside the years 1..9999.
TCivilDate CivilToday(const TCliContext& Context);

// Today as the commands take it: the context's YUELIN_TODAY when set (an
// error names it: "YUELIN_TODAY: 'x' is not a date ..."), else CivilToday.
TCivilDate TodayOf(const TCliContext& Context);
