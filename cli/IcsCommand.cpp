// yuelin-cli ics [--years FIRST[-LAST]] ...: the command line's iCalendar feed
// (IcsFeed). Every option is checked before the writer is handed back, so
// that bad input leaves nothing on stdout.
#include <algorithm>
#include <memory>

#include "cli/ArgumentText.h"
#include "cli/CliDays.h"
#include "cli/CliHolidays.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "cli/IcsFeed.h"
#include "cli/LunarAnniversary.h"
#include "holidays/HolidaySources.h"

namespace {

constexpr const char* kDescription = CLI_TEXT(
    "Writes an iCalendar file (RFC 5545) for GNOME Calendar, Thunderbird, Google\n"
    "Calendar, khal and the like to import:\n"
    "\n"
    "  yuelin-cli ics --years 2025-2030 --anniversary L4-10:阿公生日 > yuelin.ics\n"
    "\n"
    "Without --festivals, --terms, --lunar-days, --anniversary, --mine or\n"
    "--holidays the file holds the festivals and the terms.\n"
    "\n"
    "An anniversary gives one all-day event for every lunar year whose date falls\n"
    "in the years asked for:\n"
    "  - Day 30 in a month that has only 29 days falls on the 29th.\n"
    "  - A leap-month anniversary falls in the ordinary month of the same number\n"
    "    in years without that leap month.\n"
    "  - An ordinary-month anniversary always stays in the ordinary month, also in\n"
    "    years that have a leap month of that number.\n"
    "Calendars cannot repeat an event by the lunar calendar themselves (RFC 7529's\n"
    "RSCALE, which most ignore), so each year's date is written out.\n"
    "\n"
    "--mine adds the days kept with 'yuelin-cli days' (lunar or Gregorian, from\n"
    "the year each was added in) the same way, each with its note and its\n"
    "reminder; a day given by --anniversary too is written once, with the same\n"
    "UID. A file of days that cannot be read wholly is refused (exit status 2).\n"
    "\n"
    "--holidays adds the official schedule of days off, from the files the window\n"
    "reads for the region:\n"
    "  - each block of days off in a row is one all-day event, with CATEGORIES 休假:\n"
    "    \"國慶節 休假 (7 天)\";\n"
    "  - each make-up working day is one, with CATEGORIES 補班: \"補班 (國慶節)\".\n"
    "A year without a schedule file gets no such events, and a line on stderr says\n"
    "so.\n"
    "\n"
    "Events never mark you busy, and each keeps its UID from run to run, so that\n"
    "importing a newer file replaces events instead of doubling them. DTSTAMP is\n"
    "SOURCE_DATE_EPOCH when set, else the current time. Years are the calendar's\n"
    "(Julian up to 1582-10-04); the file gives every day its Gregorian date, as\n"
    "iCalendar counts, and leaves out the two days of year 1 before that count.\n"
    "\n"
    "The calendar's words are in the language chosen (--lang, else the\n"
    "environment's), which each SUMMARY and DESCRIPTION states:\n"
    "SUMMARY;LANGUAGE=zh-Hant:中秋節. An anniversary's NAME stays as written.\n");

constexpr TOptionSpec kOptions[] = {
    {"--years", "FIRST[-LAST]", CLI_TEXT("the years 1..2100 to cover; this year and the next without it")},
    {"--festivals", nullptr, CLI_TEXT("the festivals of 'yuelin-cli festivals', all day")},
    {"--terms", nullptr,
     CLI_TEXT("the 24 solar terms at their minute, in UTC, with the Beijing time (UTC+8) in the description")},
    {"--lunar-days", nullptr, CLI_TEXT("every day's lunar date (冬月初八, 閏四月初一), all day")},
    {"--anniversary", "M-D:NAME",
     CLI_TEXT("a lunar birthday or memorial day, NAME on lunar month M (1..12, L or 閏 before it for a leap month), "
              "day D (1..30); may be given again for more")},
    {"--mine", nullptr,
     CLI_TEXT("your own days, kept with 'yuelin-cli days', all day on each of their dates, with their reminders")},
    DaysFileOption,
    {"--holidays", nullptr,
     CLI_TEXT("the official days off, a block of them as one event, and the make-up working days")},
    {"--simplified", nullptr,
     CLI_TEXT("the same as --lang zh-Hans: the calendar's names in simplified characters (中秋节, 惊蛰, 闰四月); "
              "NAMEs stay as written")},
    RegionOption,
    LangOption,
};


// The largest stamp accepted, itself included. An iCalendar date-time has four digits for the
// year, so the next second, in year 10000, has no form there.
constexpr std::int64_t kLastStamp = 253402300799;  // 9999-12-31 23:59:59 UTC

// FIRST or FIRST-LAST, each a year 1..2100.
void ReadYears(const std::string& Text, int& First, int& Last) {
    // Splits at the first dash. A dash at the start ("-2030") or at the end ("2025-") would leave
    // one side empty, so both are refused with a message about the whole form.
    const std::size_t dash = Text.find('-');
    if (dash == 0 || (dash != std::string::npos && dash + 1 == Text.size()))
        throw ECliInputError(Msg("%1 is not a year or years FIRST-LAST", {Quoted(Text)}));
    // Without a dash the position is npos, and substr(0, npos) is the whole text. "2025-2030" has
    // its dash at 4 and gives 2025 and 2030; "2025" gives 2025 for both ends. Equal years are a
    // valid range.
    First = ParseYear(Text.substr(0, dash), MinYear, MaxFestivalYear);
    Last = dash == std::string::npos ? First : ParseYear(Text.substr(dash + 1), MinYear, MaxFestivalYear);
    if (Last < First)
        throw ECliInputError(Msg("years %1 run backwards: the last comes before the first", {Shown(Text)}));
}

// Chooses the feed's DTSTAMP. A fixed SOURCE_DATE_EPOCH keeps the stamp the same from run to run,
// and an empty variable counts as unset.
std::int64_t StampOf(const TCliContext& Context) {
    if (!Context.SourceDateEpoch || Context.SourceDateEpoch->empty()) return Context.UnixNow;
    const std::string& text = *Context.SourceDateEpoch;
    long long seconds;
    if (!ReadNumber(text, false, seconds) || seconds > kLastStamp)
        throw ECliInputError(
            Msg("SOURCE_DATE_EPOCH %1 is not a time: expected seconds since 1970-01-01 UTC", {Quoted(text)}));
    return seconds;
}

// "2027-2030", "2001, 2003-2005": the years of a sorted list, runs joined.
std::string YearRuns(const std::vector<int>& Years) {
    // Needs the years ascending and without duplicates, as LoadSchedule's counting loop supplies
    // them. For 2001, 2003, 2004, 2005 the first pass ends with j = i = 0 and writes "2001"; the
    // second goes from i = 1 to j = 3 and adds ", 2003-2005"; i is then 4 and the loop ends. An
    // empty list gives an empty string.
    std::string text;
    for (std::size_t i = 0; i < Years.size();) {
        std::size_t j = i;
        while (j + 1 < Years.size() && Years[j + 1] == Years[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(Years[i]);
        // A run of one year is written without a dash.
        if (j > i) {
            text += '-';
            text += std::to_string(Years[j]);
        }
        i = j + 1;
    }
    return text;
}

// The region's schedule, read as the window reads it. Each skipped file and
// the years asked for without a file are a warning, and the feed goes on
// without them.
std::shared_ptr<const THolidayCalendar> LoadSchedule(const TIcsRequest& Request, std::string& Region,
                                                     const TCliOptions& Options, const TCliContext& Context,
                                                     std::string& Warnings, TLanguage Language) {
    // Not const, because the calendar is moved out at the end; its last use through load must stay
    // before that move.
    TCliHolidays load = LoadCliHolidays(Options, Context);
    // Ics passes request.Region as Region and the same request as Request, so this write changes
    // the object that Request refers to. It does no harm because only the years are read from
    // Request.
    Region = load.Region;
    Warnings += load.Warnings;
    if (Region.empty()) {
        Warnings += "yuelin-cli: ics: " +
                    Msg("no official holidays: the holiday region is none (--region, YUELIN_REGION, or a locale "
                        "without a territory)")
                        .In(Language) +
                    "\n";
    } else {
        std::vector<int> missing;
        // Each year is tested by itself, as gaps may lie anywhere in the range; YearRuns then
        // joins them, so that a long range gives one short warning instead of a line a year.
        for (int year = Request.FirstYear; year <= Request.LastYear; ++year)
            if (!load.Calendar.Covers(year)) missing.push_back(year);
        if (!missing.empty())
            Warnings += "yuelin-cli: ics: " +
                        Msg("no official holiday schedule for %1 (region %2)", {YearRuns(missing), Region}).In(Language) +
                        "\n";
    }
    // Shared ownership lets the calendar outlive Ics, whose writer runs later. The pointer is not
    // null even when the region is empty.
    return std::make_shared<const THolidayCalendar>(std::move(load.Calendar));
}

// Turns the options into a request and returns a writer that has not yet run. Whatever can be
// refused is checked here by exception, before output starts. Warnings are appended to the
// caller's string, first those about the user's own days, then those about the schedule.
TCliWriter Ics(const TWords& Args, const TCliOptions& Options, const TCliContext& Context, std::string& Warnings) {
    if (!Args.empty())
        throw ECliInputError(Msg("unexpected argument %1: the years are given with --years", {Quoted(Args[0])}));
    TIcsRequest request;
    const std::vector<std::string> years = Options.ValuesOf("--years");
    if (!years.empty()) {
        ReadYears(years.back(), request.FirstYear, request.LastYear);  // the last one given counts
    } else {
        // The default range is this year and the next, cut at the table's end: 2099 gives
        // 2099-2100, 2100 gives 2100 alone, and 2101 is refused.
        const int year = CivilToday(Context).Year;
        if (year > MaxFestivalYear)
            throw ECliInputError(Msg("this year lies outside the lunar table's years 1..2100: give --years"));
        request.FirstYear = year;
        request.LastYear = year == MaxFestivalYear ? year : year + 1;
    }
    // A day is written once, however often it is given: the same rule and name
    // make the same UIDs.
    const auto add = [&](TUserDay Day) {
        // Both rule and name must match, so two people with the same birthday keep an event each.
        // The first day added wins, which makes the order of the calls to add matter.
        const auto same = [&](const TUserDay& d) { return d.Rule == Day.Rule && d.Name == Day.Name; };
        if (std::none_of(request.Anniversaries.begin(), request.Anniversaries.end(), same))
            request.Anniversaries.push_back(std::move(Day));
    };
    // Parsed now but added only after the stored days. A malformed option thus throws before any
    // file of days is read, while a stored day still comes first among duplicates.
    std::vector<TUserDay> anniversaries;
    // Every value counts here, whereas of several --years only the last does.
    for (const std::string& spec : Options.ValuesOf("--anniversary")) {
        TAnniversary a = ParseAnniversary(spec);
        anniversaries.emplace_back();
        anniversaries.back().Rule = a.Rule;
        anniversaries.back().Name = std::move(a.Name);
    }
    request.Festivals = Options.Has("--festivals");
    request.Terms = Options.Has("--terms");
    request.LunarDays = Options.Has("--lunar-days");
    const bool holidays = Options.Has("--holidays"), mine = Options.Has("--mine");
    // The file option names the file of days, which is read only with --mine; alone it would have
    // no effect, so it is refused.
    if (!mine && Options.Has("--file")) throw ECliInputError(Msg("--file goes with --mine"));
    // Tests the parsed list, not request.Anniversaries, which is still empty at this point.
    // Options such as --years or --lang choose no content, so with them alone the default of
    // festivals and terms still applies.
    if (!request.Festivals && !request.Terms && !request.LunarDays && anniversaries.empty() && !holidays && !mine)
        request.Festivals = request.Terms = true;
    const TCliLanguage language = CliLanguageOf(Options, Context.Language);
    // Words is the language of the calendar's own text, while Messages, used further down, is that
    // of the warnings.
    request.Language = language.Words;
    request.Stamp = StampOf(Context);
    // Read last, once every word is known good, so that bad input notes nothing.
    if (holidays) CliHolidayEnvironment(Options, Context);  // a bad --region is bad input
    // A stored day comes first: given by --anniversary too, it keeps its note and reminder.
    if (mine) {
        const TCliDays days = LoadCliDays(Options, Context);
        for (const TUserDay& day : days.Load.File.Days()) add(day);
        // An empty file of days is a warning, not an error: the other events asked for are still
        // written.
        if (days.Load.File.Days().empty())
            Warnings += "yuelin-cli: ics: " +
                        Msg("no days of your own in %1 (add one with 'yuelin-cli days add')",
                            {Escaped(days.Place.File.string())})
                            .In(language.Messages) +
                        "\n";
    }
    for (TUserDay& day : anniversaries) add(std::move(day));
    std::shared_ptr<const THolidayCalendar> schedule;
    // Runs after the years are settled, because LoadSchedule compares them with the years that the
    // schedule covers.
    if (holidays) {
        schedule = LoadSchedule(request, request.Region, Options, Context, Warnings, language.Messages);
        // A plain pointer that owns nothing; the shared pointer beside it keeps the calendar
        // alive.
        request.Holidays = schedule.get();
    }
    // Captures by value, since the writer runs after this function's locals are gone. The copied
    // request still points at the calendar, and the captured schedule holds it for as long as the
    // writer exists. Dropping that capture, though the body never names it directly, or capturing
    // by reference, would leave Holidays dangling.
    return [request, schedule](std::ostream& Out) { WriteIcsFeed(Out, request); };
}

}  // namespace

// Uses Stream in place of Answer: the feed may span many years and is written straight to the
// output stream rather than gathered in one string by Ics.
constexpr TCommand IcsCommand = {
    .Name = "ics",
    .Synopsis = "[--years FIRST[-LAST]] ...",
    .Summary = CLI_TEXT("an iCalendar file of festivals, terms, lunar days, anniversaries and days off"),
    .Description = kDescription,
    .Options = kOptions,
    .Stream = Ics,
};
