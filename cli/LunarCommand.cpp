// yuelin-cli lunar YYYY-MM-DD: a date's lunar date.
#include "calendar/CnCalendar.h"
#include "cli/CliHolidays.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "calendar/DayFacts.h"
#include "cli/JsonOutput.h"

namespace {

constexpr const char* kDescription = CLI_TEXT(
    "Prints the lunar date of a date of the years 1..2100: the lunar year, month\n"
    "and day, \"leap\" for a leap month, then a tab and the date in words:\n"
    "\n"
    "  2023 2 1 leap\t癸卯(兔)年閏二月初一\n"
    "\n"
    "The part before the tab is what 'yuelin-cli solar' takes back:\n"
    "  yuelin-cli solar $(yuelin-cli lunar 2023-03-22 | cut -f1)\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     CLI_TEXT("the day in full as one JSON document: the date and weekday (0 = Sunday), the lunar date {year, "
              "month, day, leap, text, ganzhi}, the Gan-Zhi {year, month, day} (the year's turning at 立春, the "
              "lunar year's at the new year), the animal, the solar term and its time (or null), the festivals, the "
              "day's place in the official schedule of days off {status, name} (or null) and the day's "
              "description, one fact a line; each name with its index, the same in every language")},
    RegionOption,
    LangOption,
};

// The plain line needs only the facts of the date. The JSON form adds the schedule of days off,
// and the warnings from loading it go back beside the text, so they stay out of the document.
TCommandAnswer Lunar(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    if (Args.empty()) throw ECliInputError(Msg("expected a date, YYYY-MM-DD"));
    AtMost(Args, 1);
    const TCivilDate date = ParseCivilDate(Args[0]);
    // Has to come before the plain answer below, which dereferences facts.Lunar without a test of
    // its own.
    NeedLunarDate(date);
    TDayFacts facts = DayFactsOf(date);
    const TCliLanguage language = CliLanguageOf(Options, Context.Language);
    if (Options.Has("--json")) {
        const TCliHolidays holidays = LoadCliHolidaysAround(Options, Context, date.Year);
        // DayFactsOf was given the date alone, so the day's place in the schedule is filled in
        // here, before LunarJson reads the facts.
        facts.Holiday = holidays.Calendar.StatusOf(date);
        return {LunarJson(facts, language.Names()), ExitOk, holidays.Warnings};
    }
    CliHolidayEnvironment(Options, Context);  // a bad --region is bad input here too
    const TLunarDate& L = *facts.Lunar;  // NeedLunarDate saw to it
    // Blanks part the numbers so that the shell splits the field before the tab into separate
    // words for 'solar': 2023-03-22 gives "2023 2 1 leap", four words, and a day of an ordinary
    // month gives three.
    return {std::to_string(L.Year) + " " + std::to_string(L.Month) + " " + std::to_string(L.Day) +
                (L.IsLeap ? " leap" : "") + "\t" + language.Names().LunarDateWithYear(L) + "\n",
            ExitOk, {}};
}

}  // namespace

// Uses Answer, not the Run of the commands that return bare text, because the result carries an
// exit code and warnings too.
constexpr TCommand LunarCommand = {
    .Name = "lunar",
    .Synopsis = "YYYY-MM-DD",
    .Summary = CLI_TEXT("the lunar date of a date"),
    .Description = kDescription,
    .Options = kOptions,
    .Answer = Lunar,
};
