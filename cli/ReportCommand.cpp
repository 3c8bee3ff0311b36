// yuelin-cli report [YYYY-MM-DD [HOUR]]: the query page's date report.
#include "calendar/DateReport.h"
#include "calendar/CnCalendar.h"
#include "cli/CliLanguage.h"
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

// TermTimeText takes a whole term time, so the hour and minute are wrapped in one, with zeros in
// the fields before them.
std::string Clock(int Hour, int Minute) { return TermTimeText({0, 0, Hour, Minute}); }

// The report in a language other than the calendar's own: the same facts,
// one a line, each after its label in that language.
std::vector<std::string> FactLines(int Year, int Month, int Day, int H, const TNames& Names) {
    const TDayFacts F = DayFactsOf({Year, Month, Day}, TFactsDetail::Report);
    // A day that is no civil date gets no lines, and leaving here keeps the code below from
    // dereferencing Signs for it.
    if (!IsCivilDate(F.Date)) return {};
    const TDaySigns& s = *F.Signs;
    const TLanguage language = Names.Language();
    // Held as messages whose names are already in the output language; the loop at the end puts
    // the labels into that language too.
    std::vector<TCliText> lines;
    lines.push_back(Msg("Date: %1", {Names.DateAndWeekday(F.Date, F.Weekday)}));
    lines.push_back(Msg("Hour: %1", {std::to_string(H)}));
    // Hour 24, which the command accepts, is looked up as 23; the hour line above still prints 24.
    const std::string& hourGanZhi = Names.GanZhi(HourGanZhiOf(Year, Month, Day, H == 24 ? 23 : H));
    if (F.Lunar) lines.push_back(Msg("Lunar date: %1", {Names.LunarDateWithYear(*F.Lunar)}));
    // Without a lunar date (after 2100) there is no animal to name.
    lines.push_back(Msg("Year: %1", {F.Lunar ? Names.GanZhiAndAnimal(F.YearGanZhi, F.Animal) : Names.GanZhi(F.YearGanZhi)}));
    lines.push_back(Msg("Month: %1", {Names.GanZhi(F.MonthGanZhi)}));
    lines.push_back(Msg("Day: %1", {Names.GanZhi(F.DayGanZhi)}));
    lines.push_back(Msg("Hour's Gan-Zhi: %1", {hourGanZhi}));
    lines.push_back(Msg("Zodiac sign: %1", {Names.Sign(s.Sign)}));
    // Present just when a term falls on this day; the whole year's terms follow at the end
    // regardless.
    if (F.Term) lines.push_back(Msg("Solar term of the day: %1", {Names.Term(F.Term->Term)}));
    lines.push_back(Msg("Lunar mansion: %1", {Names.MansionFull(s.Mansion)}));
    lines.push_back(Msg("NaYin element: %1", {Names.Element(s.NaYin)}));
    lines.push_back(Msg("Day officer: %1", {Names.Officer(s.Officer)}));
    lines.push_back(Msg("Fetus god: %1", {Names.FetusGod(F.DayGanZhi)}));
    // A negative index stands for a day outside the period and 0 is inside it, so a bare truth
    // test would get both wrong: -1 would print a line and 0 would not. The nines below follow the
    // same rule.
    if (s.Fu >= 0) lines.push_back(Msg("Dog days: %1, day %2", {Names.Fu(s.Fu), std::to_string(s.FuDay)}));
    if (s.Nine >= 0)
        lines.push_back(Msg("Nines of winter: nine %1, day %2", {std::to_string(s.Nine), std::to_string(s.NineDay)}));
    // The signs hold only month and day, so the report's year completes both dates. Unlike the two
    // periods above, this line appears whether or not the day lies between them.
    lines.push_back(Msg("Plum rains: from %1 to %2", {Names.CivilDate({Year, s.PlumInMonth, s.PlumInDay}),
                                                     Names.CivilDate({Year, s.PlumOutMonth, s.PlumOutDay})}));
    lines.push_back(Msg("Calendar day number: %1", {std::to_string(s.CalendarDayNumber)}));
    lines.push_back(Msg("Standard day number: %1", {std::to_string(s.StandardDayNumber)}));
    lines.push_back(Msg("Weekday number: %1", {std::to_string(F.Weekday)}));
    // The year's terms in calendar order, 小寒 first, one a line.
    for (int k = 0; k < SolarTermCount; ++k) {
        // The terms are those of the civil year asked for, so two days of 2024 list the same ones.
        // TermOfIndex turns a place in the calendar year into the term that stands there.
        const TTermTime t = TermTimeOf(Year, TermOfIndex(k));
        lines.push_back(Msg("%1: %2, %3", {Names.Term(t.Term), Names.CivilDate(t.Date), Clock(t.Hour, t.Minute)}));
    }
    std::vector<std::string> out;
    for (const TCliText& line : lines) out.push_back(line.In(language));
    return out;
}

// The JSON and the plain text both take their lines from here, so they report the same facts.
// Traditional Chinese gets the window's own report; every other language goes through FactLines.
std::vector<std::string> LinesIn(int Year, int Month, int Day, int Hour, const TNames& Names) {
    return Names.Language() == TLanguage::Traditional ? ReportLines(Year, Month, Day, Hour)
                                                      : FactLines(Year, Month, Day, Hour, Names);
}

constexpr const char* kDescription = CLI_TEXT(
    "Prints the date report of the window's query page, line for line: the date,\n"
    "the lunar date, the Gan-Zhi of year, month, day and hour, the day's signs,\n"
    "the seasonal periods, the day counts and the year's solar terms.\n"
    "\n"
    "Without arguments: today at the current hour. A date without an hour is\n"
    "reported at hour 0. HOUR is 0..24, as the window's hour input takes it;\n"
    "a larger hour is an error, not clamped, so that a script never gets the\n"
    "report of an hour it did not ask for. The month and weekday names of the\n"
    "first line come from the locale (LC_ALL, LC_TIME, LANG); the first line\n"
    "ends in a carriage return, as in the window.\n"
    "\n"
    "In Simplified Chinese and in English the report says the same facts one a\n"
    "line, each after its label, and the year's terms one a line.\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     CLI_TEXT("one JSON document instead: {\"date\", \"hour\", \"lines\"}, the lines as an array, the first one "
              "without its carriage return")},
    LangOption,
};

std::string Report(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 2);
    TCivilDate date;
    // The value for a date given without an hour; the other paths overwrite it.
    int hour = 0;
    if (Args.empty()) {
        date = CivilToday(Context);
        int minute, second, ms;
        // The hour comes from the moment held in the context, not from a fresh look at the clock.
        // DecodeTime wants all four outputs, but minute, second and ms are dropped.
        DecodeTime(Context.Now, hour, minute, second, ms);
    } else {
        date = ParseCivilDate(Args[0]);
        if (Args.size() == 2) hour = ParseHour(Args[1]);
    }
    const TNames& names = CliLanguageOf(Options, Context.Language).Names();
    if (Options.Has("--json"))
        return ReportJson(date.Year, date.Month, date.Day, hour, LinesIn(date.Year, date.Month, date.Day, hour, names));
    return ReportText(date.Year, date.Month, date.Day, hour, names);
}

}  // namespace

constexpr TCommand ReportCommand = {
    .Name = "report",
    .Synopsis = "[YYYY-MM-DD [HOUR]]",
    .Summary = CLI_TEXT("the date report of the window's query page"),
    .Description = kDescription,
    .Options = kOptions,
    .Run = Report,
};

// Ends each line with a newline. In Traditional Chinese the first line brings its own carriage
// return, so that one ends in \r\n. A date that yields no lines gives an empty text.
std::string ReportText(int Year, int Month, int Day, int Hour, const TNames& Names) {
    std::string out;
    for (const std::string& line : LinesIn(Year, Month, Day, Hour, Names)) out += line + "\n";
    return out;
}
