// yuelin-cli today [--format FORMAT] [--waybar] [--json]: today's lunar date
// in one line, for a status bar.
#include "calendar/CnCalendar.h"
#include "cli/CliHolidays.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "calendar/DayTexts.h"
#include "cli/JsonOutput.h"
#include "cli/TodayLine.h"

namespace {

// Describes the current day for a status bar as a plain line, a line of JSON for the bar, or a
// full JSON document. ShowToday settles the date, rejects options that clash, then gathers the
// day's facts and its place in the schedule of days off. The formatters read those same facts, so
// they must be complete before any output is made.
constexpr const char* kDescription = CLI_TEXT(
    "Prints today's lunar date in one line, for a status bar: by default the\n"
    "lunar month and day, then the solar term and the festivals when the day\n"
    "has any (\"八月十五 中秋節\"). FORMAT takes these placeholders:\n"
    "\n"
    "  %Y %m %d  the date: year, month, day (2025, 10, 06)\n"
    "  %L        the lunar month and day (八月十五)\n"
    "  %G        the lunar year's Gan-Zhi (乙巳)\n"
    "  %A        the lunar year's animal (蛇)\n"
    "  %T        the day's solar term, or nothing\n"
    "  %F        the day's festivals joined by a space, or nothing\n"
    "  %H        the day's place in the official schedule (國慶節 休息日,\n"
    "            補班（國慶節）), or nothing on an ordinary day\n"
    "  %%        a percent sign\n"
    "\n"
    "Today is the local date; YUELIN_TODAY=YYYY-MM-DD in the environment, when\n"
    "set and not empty, stands in for it (for tests and scripts). A day after\n"
    "2100, past the lunar table, is an error. In English the parts of the line\n"
    "and the festivals of %F are separated by a comma and a space.\n");

constexpr TOptionSpec kOptions[] = {
    {"--format", "FORMAT", CLI_TEXT("the line made from FORMAT (above) instead; given twice, the last one counts")},
    {"--waybar", nullptr,
     CLI_TEXT("one line of JSON instead: {\"text\", \"tooltip\", \"class\"}, the text being the line above, the "
              "tooltip the day's description (date and weekday, lunar date, day Gan-Zhi, term and its time, "
              "festivals, the day off or make-up working day; one a line) and the class \"holiday\" on a day off, "
              "else \"festival\", \"term\" or \"plain\"")},
    {"--json", nullptr,
     CLI_TEXT("the day in full as one JSON document instead, as 'yuelin-cli lunar --json' gives it")},
    RegionOption,
    LangOption,
};

TCommandAnswer ShowToday(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 0);
    const TCivilDate date = TodayOf(Context);
    // A date past the lunar table stops the command here. When the date came from the override,
    // the message is prefixed with YUELIN_TODAY, so that the user sees which setting to change;
    // otherwise the error passes on as it was.
    try {
        NeedLunarDate(date);
    } catch (const ECliInputError& e) {
        if (Context.TodayOverride.empty()) throw;
        throw ECliInputError(Msg("YUELIN_TODAY: %1", {e.Text()}));
    }
    const bool json = Options.Has("--json");
    // Both clashes are refused before the schedule is loaded. --waybar with --format is allowed,
    // since the format then makes the text of the bar's JSON.
    if (json && Options.Has("--waybar")) throw ECliInputError(Msg("--json and --waybar exclude each other"));
    if (json && Options.Has("--format")) throw ECliInputError(Msg("--json and --format exclude each other"));
    const TNames& names = CliLanguageOf(Options, Context.Language).Names();
    const TCliHolidays holidays = LoadCliHolidaysAround(Options, Context, date.Year);
    TDayFacts facts = DayFactsOf(date);
    // The schedule's status is added separately, and has to be set before the facts reach a
    // formatter, or the day off would be missing from the line, the tooltip and the class.
    facts.Holiday = holidays.Calendar.StatusOf(date);
    TCommandAnswer answer;
    answer.Warnings = holidays.Warnings;
    const std::vector<std::string> formats = Options.ValuesOf("--format");
    if (json) {
        answer.Out = LunarJson(facts, names);
        return answer;
    }
    // The last --format wins: with '--format %L --format %G' the line is made from %G alone. The
    // test for an empty list must come first, as back() needs an element.
    const std::string line = formats.empty() ? DefaultTodayLine(facts, names) : TodayLine(formats.back(), facts, names);
    if (Options.Has("--waybar"))
        answer.Out = WaybarJson(line, DayDescription(facts, names), TodayClass(facts));
    else
        answer.Out = line + "\n";
    return answer;
}

}  // namespace

// Uses Answer where a plain command uses Run, because a Run result is text only, while an answer
// also carries the schedule's warnings, which RunCli keeps apart from the output.
constexpr TCommand TodayCommand = {
    .Name = "today",
    .Synopsis = "[--format FORMAT] [--waybar]",
    .Summary = CLI_TEXT("today's lunar date, for a status bar"),
    .Description = kDescription,
    .Options = kOptions,
    .Answer = ShowToday,
};
