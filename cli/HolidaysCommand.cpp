// yuelin-cli holidays [YYYY] [--json] [--next] [--import FILE]: the official
// schedule of days off, and a new year's file added to it.
#include "cli/ArgumentText.h"
#include "cli/CliHolidays.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "cli/HolidayImport.h"
#include "cli/JsonOutput.h"

namespace {

constexpr const char* kDescription = CLI_TEXT(
    "Prints the official schedule of days off of a year, this year's without\n"
    "YYYY: one line for each day the year's notice lists, the date, 休 for a day\n"
    "off or 班 for a make-up working day, and the holiday, separated by tabs:\n"
    "\n"
    "  2026-10-01\t休\t國慶節\n"
    "  2026-10-10\t班\t國慶節\n"
    "\n"
    "Days that follow the ordinary week are not listed. A notice may list days of\n"
    "the year before (the 2007 notice's 2006-12-30). A year without a schedule\n"
    "prints nothing and says so in one line on stderr; the exit status is 0.\n"
    "\n"
    "The schedule is read from files YYYY.json of the region's folder\n"
    "yuelin/holidays/REGION/ under $XDG_DATA_HOME (~/.local/share), then under\n"
    "each of $XDG_DATA_DIRS, then beside the program; a user's file replaces the\n"
    "shipped file of its year, and a malformed file is skipped with one line on\n"
    "stderr. The region is --region, else YUELIN_REGION, else the locale's\n"
    "country (LC_ALL, LC_TIME, LANG; the C locale's is cn).\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     CLI_TEXT("one JSON document instead: an array of {\"date\", \"status\", \"holiday\", \"index\"}, the status "
              "\"off\" or \"work\", the index 0..6 naming the holiday in every language (元旦 0, 國慶節 6), or null "
              "for a name as the file writes it")},
    {"--next", nullptr, CLI_TEXT("the next block of days off, the first that starts today or later, instead of a year")},
    {"--import", "FILE",
     CLI_TEXT("checks a schedule file and copies it into the user's folder as YYYY.json, keeping the file it "
              "replaces as YYYY.json.bak; a malformed or unreadable file is refused (exit status 2) and nothing "
              "changes")},
    RegionOption,
    LangOption,
};

// Writes one line for each pair, in the order given, without sorting. The marks come from the
// names, so they follow the chosen language. A status other than Off gets the working-day mark:
// 2026-10-10 as a make-up day gives "2026-10-10\t班\t國慶節\n".
std::string DayLines(const std::vector<std::pair<TCivilDate, THolidayStatus>>& Days, const TNames& names) {
    std::string out;
    for (const auto& [date, status] : Days)
        out += DateText(date.Year, date.Month, date.Day) + "\t" +
               (status.Day == THolidayDay::Off ? names.OffMark() : names.WorkMark()) + "\t" +
               names.HolidayOf(status) + "\n";
    return out;
}

// Handles --import on behalf of Holidays, which calls it only when that option is present. The
// arguments, the region and the target folder are settled before ImportHolidayFile touches the
// disk.
TCommandAnswer Import(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    // AtMost in Holidays lets one argument through, so "holidays 2027 --import FILE" gets as far
    // as this and is refused here.
    if (!Args.empty()) throw ECliInputError(Msg("--import takes no year: the file's \"year\" says it"));
    // When both options are given, the message names --next.
    if (Options.Has("--next") || Options.Has("--json"))
        throw ECliInputError(
            Msg("%1 does not go with --import", {std::string(Options.Has("--next") ? "--next" : "--json")}));
    const std::vector<std::string> files = Options.ValuesOf("--import");
    if (files.size() > 1) throw ECliInputError(Msg("--import takes one file at a time"));
    const THolidayEnvironment environment = CliHolidayEnvironment(Options, Context);
    // A schedule belongs to one region's folder, so an empty region leaves no place to put the
    // file. Reading a year without a region is milder: Holidays only warns.
    const std::string region = RegionOf(environment);
    if (region.empty())
        throw ECliInputError(
            Msg("no region to import into (--region none, or a locale without a country): give --region"));
    const std::filesystem::path folder = UserHolidayFolder(region, environment);
    if (folder.empty()) throw ECliInputError(Msg("no folder of the user's: neither XDG_DATA_HOME nor HOME is set"));
    const THolidayImport done = ImportHolidayFile(files.front(), folder);
    const TLanguage language = CliLanguageOf(Options, Context.Language).Messages;
    std::string out = Msg("imported the schedule of %1 into %2", {std::to_string(done.Year), Escaped(done.Target.string())})
                          .In(language) + "\n";
    // The backup's name is built here in the same way as in ImportHolidayFile, by adding ".bak" to
    // the target; the two must change together.
    if (done.KeptBackup)
        out += Msg("the file it replaces is kept as %1", {Escaped(done.Target.string() + ".bak")}).In(language) + "\n";
    return {out, ExitOk, {}};
}

// Loads the schedule, picks the days to list into one optional, then prints them as text or JSON.
// Missing schedules are no error: they add a warning and leave the output empty.
TCommandAnswer Holidays(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    if (Options.Has("--import")) return Import(Args, Options, Context);
    const bool next = Options.Has("--next");
    if (next && !Args.empty()) throw ECliInputError(Msg("--next takes no year"));
    const TCliLanguage language = CliLanguageOf(Options, Context.Language);
    // With --next there is no argument, so this is the current year; it then serves only the
    // message for a missing region.
    const int year = Args.empty() ? TodayOf(Context).Year : ParseYear(Args[0]);
    // Without --next the date stays at its default and is not read below.
    const TCivilDate today = next ? TodayOf(Context) : TCivilDate{};
    // The search for the next block starts from yesterday, which on 1 January lies in the year
    // before; hence Year - 1.
    const TCliHolidays holidays = next ? LoadCliHolidays(Options, Context, today.Year - 1)
                                       : LoadCliHolidaysAround(Options, Context, year);
    const THolidayCalendar& calendar = holidays.Calendar;
    TCommandAnswer answer;
    answer.Warnings = holidays.Warnings;
    std::optional<std::vector<std::pair<TCivilDate, THolidayStatus>>> days;  // none: nothing to tell
    // Asked first, since neither a block nor a year can be looked up without a region. The hint
    // about --import is left out here, because Import refuses an empty region as well.
    if (holidays.Region.empty()) {
        answer.Warnings += "yuelin-cli: holidays: " + NoScheduleText(holidays, year).In(language.Messages) + "\n";
    } else if (next) {
        // Starting today or later: the first block after the day before.
        const std::optional<THolidayBlock> block = calendar.NextOffBlock(DaysAfter(today, -1));
        // The block runs from First to Last, and the days listed between them are printed just as
        // a year's days are. On 2026-10-01 the search starts after 2026-09-30, so a block that
        // begins today is still found.
        if (block) {
            days = calendar.ListedDays(block->First, block->Last);
        } else {
            // Empty() is tested before Years().back() is taken, because back() on an empty list is
            // undefined. The last year tells the user how far the schedule reaches.
            const std::string from = DateText(today.Year, today.Month, today.Day);
            const TCliText none =
                calendar.Empty()
                    ? Msg("no days off from %1 on in the schedule of region %2", {from, holidays.Region})
                    : Msg("no days off from %1 on in the schedule of region %2, whose last year is %3",
                          {from, holidays.Region, std::to_string(calendar.Years().back())});
            answer.Warnings += "yuelin-cli: holidays: " + none.In(language.Messages) + "\n";
        }
    } else if (calendar.Covers(year)) {
        // These are the days of that year's notice, not of the calendar year, so some dates may
        // lie in the year before.
        days = calendar.NoticeDays(year);
    } else {
        answer.Warnings += "yuelin-cli: holidays: " +
                           Msg("%1 (add one with 'yuelin-cli holidays --import FILE')", {NoScheduleText(holidays, year)})
                               .In(language.Messages) +
                           "\n";
    }
    // An unset optional leaves Out empty, and the warning added above says why. The language
    // changes the names and marks, not the choice of days.
    if (days) answer.Out = Options.Has("--json") ? HolidaysJson(*days, language.Names()) : DayLines(*days, language.Names());
    return answer;
}

}  // namespace

// Uses Answer, not the Stream member that ics uses: Holidays builds its whole output first, so an
// exception on the way leaves no partial answer.
constexpr TCommand HolidaysCommand = {
    .Name = "holidays",
    .Synopsis = "[YYYY | --next | --import FILE]",
    .Summary = CLI_TEXT("the official schedule of days off (休, 班)"),
    .Description = kDescription,
    .Options = kOptions,
    .Answer = Holidays,
};
