// Options: a command's options, declared once in a table, read from its words
// and listed in its help.
//
// The words of a command hold options and arguments in any order:
// - an option is a word that starts with "-" (but is no negative number such
//   as -849, which is an argument);
// - a flag stands alone ("--json"); an option that takes a value has it after
//   "=" or as the next word, whatever that word looks like ("--format -h"
//   gives the format "-h");
// - "--" ends the options: every word after it is an argument;
// - "-h" or "--help" where an option stands asks for the command's help, which
//   wins over every fault of the other words;
// - a repeated option keeps every value, in the order given.
//
//   table {--format FORMAT, --waybar}:
//   ReadCommandLine({"--waybar", "--format", "%L"}, ...)  -> options --waybar, --format "%L"
//   ReadCommandLine({"--", "-1"}, ...)                    -> argument "-1"
//   ReadCommandLine({"--format", "-h"}, ...)              -> option --format "-h", no help
//   ReadCommandLine({"x", "--help", "--bad"}, ...)        -> HelpAsked
//   ReadCommandLine({"--bad"}, ..., "today")  -> Error "unknown option '--bad' (try 'yuelin-cli today --help')"
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CliText.h"

struct TOptionSpec {
    const char* Name;                 // with its dashes: "--years"
    const char* ValueName = nullptr;  // what its value is called in help ("FIRST[-LAST]"); none for a flag
    const char* Help = "";            // what it does, one sentence, for --help (marked CLI_TEXT)

    constexpr bool TakesValue() const { return ValueName != nullptr; }
};

using TOptionTable = std::span<const TOptionSpec>;

// The region of the schedule of days off, declared once for every command
// that reads the schedule (and for the words before a command).
inline constexpr TOptionSpec RegionOption = {
    "--region", "CODE",
    CLI_TEXT("the region whose official schedule of days off marks the days, a country code in lower case (cn), "
             "instead of YUELIN_REGION or the locale's; none for no marks")};

// The language of the output, the help and the messages, declared once for
// every command (and for the words before a command): a BCP 47 tag.
inline constexpr TOptionSpec LangOption = {
    "--lang", "TAG",
    CLI_TEXT("the language, zh-Hant (Traditional Chinese), zh-Hans (Simplified Chinese) or en (English), instead "
             "of the one LANGUAGE, LC_ALL, LC_MESSAGES or LANG names")};

// The user's file of days, declared once for every command that reads it.
inline constexpr TOptionSpec DaysFileOption = {
    "--file", "PATH",
    CLI_TEXT("the file of days to read and change instead of $XDG_DATA_HOME/yuelin/days.ics "
             "(~/.local/share/yuelin/days.ics); its folder must exist")};

// The options given to a command, in the order given; a repeated option
// keeps every value.
struct TCliOptions {
    std::vector<std::pair<std::string, std::string>> Given;  // name, value ("" for a flag)

    bool Has(const std::string& Name) const;
    std::vector<std::string> ValuesOf(const std::string& Name) const;
};

struct TCommandLine {
    TCliOptions Options;
    std::vector<std::string> Arguments;
    bool HelpAsked = false;
    TCliText Error;  // the first fault of the words, for the error line; empty for none
};

bool IsOptionWord(std::string_view Word);
bool IsHelpWord(std::string_view Word);  // -h or --help
// The option's name: the word up to its "=", if any.
std::string_view OptionName(std::string_view Word);
const TOptionSpec* FindOption(TOptionTable Table, std::string_view Name);

// Command names the command in the error line's hint.
TCommandLine ReadCommandLine(std::span<const std::string> Words, TOptionTable Table, std::string_view Command);

// "Options:" and an entry for each option of the table, its help in the
// language and wrapped to fit 80 columns; empty for an empty table.
//   "Options:\n  --years FIRST[-LAST]    the years 1..2100 to cover; ...\n"
std::string OptionsHelp(TOptionTable Table, TLanguage Language = TLanguage::English);
