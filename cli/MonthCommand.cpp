// yuelin-cli month [YYYY [MM]]: a month as a grid, or a year's twelve.
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "cli/MonthGrid.h"

namespace {

constexpr const char* kDescription = CLI_TEXT(
    "Prints a month as a grid, Sunday first, as the window's month calendar\n"
    "shows it: under each day number the day's solar term, or on the first day\n"
    "of a lunar month the month's name (閏 before a leap month), or else the\n"
    "lunar day (初一..三十); after 2100, outside the lunar table, only the terms.\n"
    "A festival's name (see 'yuelin-cli festivals') takes the place of that text.\n"
    "Today is marked: reverse video in colour, else [brackets] around its number.\n"
    "\n"
    "Without arguments: the current month. With a year only: its twelve months.\n"
    "Colour only when stdout is a terminal, and never with NO_COLOR set or\n"
    "TERM=dumb. Days stand under their weekday as the calendar counts it (Julian\n"
    "before the reform); 1582-10-05..14 never were and are left out. In English\n"
    "the texts are the cells' short forms (15, 8th mo., Mid-Autumn), and one too\n"
    "wide for its cell takes a second line.\n");

constexpr TOptionSpec kOptions[] = {LangOption};

// One style serves all grids of the call. For a whole year today's date goes to each of the
// twelve, and MonthGridText marks it only in the month that holds it.
std::string Month(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 2);
    TGridStyle style;
    // The style keeps a pointer, not a copy, so these names must outlive the last MonthGridText
    // call.
    style.Names = &CliLanguageOf(Options, Context.Language).Names();
    style.Today = DatePart(Context.Now);
    style.Colour = Context.Colour;
    if (Args.empty()) {
        const TCivilDate today = CivilToday(Context);
        return MonthGridText(today.Year, today.Month, style);
    }
    const int year = ParseYear(Args[0]);
    // The empty case has returned and AtMost caps the words at two, so without a second word there
    // is just a year, and the loop below runs.
    if (Args.size() == 2) return MonthGridText(year, ParseMonth(Args[1]), style);
    std::string out;
    for (int month = 1; month <= 12; ++month) {
        // Each grid already ends its last line with a newline, so one more makes the gap; none
        // goes before January, or the output would start with an empty line.
        if (month > 1) out += '\n';  // a blank line between months
        out += MonthGridText(year, month, style);
    }
    return out;
}

}  // namespace

constexpr TCommand MonthCommand = {
    .Name = "month",
    .Synopsis = "[YYYY [MM]]",
    .Summary = CLI_TEXT("a month with lunar days and solar terms"),
    .Description = kDescription,
    .Options = kOptions,
    .Run = Month,
};
