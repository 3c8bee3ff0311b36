// yuelin-cli ics [--years FIRST[-LAST]] ...: the command line's iCalendar feed
// (IcsFeed). Every option is checked before the writer is handed back, so
// that bad input leaves nothing on stdout.
#include <algorithm>

#include "cli/ArgumentText.h"
#include "cli/Commands.h"
#include "cli/IcsFeed.h"

namespace {

constexpr const char* kDescription =
    "Writes an iCalendar file (RFC 5545) for GNOME Calendar, Thunderbird, Google\n"
    "Calendar, khal and the like to import:\n"
    "\n"
    "  yuelin-cli ics --years 2025-2030 --anniversary L4-10:阿公生日 > yuelin.ics\n"
    "\n"
    "Without --festivals, --terms, --lunar-days or --anniversary the file holds the\n"
    "festivals and the terms.\n"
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
    "Events never mark you busy, and each keeps its UID from run to run, so that\n"
    "importing a newer file replaces events instead of doubling them. DTSTAMP is\n"
    "SOURCE_DATE_EPOCH when set, else the current time. Years are the calendar's\n"
    "(Julian up to 1582-10-04); the file gives every day its Gregorian date, as\n"
    "iCalendar counts, and leaves out the two days of year 1 before that count.\n";

constexpr TOptionSpec kOptions[] = {
    {"--years", "FIRST[-LAST]", "the years 1..2100 to cover; this year and the next without it"},
    {"--festivals", nullptr, "the festivals of 'yuelin-cli festivals', all day"},
    {"--terms", nullptr, "the 24 solar terms at their minute, in UTC, with the Beijing time (UTC+8) in the description"},
    {"--lunar-days", nullptr, "every day's lunar date (冬月初八, 閏四月初一), all day"},
    {"--anniversary", "M-D:NAME",
     "a lunar birthday or memorial day, NAME on lunar month M (1..12, L or 閏 before it for a leap month), day D "
     "(1..30); may be given again for more"},
    {"--simplified", nullptr, "the calendar's names in simplified characters (中秋节, 惊蛰, 闰四月); NAMEs stay as written"},
};


constexpr std::int64_t kLastStamp = 253402300799;  // 9999-12-31 23:59:59 UTC

// FIRST or FIRST-LAST, each a year 1..2100.
void ReadYears(const std::string& Text, int& First, int& Last) {
    const std::size_t dash = Text.find('-');
    if (dash == 0 || (dash != std::string::npos && dash + 1 == Text.size()))
        throw ECliInputError(Quoted(Text) + " is not a year or years FIRST-LAST");
    First = ParseYear(Text.substr(0, dash), MinYear, MaxFestivalYear);
    Last = dash == std::string::npos ? First : ParseYear(Text.substr(dash + 1), MinYear, MaxFestivalYear);
    if (Last < First)
        throw ECliInputError("years " + Shown(Text) + " run backwards: the last comes before the first");
}

std::int64_t StampOf(const TCliContext& Context) {
    if (!Context.SourceDateEpoch || Context.SourceDateEpoch->empty()) return Context.UnixNow;
    const std::string& text = *Context.SourceDateEpoch;
    long long seconds;
    if (!ReadNumber(text, false, seconds) || seconds > kLastStamp)
        throw ECliInputError("SOURCE_DATE_EPOCH " + Quoted(text) + " is not a time: expected seconds since 1970-01-01 UTC");
    return seconds;
}

TCliWriter Ics(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    if (!Args.empty())
        throw ECliInputError("unexpected argument " + Quoted(Args[0]) + ": the years are given with --years");
    TIcsRequest request;
    const std::vector<std::string> years = Options.ValuesOf("--years");
    if (!years.empty()) {
        ReadYears(years.back(), request.FirstYear, request.LastYear);  // the last one given counts
    } else {
        const int year = CivilToday(Context).Year;
        if (year > MaxFestivalYear)
            throw ECliInputError("this year lies outside the lunar table's years 1..2100: give --years");
        request.FirstYear = year;
        request.LastYear = year == MaxFestivalYear ? year : year + 1;
    }
    for (const std::string& spec : Options.ValuesOf("--anniversary")) {
        TAnniversary a = ParseAnniversary(spec);
        if (std::find(request.Anniversaries.begin(), request.Anniversaries.end(), a) == request.Anniversaries.end())
            request.Anniversaries.push_back(std::move(a));
    }
    request.Festivals = Options.Has("--festivals");
    request.Terms = Options.Has("--terms");
    request.LunarDays = Options.Has("--lunar-days");
    if (!request.Festivals && !request.Terms && !request.LunarDays && request.Anniversaries.empty())
        request.Festivals = request.Terms = true;
    request.Simplified = Options.Has("--simplified");
    request.Stamp = StampOf(Context);
    return [request](std::ostream& Out) { WriteIcsFeed(Out, request); };
}

}  // namespace

constexpr TCommand IcsCommand = {
    .Name = "ics",
    .Synopsis = "[--years FIRST[-LAST]] ...",
    .Summary = "an iCalendar file of festivals, terms, lunar days and lunar anniversaries",
    .Description = kDescription,
    .Options = kOptions,
    .Stream = Ics,
};
