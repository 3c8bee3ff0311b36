/*
 * Runs one command of the command line and returns its result as a TCliResult, without printing
 * anything itself. RunCli answers help and version requests first, looks the command up in
 * kCommands, splits the remaining words into options and arguments, and calls the command's
 * function. That function checks its arguments, falls back on the context's clock where a date or
 * year may be left out, and returns the output as text or, for ics, as a writer. Bad input travels
 * as an exception up to RunCli, which turns it into an error result with status 2.
 */
#include "cli/CliCommands.h"

#include "app/DateReport.h"
#include "calendar/CnCalendar.h"
#include "cli/CliArguments.h"
#include "cli/DayFacts.h"
#include "cli/JsonOutput.h"
#include "cli/IcsCommand.h"
#include "cli/LunarToCivil.h"
#include "cli/MonthGrid.h"
#include "cli/TodayLine.h"
#include "cli/YearEvents.h"

#ifndef YUELIN_VERSION
// Used when the build defines no version. A definition must be a string literal, because RunCli
// joins it to its neighbours by literal concatenation.
#define YUELIN_VERSION "dev"
#endif

namespace {

using TWords = std::vector<std::string>;

// Written by hand, not built from kCommands: a command added to the table appears here only if a
// line is added too. RunCli hands it out unchanged, so it carries its own final newline, as do the
// help texts below.
const char* const kUsage =
    "Usage: yuelin-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "The Yuelin Chinese calendar on the command line: the same calendar and the\n"
    "same date report as the window.\n"
    "\n"
    "Commands:\n"
    "  report [YYYY-MM-DD [HOUR]]         the date report of the window's query page\n"
    "  month [YYYY [MM]]                  a month with lunar days and solar terms\n"
    "  terms [YYYY]                       the year's 24 solar terms and their moments\n"
    "  lunar YYYY-MM-DD                   the lunar date of a date\n"
    "  solar LUNAR-YEAR MONTH DAY [leap]  the date of a lunar date\n"
    "  festivals [YYYY]                   the year's traditional festivals\n"
    "  today [--format FORMAT] [--waybar]\n"
    "                                     today's lunar date in one line, for a status bar\n"
    "  ics [--years FIRST[-LAST]] ...     an iCalendar file of festivals, terms,\n"
    "                                     lunar days and lunar anniversaries\n"
    "\n"
    "report, terms, lunar, solar and festivals print JSON with --json.\n"
    "'yuelin-cli COMMAND --help' tells more of each. Dates are of the years\n"
    "1..9999, Julian up to 1582-10-04 and Gregorian from 1582-10-15; lunar dates\n"
    "of the years -849..2100. Output is UTF-8.\n"
    "\n"
    "Exit status: 0 done; 2 bad input (one line on stderr, nothing on stdout);\n"
    "1 the output could not be written.\n";

// The hour 0 promised for a date without an hour is the initial value of hour in Report, and the
// limit 0..24 is the one in ParseHour; change them together.
const char* const kReportHelp =
    "Usage: yuelin-cli report [YYYY-MM-DD [HOUR]]\n"
    "\n"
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
    "With --json: {\"date\", \"hour\", \"lines\"}, the lines as an array, the first\n"
    "one without its carriage return.\n";

// Month only passes Context.Colour on to the grid style; whether colour is allowed is decided
// before RunCli is called.
const char* const kMonthHelp =
    "Usage: yuelin-cli month [YYYY [MM]]\n"
    "\n"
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
    "before the reform); 1582-10-05..14 never were and are left out.\n";

const char* const kTermsHelp =
    "Usage: yuelin-cli terms [YYYY]\n"
    "\n"
    "Prints the year's 24 solar terms in calendar order, 小寒 first, one a line:\n"
    "the name, the date and the local time (UTC+8) of the moment, as in the\n"
    "report's term table:\n"
    "\n"
    "  小寒 2024-01-06 04:49\n"
    "\n"
    "Without arguments: the current year. A moment rounded to minute 60 shows as\n"
    "the next hour (possibly 24:00, to stay on the day the calendar marks). In\n"
    "early Julian years the first term falls in the December before the year.\n"
    "\n"
    "With --json: an array of {\"name\", \"date\", \"time\"}, in the same order.\n";

// The \t in the sample is a real tab, the same separator Lunar writes. The cut command shown here
// depends on it.
const char* const kLunarHelp =
    "Usage: yuelin-cli lunar YYYY-MM-DD\n"
    "\n"
    "Prints the lunar date of a date of the years 1..2100: the lunar year, month\n"
    "and day, \"leap\" for a leap month, then a tab and the date in Chinese:\n"
    "\n"
    "  2023 2 1 leap\t癸卯(兔)年閏二月初一\n"
    "\n"
    "The part before the tab is what 'yuelin-cli solar' takes back:\n"
    "  yuelin-cli solar $(yuelin-cli lunar 2023-03-22 | cut -f1)\n"
    "\n"
    "With --json, the day in full: the date and weekday (0 = Sunday), the lunar\n"
    "date {year, month, day, leap, text, ganzhi}, the Gan-Zhi {year, month, day}\n"
    "(the year's turning at 立春, the lunar year's at the new year), the animal,\n"
    "the solar term and its time (or null), the festivals and the day's\n"
    "description, one fact a line.\n";

// The year range repeats MinLunarYear and MaxLunarYear as plain text and must be edited along with
// them.
const char* const kSolarHelp =
    "Usage: yuelin-cli solar LUNAR-YEAR MONTH DAY [leap]\n"
    "\n"
    "Prints the date, YYYY-MM-DD, of a lunar date: LUNAR-YEAR of the lunar\n"
    "table (-849..2100), MONTH 1..12, DAY 1..30, and the word leap for the leap\n"
    "month of that number. A leap month the year does not have, or a day its\n"
    "month does not have, is an error.\n"
    "\n"
    "With --json: {\"date\": \"YYYY-MM-DD\"}.\n";

// The range 1..2100 repeats MinYear and MaxFestivalYear, which Festivals enforces.
const char* const kFestivalsHelp =
    "Usage: yuelin-cli festivals [YYYY]\n"
    "\n"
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
    "gives some dates no lunar date, their festivals are simply absent.\n"
    "\n"
    "With --json: an array of {\"date\", \"name\"}, in the same order.\n";

// This is plain text, not a printf format: Done stores it untouched, so the reader sees %% with
// both its signs, just as it has to be typed in FORMAT.
const char* const kTodayHelp =
    "Usage: yuelin-cli today [--format FORMAT] [--waybar]\n"
    "\n"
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
    "  %%        a percent sign\n"
    "\n"
    "With --waybar it prints one line of JSON instead: {\"text\", \"tooltip\",\n"
    "\"class\"}, the text being the line above, the tooltip the day's description\n"
    "(date and weekday, lunar date, day Gan-Zhi, term and its time, festivals;\n"
    "one a line) and the class \"festival\", \"term\" or \"plain\".\n"
    "\n"
    "Today is the local date; YUELIN_TODAY=YYYY-MM-DD in the environment, when\n"
    "set and not empty, stands in for it (for tests and scripts).\n";

// One row of the command table. A row needs either Run or Stream: RunCli tests Stream first and
// calls Run without a null check. Options lists what the command accepts; with an empty list every
// option is refused as unknown.
struct TCommand {
    const char* Name;
    const char* Help;
    std::string (*Run)(const TWords& Args, const TCliOptions& Options, const TCliContext& Context);
    std::vector<TOptionSpec> Options = {};
    // Instead of Run, for output too large to hold: checks everything, then hands back the writer.
    TCliWriter (*Stream)(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) = nullptr;
};

// Names the first surplus word. With Count 2 and three arguments that is Args[2], the third.
void AtMost(const TWords& Args, std::size_t Count) {
    if (Args.size() > Count) throw ECliInputError("too many arguments: '" + Args[Count] + "'");
}

// Fills all three values from the context's clock, or throws when DecodeDate cannot. Callers that
// need only the year still pass variables for the other two.
void Today(const TCliContext& Context, int& Year, int& Month, int& Day) {
    if (!DecodeDate(Context.Now, Year, Month, Day)) throw ECliInputError("the clock is outside the years 1..9999");
}

std::string Report(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 2);
    // Only hour starts with a value: a date given without an hour is reported at hour 0, while the
    // branch without arguments replaces it with the current hour.
    int year, month, day, hour = 0;
    if (Args.empty()) {
        Today(Context, year, month, day);
        int minute, second, ms;
        DecodeTime(Context.Now, hour, minute, second, ms);
    } else {
        const TCivilDate date = ParseCivilDate(Args[0]);
        year = date.Year, month = date.Month, day = date.Day;
        if (Args.size() == 2) hour = ParseHour(Args[1]);
    }
    if (Options.Has("--json")) return ReportJson(year, month, day, hour, DateReportLines(year, month, day, hour));
    return ReportText(year, month, day, hour);
}

std::string Month(const TWords& Args, const TCliOptions&, const TCliContext& Context) {
    AtMost(Args, 2);
    TGridStyle style;
    // Set before the arguments are looked at, so that each path below, a single month or all
    // twelve, carries the same mark for today.
    style.Today = DatePart(Context.Now);
    style.Colour = Context.Colour;
    int year, month, day;
    if (Args.empty()) {
        Today(Context, year, month, day);
        return MonthGridText(year, month, style);
    }
    year = ParseYear(Args[0]);
    if (Args.size() == 2) return MonthGridText(year, ParseMonth(Args[1]), style);
    std::string out;
    for (month = 1; month <= 12; ++month) {
        if (month > 1) out += '\n';  // a blank line between months
        out += MonthGridText(year, month, style);
    }
    return out;
}

std::string Terms(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    // Only year is used afterwards; month and day are there to receive what Today writes and stay
    // unset when a year is given.
    int year, month, day;
    if (Args.empty())
        Today(Context, year, month, day);
    else
        year = ParseYear(Args[0]);
    return Options.Has("--json") ? TermsJson(YearTerms(year)) : TermsText(year);
}

std::string Lunar(const TWords& Args, const TCliOptions& Options, const TCliContext&) {
    // Unlike report or terms, this command has no default date, so an empty argument list is an
    // error of its own and Args[0] below is certain to exist.
    if (Args.empty()) throw ECliInputError("expected a date, YYYY-MM-DD");
    AtMost(Args, 1);
    const TCivilDate date = ParseCivilDate(Args[0]);
    int year, month, day;
    bool leap;
    if (CalendarKindOf(date.Year, date.Month, date.Day) == TCalendarKind::Gap)
        throw ECliInputError(DateText(date.Year, date.Month, date.Day) +
                             " never was: the calendar reform went from 1582-10-04 to 1582-10-15");
    // Stands before the JSON branch too, so DayFactsOf is called here only for a date that has a
    // lunar date.
    if (!LunarDateOf(date.Year, date.Month, date.Day, year, month, day, leap))
        throw ECliInputError(DateText(date.Year, date.Month, date.Day) +
                             " lies outside the lunar table's years -849..2100");
    if (Options.Has("--json")) return LunarJson(DayFactsOf(date.Year, date.Month, date.Day));
    // The part before the tab has the word order ParseLunarDate reads, including the literal
    // "leap", so it can be passed back to solar. For 2023-03-22 it is "2023 2 1 leap".
    return std::to_string(year) + " " + std::to_string(month) + " " + std::to_string(day) + (leap ? " leap" : "") +
           "\t" + LunarYearText(year) + LunarMonthText(month, leap) + LunarDayText(day) + "\n";
}

std::string Festivals(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    int year, month, day;
    if (Args.empty()) {
        Today(Context, year, month, day);
        // The clock may stand in any year up to 9999, so the default year needs its own upper
        // limit. A typed year is held to the same limit by ParseYear below, where 2101 fails.
        if (year > MaxFestivalYear) throw ECliInputError("this year lies outside the lunar table's years 1..2100");
    } else {
        year = ParseYear(Args[0], MinYear, MaxFestivalYear);
    }
    return Options.Has("--json") ? FestivalsJson(YearFestivals(year)) : FestivalsText(year);
}

// Names a lunar date in Solar's errors with the same words the user types, for example "lunar date
// 2023 2 30 leap".
std::string LunarText(const TLunarDate& L) {
    return "lunar date " + std::to_string(L.Year) + " " + std::to_string(L.Month) + " " + std::to_string(L.Day) +
           (L.IsLeap ? " leap" : "");
}

std::string Solar(const TWords& Args, const TCliOptions& Options, const TCliContext&) {
    const TLunarDate L = ParseLunarDate(Args);
    TCivilDate date;
    // ParseLunarDate lets day 30 through for any month, so a month's real length shows only here.
    // When day 30 fails, day 29 of the same month is tried: if that converts, the month exists and
    // is merely short, and the error can say so. The date found by this second try is never
    // returned, since both ways out of the block throw.
    if (!CivilDateOfLunar(L, date)) {
        TLunarDate day29 = L;
        day29.Day = 29;
        if (L.Day == 30 && CivilDateOfLunar(day29, date))
            throw ECliInputError(LunarText(L) + " does not exist: that month has 29 days");
        throw ECliInputError("no day has the " + LunarText(L) + " in the lunar table");
    }
    if (Options.Has("--json")) return SolarJson(date.Year, date.Month, date.Day);
    return DateText(date.Year, date.Month, date.Day) + "\n";
}

std::string ShowToday(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 0);
    int year, month, day;
    // An empty override counts as none. A set one replaces the clock entirely, so a bad value is
    // an error and does not fall back to the real date.
    if (Context.TodayOverride.empty()) {
        Today(Context, year, month, day);
    } else {
        try {
            const TCivilDate date = ParseCivilDate(Context.TodayOverride);
            year = date.Year, month = date.Month, day = date.Day;
        } catch (const ECliInputError& e) {
            // Puts the variable's name in front, because the faulty date came from the environment
            // and the user would not find it among the words typed.
            throw ECliInputError(std::string("YUELIN_TODAY: ") + e.what());
        }
    }
    const TDayFacts facts = DayFactsOf(year, month, day);
    const std::vector<std::string> formats = Options.ValuesOf("--format");
    // The last --format wins when it is repeated. An empty value, as in --format=, still counts as
    // given and does not bring back the default line.
    const std::string line = formats.empty() ? DefaultTodayLine(facts) : TodayLine(formats.back(), facts);
    // The line is made before this choice, so --format also shapes the text inside the JSON.
    if (Options.Has("--waybar")) return WaybarJson(line, DayDescription(year, month, day), TodayClass(facts));
    return line + "\n";
}

// Must stay above kCommands, which copies it while being initialised; within one source file such
// objects are initialised in the order they are defined.
const std::vector<TOptionSpec> kJson = {{"--json"}};

// Each row follows the field order of TCommand, and fields left out take their defaults. The month
// row has no options, so "month --json" is refused. The ics row has a null Run and must therefore
// keep its Stream.
const std::vector<TCommand> kCommands = {
    {"report", kReportHelp, Report, kJson},
    {"month", kMonthHelp, Month},
    {"terms", kTermsHelp, Terms, kJson},
    {"lunar", kLunarHelp, Lunar, kJson},
    {"solar", kSolarHelp, Solar, kJson},
    {"festivals", kFestivalsHelp, Festivals, kJson},
    {"today", kTodayHelp, ShowToday, {{"--format", true}, {"--waybar"}}},
    {"ics", IcsHelp, nullptr,
     {{"--years", true}, {"--festivals"}, {"--terms"}, {"--lunar-days"}, {"--anniversary", true}, {"--simplified"}},
     IcsCommand},
};

// Matches the whole name, case included. The pointer leads into kCommands, which is constant, so
// it stays valid for RunCli's whole run; null means there is no such command.
const TCommand* Find(const std::string& Name) {
    for (const TCommand& c : kCommands)
        if (Name == c.Name) return &c;
    return nullptr;
}

bool IsHelp(const std::string& Word) { return Word == "--help" || Word == "-h"; }

// A word that starts with "-" but is no negative number.
bool IsOption(const std::string& Word) {
    // A digit after the dash makes the word an argument, which is how "solar -849 1 1" gets its
    // year through. A lone "-" is an argument as well, and so is "-5x", which the number parser
    // then rejects.
    return Word.size() > 1 && Word[0] == '-' && !(Word[1] >= '0' && Word[1] <= '9');
}

// Out and Write stay empty, so a failure carries no output. The command's name is left out of the
// message when none has been recognised: Failed("lunar", "x") gives "yuelin-cli: lunar: x",
// Failed("", "x") gives "yuelin-cli: x".
TCliResult Failed(const std::string& Command, const std::string& Message) {
    TCliResult r;
    r.Status = ExitBadInput;
    r.Error = "yuelin-cli: " + (Command.empty() ? "" : Command + ": ") + Message + "\n";
    return r;
}

// Leaves Status at its default, ExitOk, and Error empty.
TCliResult Done(std::string Out) {
    TCliResult r;
    r.Out = std::move(Out);
    return r;
}

}  // namespace

// Adds "\n" to each line and removes nothing, so the first line, which holds a carriage return of
// its own, ends in "\r\n".
std::string ReportText(int Year, int Month, int Day, int Hour) {
    std::string out;
    for (const std::string& line : DateReportLines(Year, Month, Day, Hour)) out += line + "\n";
    return out;
}

// Keeps the order in which YearTerms delivers the terms; nothing is sorted here.
std::string TermsText(int Year) {
    std::string out;
    for (const TDatedTerm& t : YearTerms(Year)) out += t.Name + " " + t.Date() + " " + t.Time() + "\n";
    return out;
}

// The tab lets scripts split date from name with cut, and the order is the one YearFestivals
// returns.
std::string FestivalsText(int Year) {
    std::string out;
    for (const TDatedFestival& f : YearFestivals(Year)) out += f.Date() + "\t" + f.Name + "\n";
    return out;
}

// Looks at names only, so it is true for an option with an empty value too, which is how flags are
// stored.
bool TCliOptions::Has(const std::string& Name) const {
    for (const auto& [name, value] : Given)
        if (name == Name) return true;
    return false;
}

// Values come back in the order typed, which ShowToday relies on when it takes the last one. An
// option that was not given yields an empty list.
std::vector<std::string> TCliOptions::ValuesOf(const std::string& Name) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : Given)
        if (name == Name) values.push_back(value);
    return values;
}

TCliResult RunCli(const std::vector<std::string>& Args, const TCliContext& Context) {
    if (Args.empty()) return Failed("", "missing a command (try 'yuelin-cli --help')");
    const std::string& first = Args[0];
    // This and the --version test must come before the IsOption test below, which would otherwise
    // report both words as unknown options.
    if (IsHelp(first)) return Done(kUsage);
    if (first == "--version") return Done("yuelin-cli " YUELIN_VERSION "\n");
    // Only the word right after help is looked at; further words are ignored.
    if (first == "help") {
        if (Args.size() == 1) return Done(kUsage);
        const TCommand* c = Find(Args[1]);
        if (c == nullptr) return Failed("", "unknown command '" + Args[1] + "' (try 'yuelin-cli --help')");
        return Done(c->Help);
    }
    if (IsOption(first)) return Failed("", "unknown option '" + first + "' (try 'yuelin-cli --help')");
    const TCommand* command = Find(first);
    if (command == nullptr) return Failed("", "unknown command '" + first + "' (try 'yuelin-cli --help')");

    // A separate pass ahead of the option parsing, so a request for help wins over any mistake
    // elsewhere: "report nonsense --help" prints the help. It also wins where the word would have
    // been an option's value, as in "today --format --help".
    for (auto word = Args.begin() + 1; word != Args.end(); ++word) {
        if (IsHelp(*word)) return Done(command->Help);
    }
    // The options, wherever they stand among the arguments.
    TWords rest;
    TCliOptions options;
    for (auto word = Args.begin() + 1; word != Args.end(); ++word) {
        if (!IsOption(*word)) {
            rest.push_back(*word);
            continue;
        }
        // Only the first "=" divides name from value, so "--format=%Y=%m" has the value "%Y=%m".
        // Without one, equals is npos and substr takes the whole word as the name.
        const std::size_t equals = word->find('=');
        const std::string name = word->substr(0, equals);
        const TOptionSpec* spec = nullptr;
        for (const TOptionSpec& o : command->Options)
            if (name == o.Name) spec = &o;
        if (spec == nullptr)
            return Failed(command->Name, "unknown option '" + name + "' (try 'yuelin-cli " + command->Name + " --help')");
        // A flag with "=" is refused even when nothing follows the sign, so "--json=" is an error.
        if (!spec->TakesValue) {
            if (equals != std::string::npos) return Failed(command->Name, "option " + name + " takes no value");
            options.Given.emplace_back(name, "");
        } else if (equals != std::string::npos) {
            options.Given.emplace_back(name, word->substr(equals + 1));
        } else if (word + 1 != Args.end()) {
            // The next word is taken as the value whatever it looks like, even with a leading
            // dash. Advancing the iterator here also keeps that word from being read again as an
            // argument or option.
            ++word;
            options.Given.emplace_back(name, *word);
        } else {
            // Reached only when the option is the last word and has no "=".
            return Failed(command->Name, "option " + name + " needs a value");
        }
    }
    // The commands report bad input by throwing; here it becomes status 2 with the command's name
    // in front. Conversion errors are treated the same way, while exceptions of other types pass
    // through to the caller.
    try {
        if (command->Stream != nullptr) {
            TCliResult streamed;
            // Calling Stream checks the arguments inside this try block, but the writer it returns
            // runs later, outside it. Whatever can be bad input must therefore be found before the
            // writer is handed back.
            streamed.Write = command->Stream(rest, options, Context);
            return streamed;
        }
        // Run finishes its whole string before Done is called, so a command that throws halfway
        // leaves no partial output.
        return Done(command->Run(rest, options, Context));
    } catch (const ECliInputError& e) {
        return Failed(command->Name, e.what());
    } catch (const EConvertError& e) {
        return Failed(command->Name, e.what());
    }
}
