// yuelin-cli report [YYYY-MM-DD [HOUR]]: the query page's date report.
#include "calendar/DateReport.h"
#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "platform/LocaleNames.h"

namespace {

// The report of a day of the civil calendar, its first line in the locale's words.
std::vector<std::string> ReportLines(int Year, int Month, int Day, int Hour) {
    const TLocaleNames& locale = LocaleNames();
    return DateReportLines(DayFactsOf({Year, Month, Day}, TFactsDetail::Report), Hour,
                           {locale.LongMonthNames, locale.LongDayNames});
}

constexpr const char* kDescription =
    "Prints the date report of the window's query page, line for line: the date,\n"
    "the lunar date, the Gan-Zhi of year, month, day and hour, the day's signs,\n"
    "the seasonal periods, the day counts and the year's solar terms.\n"
    "\n"
    "Without arguments: today at the current hour. A date without an hour is\n"
    "reported at hour 0. HOUR is 0..24, as the window's hour input takes it;\n"
    "a larger hour is an error, not clamped, so that a script never gets the\n"
    "report of an hour it did not ask for. The month and weekday names of the\n"
    "first line come from the locale (LC_ALL, LC_TIME, LANG); the first line\n"
    "ends in a carriage return, as in the window.\n";

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     "one JSON document instead: {\"date\", \"hour\", \"lines\"}, the lines as an array, the first one "
     "without its carriage return"},
};

std::string Report(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 2);
    TCivilDate date;
    int hour = 0;
    if (Args.empty()) {
        date = CivilToday(Context);
        int minute, second, ms;
        DecodeTime(Context.Now, hour, minute, second, ms);
    } else {
        date = ParseCivilDate(Args[0]);
        if (Args.size() == 2) hour = ParseHour(Args[1]);
    }
    if (Options.Has("--json"))
        return ReportJson(date.Year, date.Month, date.Day, hour, ReportLines(date.Year, date.Month, date.Day, hour));
    return ReportText(date.Year, date.Month, date.Day, hour);
}

}  // namespace

constexpr TCommand ReportCommand = {
    .Name = "report",
    .Synopsis = "[YYYY-MM-DD [HOUR]]",
    .Summary = "the date report of the window's query page",
    .Description = kDescription,
    .Options = kOptions,
    .Run = Report,
};

std::string ReportText(int Year, int Month, int Day, int Hour) {
    std::string out;
    for (const std::string& line : ReportLines(Year, Month, Day, Hour)) out += line + "\n";
    return out;
}
