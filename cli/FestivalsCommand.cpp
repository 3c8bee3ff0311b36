// yuelin-cli festivals [YYYY]: the year's traditional festivals.
#include "cli/CliHolidays.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "cli/YearEvents.h"

namespace {

constexpr const char* kDescription = CLI_TEXT(
    "Prints the traditional festivals whose date falls in the year (1..2100), one\n"
    "a line in date order, the date and the name separated by a tab:\n"
    "\n"
    "  2025-10-06\t中秋節\n"
    "\n"
    "The lunar festivals fall on their day of an ordinary month, never of a leap\n"
    "month: 春節 1/1, 元宵節 1/15, 龍抬頭 2/2, 上巳節 3/3, 端午節 5/5, 七夕 7/7,\n"
    "中元節 7/15, 中秋節 8/15, 重陽節 9/9, 寒衣節 10/1, 下元節 10/15, 臘八節 12/8,\n"
    "小年 12/23, and 除夕 on the last day before 正月初一. 寒食節 is the day before\n"
    "the 清明 term day, 清明節 and 冬至節 the term days themselves. Two festivals of\n"
    "one day keep that order.\n"
    "\n"
    "Without arguments: the current year. In early years where the lunar table\n"
    "gives some dates no lunar date, their festivals are simply absent.\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     CLI_TEXT("one JSON document instead: an array of {\"date\", \"name\", \"index\", \"holiday\"}, in the same "
              "order, the index 0..16 naming the festival in every language (春節 0, 中秋節 7), the holiday being "
              "the day's place in the official schedule of days off {status, name, index}, or null")},
    RegionOption,
    LangOption,
};

// Both forms draw on the same YearFestivals list, so text and JSON hold the same festivals in the
// same order. A returned answer has ExitOk in either form.
TCommandAnswer Festivals(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    int year;
    if (Args.empty()) {
        // The clock is not bound by the lunar table, so the current year is held to the same upper
        // limit as a typed one: 2100 passes, 2101 throws.
        year = CivilToday(Context).Year;
        if (year > MaxFestivalYear) throw ECliInputError(Msg("this year lies outside the lunar table's years 1..2100"));
    } else {
        year = ParseYear(Args[0], MinYear, MaxFestivalYear);
    }
    const TNames& names = CliLanguageOf(Options, Context.Language).Names();
    if (!Options.Has("--json")) {
        CliHolidayEnvironment(Options, Context);  // a bad --region is bad input here too
        return {FestivalsText(year, names), ExitOk, {}};
    }
    // The JSON form gives each day's place in the official schedule, so it alone reads the
    // schedule and can carry warnings about it; the text form returns an empty warning string.
    const TCliHolidays holidays = LoadCliHolidaysAround(Options, Context, year);
    return {FestivalsJson(YearFestivals(year), holidays.Calendar, names), ExitOk, holidays.Warnings};
}

}  // namespace

constexpr TCommand FestivalsCommand = {
    .Name = "festivals",
    .Synopsis = "[YYYY]",
    .Summary = CLI_TEXT("the year's traditional festivals"),
    .Description = kDescription,
    .Options = kOptions,
    .Answer = Festivals,
};

// Has external linkage, unlike the functions above, so other files can call it. Each festival ends
// with its own newline, the last one included: 2025 has the line "2025-10-06\t中秋節\n" when the
// names are traditional Chinese. A year without festivals gives an empty string.
std::string FestivalsText(int Year, const TNames& Names) {
    std::string out;
    for (const TDatedFestival& f : YearFestivals(Year))
        out += DateText(f.Date.Year, f.Date.Month, f.Date.Day) + "\t" + Names.Festival(f.Festival) + "\n";
    return out;
}
