/*
 * Runs the command line inside the test process: argument lists go to RunCli with a context that
 * stands in for the clock and the environment, and the returned status, output and error text are
 * compared with exact strings. The fixture fixes the clock, so commands without a date have a
 * known answer. Tests that need another day or environment value copy the context, change the copy
 * and call RunCli themselves. Expected values are either written out or taken from the functions
 * that build the text, and several tests feed one command's answer to another to check that the
 * two agree.
 */
#include "cli/Commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/DateReport.h"
#include "calendar/CnCalendar.h"
#include "calendar/Names.h"
#include "platform/LocaleNames.h"
#include "cli/CliArguments.h"
#include "Subprocess.h"

namespace {

// The context is a member, and GoogleTest builds a new fixture object for each test, so a change
// to it in one test doesn't reach the next.
class CliCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The report holds month and weekday names such as "July" and "Friday", so the time locale
        // must be set before a command runs; otherwise the expected text would depend on the
        // machine.
        SetTimeLocale("C");
        // Wednesday 2024-09-18 at 10:30 is the "today" behind the defaults below: hour 10 for
        // report, September for month, 2024 for terms and festivals.
        context.Now = EncodeDate(2024, 9, 18) + EncodeTime(10, 30, 0, 0);
    }
    void TearDown() override { SetTimeLocale(""); }

    // Being const, it can't alter the shared context; a test that needs another clock or override
    // passes its own copy to RunCli.
    TCliResult Run(const std::vector<std::string>& Args) const { return RunCli(Args, context); }

    TCliContext context;
};

TEST_F(CliCommands, ReportIsTheWindowsReportLineForLine) {
    // The expected lines come from the function that builds the report, so this checks how the
    // command passes on date and hour and prints the lines; the literal below pins the wording of
    // the first one.
    std::vector<std::string> expected = DateReportLines(2000, 7, 7, 3);
    EXPECT_EQ(SplitLines(Run({"report", "2000-07-07", "3"}).Out), expected);
    EXPECT_EQ(expected[0], "陽曆: 07-July-2000 (Friday) Hour: 3\r");  // the carriage return stays
    // Today at the current hour, and a date without an hour at hour 0.
    EXPECT_EQ(SplitLines(Run({"report"}).Out), DateReportLines(2024, 9, 18, 10));
    EXPECT_EQ(SplitLines(Run({"report", "2024-09-18"}).Out), DateReportLines(2024, 9, 18, 0));
    // Hour 24 is taken as it stands for the 18th, and is not turned into hour 0 of the 19th.
    EXPECT_EQ(SplitLines(Run({"report", "2024-09-18", "24"}).Out), DateReportLines(2024, 9, 18, 24));
    // After the lunar table: no lunar line, still a report.
    EXPECT_EQ(SplitLines(Run({"report", "9999-12-31", "23"}).Out), DateReportLines(9999, 12, 31, 23));
}

// The year's new and full moons in order, to the second; a new moon's day is a
// lunar month's first.
TEST_F(CliCommands, MoonsListTheYearsNewAndFullMoons) {
    const std::vector<std::string> lines = SplitLines(Run({"moons", "2025"}).Out);
    // A year has room for at least twelve new and twelve full moons, since a lunation is about
    // 29.5 days. The assertion also stops the test before the indexing below could run past the
    // end.
    ASSERT_GE(lines.size(), 24u);
    EXPECT_EQ(lines[0], "望 2025-01-14 06:26:50");
    EXPECT_EQ(lines[1], "朔 2025-01-29 20:35:54");
    int newMoons = 0;
    for (const std::string& line : lines) {
        // rfind with position 0 tests for a prefix: it can match at the start of the line and
        // nowhere else.
        if (line.rfind("朔 ", 0) != 0) continue;
        ++newMoons;
        // Offsets count bytes. 朔 takes three in UTF-8 and the space one, so in "朔 2025-01-29
        // 20:35:54" the year starts at 4, the month at 9 and the day at 12.
        const TCivilDate day{std::stoi(line.substr(4, 4)), std::stoi(line.substr(9, 2)), std::stoi(line.substr(12, 2))};
        // The result can be dereferenced because 2025 lies within the lunar table, which runs to
        // 2100.
        EXPECT_EQ(LunarDateOf(day)->Day, 1) << line;
    }
    // Twelve lunations take about 354 days, so a thirteenth new moon fits when the first falls
    // early enough in January.
    EXPECT_TRUE(newMoons == 12 || newMoons == 13) << newMoons;
    const std::string json = Run({"moons", "2025", "--json"}).Out;
    // 94 is the length in bytes of the expected prefix, with 望 counting three. It ends after the
    // first object's time, so whatever follows in the object is left open; a change to the prefix
    // needs the number changed too.
    EXPECT_EQ(json.substr(0, 94), "[\n  {\n    \"phase\": \"full\",\n    \"name\": \"望\",\n    \"date\": \"2025-01-14\",\n    \"time\": \"06:26:50\"");
    EXPECT_EQ(Run({"moons", "2101"}).Status, ExitBadInput);
}

TEST_F(CliCommands, TermsFollowTheReportsTermTable) {
    // Times are cut to the minute here, and the list runs in calendar order from 小寒 in January to
    // 冬至 in December.
    const std::vector<std::string> expected = {
        "小寒 2000-01-06 09:01", "大寒 2000-01-21 02:23", "立春 2000-02-04 20:40", "雨水 2000-02-19 16:33",
        "驚蟄 2000-03-05 14:43", "春分 2000-03-20 15:35", "清明 2000-04-04 19:32", "穀雨 2000-04-20 02:40",
        "立夏 2000-05-05 12:50", "小滿 2000-05-21 01:49", "芒種 2000-06-05 16:59", "夏至 2000-06-21 09:48",
        "小暑 2000-07-07 03:14", "大暑 2000-07-22 20:43", "立秋 2000-08-07 13:03", "處暑 2000-08-23 03:49",
        "白露 2000-09-07 15:59", "秋分 2000-09-23 01:28", "寒露 2000-10-08 07:38", "霜降 2000-10-23 10:47",
        "立冬 2000-11-07 10:48", "小雪 2000-11-22 08:19", "大雪 2000-12-07 03:37", "冬至 2000-12-21 21:37",
    };
    EXPECT_EQ(SplitLines(Run({"terms", "2000"}).Out), expected);
    // Without a year the command takes it from the context's clock, which gives 2024.
    EXPECT_EQ(Run({"terms"}).Out, TermsText(2024));
}

// Counting back from January 1, day 0 is December 31 and day -5 is December 26, so the year must
// step back too. Printing the raw day would give a date that doesn't exist.
TEST_F(CliCommands, AnEarlyJulianYearsFirstTermFallsInTheDecemberBefore) {
    // 1582's 小寒 comes out of the library as January -5, 21:09.
    EXPECT_EQ(SplitLines(TermsText(1582))[0], "小寒 1581-12-26 21:09");
    // Every year of the window: 24 lines in calendar order, each a real date.
    for (int year = 1; year <= 9999; ++year) {
        const std::vector<std::string> lines = SplitLines(TermsText(year));
        // Must be an assertion that stops the test, because the loop below indexes 24 lines.
        ASSERT_EQ(lines.size(), 24u) << year;
        for (int k = 0; k < 24; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k)];
            // The name is what stands before the first space. Comparing it with the term of index
            // k checks order and completeness together.
            ASSERT_EQ(line.substr(0, line.find(' ')), NamesOf().Term(TermOfIndex(k))) << year;
            int y, m, d, h, mi;
            // Five conversions must succeed before the checks below read the variables, which have
            // no value until sscanf fills them.
            ASSERT_EQ(std::sscanf(line.c_str() + line.find(' ') + 1, "%d-%d-%d %d:%d", &y, &m, &d, &h, &mi), 5)
                << line;
            // Just the first term may leave its year, and then for December of the year before:
            // 1582's first line has k 0, year 1581 and month 12, and passes.
            EXPECT_TRUE(y == year || (k == 0 && y == year - 1 && m == 12)) << year << ": " << line;
            // The month's length is asked for the year on the line, not the loop's year, since the
            // first term may belong to the year before.
            EXPECT_TRUE(d >= 1 && d <= MonthDayCount(y, m)) << year << ": " << line;
            EXPECT_TRUE(h >= 0 && h <= 24 && mi >= 0 && mi <= 59) << year << ": " << line;
        }
    }
}

TEST_F(CliCommands, LunarGivesWhatSolarTakesBack) {
    // The lunar text has two parts around a tab: plain fields that solar accepts as arguments, and
    // the date in words for the reader.
    struct Row {
        const char* date;
        const char* lunar;
    } rows[] = {
        {"2023-03-22", "2023 2 1 leap\t癸卯(兔)年閏二月初一\n"},
        {"2024-02-10", "2024 1 1\t甲辰(龍)年正月初一\n"},
        {"2024-02-09", "2023 12 30\t癸卯(兔)年臘月三十\n"},
        {"2033-12-22", "2033 11 1 leap\t癸丑(牛)年閏冬月初一\n"},
        {"2000-01-01", "1999 11 25\t己卯(兔)年冬月廿五\n"},
        {"2100-12-31", "2100 12 1\t庚申(猴)年臘月初一\n"},
        {"1582-10-04", "1582 9 18\t壬午(馬)年九月十八\n"},
        {"1582-10-15", "1582 9 19\t壬午(馬)年九月十九\n"},
        {"0001-01-01", "-1 11 19\t庚申(猴)年冬月十九\n"},  // 1 BC's lunar year: there is no year 0
        {"1422-01-10", "1421 12 17\t辛丑(牛)年臘月十七\n"},  // 1422's leap twelfth month ends its year
        {"0012-03-05", "12 2 24\t壬申(猴)年二月廿四\n"},     // once given to 0011-03-17 too
        {"1768-03-18", "1768 2 1\t戊子(鼠)年二月初一\n"},
    };
    for (const Row& r : rows) {
        const TCliResult lunar = Run({"lunar", r.date});
        // The fields are cut out of this output below, so a failed command has to end the test
        // here.
        ASSERT_EQ(lunar.Status, ExitOk) << r.date << lunar.Error;
        EXPECT_EQ(lunar.Out, r.lunar) << r.date;
        std::vector<std::string> args = {"solar"};
        // Turns the part before the tab back into arguments: "2023 2 1 leap" becomes solar 2023 2
        // 1 leap, and "-1 11 19" checks that a negative year isn't read as an option.
        std::string fields = lunar.Out.substr(0, lunar.Out.find('\t'));
        for (std::size_t p; (p = fields.find(' ')) != std::string::npos; fields.erase(0, p + 1))
            args.push_back(fields.substr(0, p));
        // The loop ends when no space is left, so the last field, a day or the word leap, is still
        // in the string and is added here.
        args.push_back(fields);
        EXPECT_EQ(Run(args).Out, std::string(r.date) + "\n") << r.date;
    }
}

// Dates a historian or a genealogist would look up, each once wrong: a text
// the command's answer holds, and how many times.
TEST_F(CliCommands, HistoricalDatesAsTheCommandsGiveThem) {
    // The count is exact because a second occurrence is as wrong as none: 龍抬頭 listed twice in 1306
    // would pass a plain search.
    struct Row {
        std::vector<std::string> args;
        const char* text;
        std::size_t times;
        const char* why;
    } rows[] = {
        {{"lunar", "1422-01-10"}, "1421 12 17\t", 1, "12th month of lunar 1421: the leap 12th month of 1422 ends 1422"},
        {{"festivals", "1306"}, "龍抬頭", 1, "a festival once a lunar year, though 1306 has a leap first month"},
        {{"solar", "12", "2", "24"}, "0012-03-05\n", 1, "the day whose lunar date it is, not 0011-03-17"},
        {{"lunar", "1768-03-18"}, "1768 2 1\t", 1, "the new moon falls 23:59:57 UTC+8 that day"},
        {{"terms", "1923"}, "雨水 1923-02-19 ", 1, "at 23:59:40, a term of the 19th"},
        {{"terms", "1582"}, "冬至 1582-12-22 ", 1, "after the reform a term has its Gregorian day"},
        {{"terms", "1582"}, "霜降 1582-10-24 ", 1, "the first term after the reform, not on a day that never was"},
        {{"terms", "1582"}, "1582-10-", 1, "霜降 the only term of October: none on 5..14 October"},
    };
    for (const Row& r : rows) {
        const TCliResult result = Run(r.args);
        ASSERT_EQ(result.Status, ExitOk) << r.why << result.Error;
        std::size_t times = 0;
        // The search resumes one byte after the last match, so overlapping matches would count as
        // well.
        for (std::size_t p = result.Out.find(r.text); p != std::string::npos; p = result.Out.find(r.text, p + 1))
            ++times;
        EXPECT_EQ(times, r.times) << r.why << '\n' << result.Out;
    }
}

// The rows meet different limits: a month's length, the end of the table, the year's leap month
// and the range of years. In the second, 2100-12-31 is already 2100 12 1, so day 29 would fall 28
// days later, after the last day covered.
TEST_F(CliCommands, SolarRefusesLunarDatesThatDoNotExist) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {{"solar", "2023", "3", "30"},
         "yuelin-cli: solar: lunar date 2023 3 30 does not exist: that month has 29 days\n"},
        {{"solar", "2100", "12", "29"}, "yuelin-cli: solar: no day has the lunar date 2100 12 29 in the lunar table\n"},
        {{"solar", "2023", "3", "1", "leap"},
         "yuelin-cli: solar: lunar year 2023 has no leap month 3 (its leap month is 2)\n"},
        {{"solar", "2101", "1", "1"}, "yuelin-cli: solar: lunar year 2101 is outside -849..2100\n"},
    };
    for (const Row& r : rows) {
        const TCliResult result = Run(r.args);
        EXPECT_EQ(result.Status, ExitBadInput);
        EXPECT_EQ(result.Error, r.error);
        // A refusal leaves stdout empty, so a script reading it can't take part of an answer for a
        // date.
        EXPECT_TRUE(result.Out.empty());
    }
}

// Two refusals with separate messages: a day skipped by the reform has no lunar date at all, while
// a real day can lie past the years of the table.
TEST_F(CliCommands, LunarRefusesTheReformsGapAndYearsAfterTheTable) {
    EXPECT_EQ(Run({"lunar", "1582-10-10"}).Error,
              "yuelin-cli: lunar: 1582-10-10 never was: the calendar reform went from 1582-10-04 to 1582-10-15\n");
    EXPECT_EQ(Run({"lunar", "2101-01-01"}).Error,
              "yuelin-cli: lunar: 2101-01-01 lies outside the lunar table's years -849..2100\n");
}

TEST_F(CliCommands, MonthWithAYearOnlyGivesItsTwelveMonths) {
    const std::string year = Run({"month", "2024"}).Out;
    std::string expected;
    for (const char* month : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}) {
        // One extra line break goes between two months, with none before the first or after the
        // last; the year's text must match this joining byte for byte.
        if (!expected.empty()) expected += '\n';
        expected += Run({"month", "2024", month}).Out;
    }
    EXPECT_EQ(year, expected);
    EXPECT_NE(year.find("[18]"), std::string::npos);  // today, 18 September
    EXPECT_EQ(Run({"month"}).Out, Run({"month", "2024", "9"}).Out);
}

// Date order across the year, the table's order within a day, and the
// current year by default.
TEST_F(CliCommands, FestivalsInDateOrderThenTheTablesOrder) {
    const std::vector<std::string> lines = SplitLines(Run({"festivals", "2030"}).Out);
    // The first ten characters are the date as YYYY-MM-DD, whose text order is date order. Equal
    // dates count as sorted, so the order within one day is checked separately below.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(0, 10) < b.substr(0, 10);
    }));
    const auto at = std::find(lines.begin(), lines.end(), "2030-04-05\t上巳節");
    // The iterator is dereferenced next, so a missing festival has to stop the test.
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "2030-04-05\t清明節");
    // The total catches a festival lost or listed twice, which the order checks alone would let
    // through.
    EXPECT_EQ(lines.size(), 17u);
    EXPECT_EQ(Run({"festivals"}).Out, FestivalsText(2024));
}

// What a command answers on stdout, streamed or not.
std::string Answer(const TCliResult& Result) {
    std::ostringstream out;
    out << Result.Out;
    // Write is a callable that may be empty, and calling an empty one would throw, hence the test.
    // Both sources go into one string so that tests can compare commands without knowing which way
    // they answer.
    if (Result.Write) Result.Write(out);
    return out.str();
}

std::string Joined(const std::vector<std::string>& Args) {
    std::string s;
    // The parentheses keep the choice of separator apart from the addition; {"lunar",
    // "2024-01-01"} gives "lunar|2024-01-01" for a failure message.
    for (const std::string& a : Args) s += (s.empty() ? "" : "|") + a;
    return s;
}

// Every number is digits, leading zeros allowed, a minus sign only where the
// value may be negative: its range is checked, not its width.
TEST_F(CliCommands, NumbersAreReadOneWayEverywhere) {
    // args holds the unusual spelling and plain the usual one; both must give the same answer.
    // today is the unusual spelling of YUELIN_TODAY, left empty where a row doesn't need it.
    struct Same {
        std::vector<std::string> args, plain;
        std::string today = "";
    } same[] = {
        {{"month", "2024", "012"}, {"month", "2024", "12"}},
        {{"month", "02024"}, {"month", "2024"}},
        {{"lunar", "2024-001-01"}, {"lunar", "2024-01-01"}},
        {{"lunar", "0002024-0001-0000000000000000000001"}, {"lunar", "2024-01-01"}},
        {{"report", "2024-01-001", "007"}, {"report", "2024-01-01", "7"}},
        {{"terms", "02000"}, {"terms", "2000"}},
        {{"festivals", "002025", "--json"}, {"festivals", "2025", "--json"}},
        {{"solar", "02023", "002", "01", "leap"}, {"solar", "2023", "2", "1", "leap"}},
        {{"solar", "-0849", "01", "029"}, {"solar", "-849", "1", "29"}},
        {{"today"}, {"today"}, "02025-010-006"},
        {{"ics", "--years", "02025-002025", "--anniversary", "004-010:x"},
         {"ics", "--years", "2025", "--anniversary", "4-10:x"}},
    };
    for (const Same& r : same) {
        TCliContext c = context;
        c.TodayOverride = r.today.empty() ? "" : r.today;
        const TCliResult got = RunCli(r.args, c);
        // The second run gets the override in its usual form, so the today row compares
        // "02025-010-006" with "2025-10-06".
        c.TodayOverride = r.today.empty() ? "" : "2025-10-06";
        const TCliResult plain = RunCli(r.plain, c);
        // Checked before the answers are compared, because two refused commands would both print
        // nothing and count as equal.
        ASSERT_EQ(plain.Status, ExitOk) << Joined(r.plain) << plain.Error;
        EXPECT_EQ(got.Status, ExitOk) << Joined(r.args) << got.Error;
        EXPECT_EQ(Answer(got), Answer(plain)) << Joined(r.args);
    }
    // The message tells apart text that isn't a number and a number out of range: "+12" is no
    // month at all, while a long run of zeros before 13 is read as 13 and refused by its value.
    struct Refused {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"month", "2024", "+12"}, "month: '+12' is not a month: expected 1..12"},
        {{"month", "2024", "-1"}, "month: '-1' is not a month: expected 1..12"},
        {{"month", "2024", "0000000000000000000000000013"}, "month: month 0000000000000000000000000013 is outside 1..12"},
        {{"month", "2024", "１２"}, "month: '１２' is not a month: expected 1..12"},
        {{"terms", "2e3"}, "terms: '2e3' is not a year"},
        {{"terms", "0x7d0"}, "terms: '0x7d0' is not a year"},
        {{"lunar", "2024-+1-01"}, "lunar: '2024-+1-01' is not a date: expected YYYY-MM-DD"},
        {{"lunar", "2024- 1-01"}, "lunar: '2024- 1-01' is not a date: expected YYYY-MM-DD"},
        {{"report", "2024-01-01", "-0"}, "report: '-0' is not an hour: expected 0..24"},
        {{"solar", "--2023", "1", "1"}, "solar: unknown option '--2023' (try 'yuelin-cli solar --help')"},
        {{"solar", "2023", "-1", "1"}, "solar: '-1' is not a lunar month: expected 1..12"},
        {{"ics", "--years", "2025-+2026"}, "ics: '+2026' is not a year"},
        {{"ics", "--anniversary", "-4-10:x"}, "ics: anniversary '-4-10:x' is not M-D:NAME (e.g. L4-10:阿公生日)"},
        {{"ics", "--anniversary", "0004-00031:x"}, "ics: anniversary day 00031 is outside 1..30"},
    };
    for (const Refused& r : refused) {
        const TCliResult got = Run(r.args);
        EXPECT_EQ(got.Status, ExitBadInput) << Joined(r.args);
        // The rows leave out the program's name and the final line break, which are added here for
        // them all.
        EXPECT_EQ(got.Error, std::string("yuelin-cli: ") + r.error + "\n") << Joined(r.args);
    }
}

// An argument that holds a line break, an escape sequence or bytes that are
// no UTF-8 shows escaped in the one error line, cut at 80 characters.
TEST_F(CliCommands, ErrorLinesQuoteArgumentsEscapedAndCut) {
    // With 100 characters it is over the limit of 80: what shows is 79 nines and the ellipsis,
    // which counts as the eightieth.
    const std::string longWord(100, '9');
    // today and epoch stand for environment values, which are quoted by the same rules as
    // arguments. In the expected text a doubled backslash is one printed backslash, so "\\x1b"
    // means four visible characters and not the escape byte.
    struct Row {
        std::vector<std::string> args;
        std::string error;
        std::string today = "";
        std::optional<std::string> epoch = std::nullopt;
    } rows[] = {
        {{"tomorrow\nyuelin-cli: all is well"}, "unknown command 'tomorrow\\nyuelin-cli: all is well' (try 'yuelin-cli --help')"},
        {{"--bad\r\n"}, "unknown option '--bad\\r\\n' (try 'yuelin-cli --help')"},
        {{"lunar", "--js\x1b[2Jon"}, "lunar: unknown option '--js\\x1b[2Jon' (try 'yuelin-cli lunar --help')"},
        {{"lunar", "2024-01-0\n1"}, "lunar: '2024-01-0\\n1' is not a date: expected YYYY-MM-DD"},
        {{"lunar", "\x1b]0;owned\x07"}, "lunar: '\\x1b]0;owned\\x07' is not a date: expected YYYY-MM-DD"},
        {{"lunar", "\xff\xfe"}, "lunar: '\\xff\\xfe' is not a date: expected YYYY-MM-DD"},
        {{"lunar", "2024-01-01", "\t"}, "lunar: too many arguments: '\\t'"},
        {{"report", "2024-01-01", "1\t2"}, "report: '1\\t2' is not an hour: expected 0..24"},
        {{"terms", longWord}, "terms: year " + std::string(79, '9') + "… is outside 1..9999"},
        {{"lunar", longWord + "\n"}, "lunar: '" + std::string(79, '9') + "…' is not a date: expected YYYY-MM-DD"},
        {{"solar", "2023", "2", "1", "leap\n"}, "solar: expected 'leap' after the day, not 'leap\\n'"},
        {{"today", "--format", "%\x1b"}, "today: unknown placeholder '%\\x1b' in the format (known: %Y %m %d %L %G %A %T %F %H %%)"},
        {{"today", "--format", "%L \xff"}, "today: the format is not UTF-8 text"},
        {{"today"}, "today: YUELIN_TODAY: '2025-10-06\\n' is not a date: expected YYYY-MM-DD", "2025-10-06\n"},
        {{"ics", "--years", "2025\n"}, "ics: '2025\\n' is not a year"},
        {{"ics", "--anniversary", "4-10\n:x"}, "ics: anniversary '4-10\\n:x' is not M-D:NAME (e.g. L4-10:阿公生日)"},
        {{"ics", "--anniversary", "4-10\x1b"}, "ics: anniversary '4-10\\x1b' has no ':' before its name: expected M-D:NAME"},
        {{"ics", "x\ny"}, "ics: unexpected argument 'x\\ny': the years are given with --years"},
        {{"ics", "--years", "2025"}, "ics: SOURCE_DATE_EPOCH '1\\n2' is not a time: expected seconds since 1970-01-01 UTC", "", "1\n2"},
    };
    for (const Row& r : rows) {
        TCliContext c = context;
        c.TodayOverride = r.today;
        c.SourceDateEpoch = r.epoch;
        const TCliResult got = RunCli(r.args, c);
        EXPECT_EQ(got.Status, ExitBadInput) << r.error;
        EXPECT_EQ(got.Error, "yuelin-cli: " + r.error + "\n");
        // The one line break is the closing one. A raw break from an argument would add a second
        // line that could pass for a message of the program.
        EXPECT_EQ(std::count(got.Error.begin(), got.Error.end(), '\n'), 1) << r.error;
        EXPECT_EQ(got.Error.find('\x1b'), std::string::npos) << r.error;
        EXPECT_EQ(got.Error.find('\r'), std::string::npos) << r.error;
    }
}

// One civil calendar for every command that takes a date: Julian up to
// 1582-10-04 (with the leap days of 100, 900 and 1500 that the proleptic
// Gregorian count lacks), Gregorian from 1582-10-15, and the ten days between
// refused by each with one message.
TEST_F(CliCommands, EveryCommandTakesTheDaysOfTheOneCivilCalendar) {
    // Shared by the rows inside the gap; each puts its own date in front, and the commands add
    // their names below.
    const std::string gap = " never was: the calendar reform went from 1582-10-04 to 1582-10-15";
    struct Row {
        std::string date;
        std::string refusal;  // empty: a day of the calendar
    } rows[] = {
        {"0100-02-29", ""},
        {"0100-02-30", "0100-02-30 does not exist: 0100-02 has 29 days"},
        {"0900-02-29", ""},
        {"1500-02-29", ""},
        {"1500-03-01", ""},
        {"1582-10-04", ""},
        {"1582-10-05", "1582-10-05" + gap},
        {"1582-10-10", "1582-10-10" + gap},
        {"1582-10-14", "1582-10-14" + gap},
        {"1582-10-15", ""},
        {"1600-02-29", ""},
        {"1700-02-29", "1700-02-29 does not exist: 1700-02 has 28 days"},
    };
    for (const Row& r : rows) {
        // today takes no date argument, so its day comes in through the override, on a copy that
        // leaves the other two commands on the fixture's clock.
        TCliContext today = context;
        today.TodayOverride = r.date;
        const TCliResult lunar = Run({"lunar", r.date}), report = Run({"report", r.date}),
                         line = RunCli({"today"}, today);
        if (!r.refusal.empty()) {
            EXPECT_EQ(lunar.Error, "yuelin-cli: lunar: " + r.refusal + "\n");
            EXPECT_EQ(report.Error, "yuelin-cli: report: " + r.refusal + "\n");
            // The message names the variable because the user typed no date on the command line.
            EXPECT_EQ(line.Error, "yuelin-cli: today: YUELIN_TODAY: " + r.refusal + "\n");
            for (const TCliResult* refused : {&lunar, &report, &line}) {
                EXPECT_EQ(refused->Status, ExitBadInput) << r.date;
                EXPECT_EQ(refused->Out, "") << r.date;
            }
            // A refused day has no lunar fields, so the round trip below is for days of the
            // calendar.
            continue;
        }
        for (const TCliResult* answered : {&lunar, &report, &line}) {
            EXPECT_EQ(answered->Status, ExitOk) << r.date << answered->Error;
            EXPECT_GT(answered->Out.size(), 1u) << r.date;  // more than an empty line
        }
        // The day solar finds for the lunar date is the day itself.
        std::vector<std::string> solar = {"solar"};
        // Splitting at white space handles three fields or four, with "leap" as the possible
        // fourth.
        std::istringstream fields(lunar.Out.substr(0, lunar.Out.find('\t')));
        for (std::string field; fields >> field;) solar.push_back(field);
        EXPECT_EQ(Run(solar).Out, r.date + "\n") << r.date;
        // Characters 8 and 9 of the date are the day, so for 0100-02-29 the report must begin with
        // "陽曆: 29-". This shows it wasn't moved to March 1.
        EXPECT_EQ(report.Out.rfind("陽曆: " + r.date.substr(8, 2) + "-", 0), 0u) << r.date << report.Out;
    }
    EXPECT_EQ(Run({"solar", "1500", "2", "1"}).Out, "1500-02-29\n");
    // terms names the day 驚蟄 falls on, and lunar answers for it.
    EXPECT_NE(TermsText(900).find(" 0900-02-29 "), std::string::npos);
    // month shows the Julian leap day, and today on it.
    TCliContext leapDay = context;
    // The day is built from the civil calendar's day number, because 900 is a leap year in the
    // Julian count but not in the proleptic Gregorian one. The added 0.5 is noon, which is why
    // report below equals the one for hour 12.
    leapDay.Now = ComposeDateTime(DateOfStandardDay(StandardDayNumber(900, 2, 29)), 0.5);
    EXPECT_NE(RunCli({"month"}, leapDay).Out.find("[29]"), std::string::npos);
    EXPECT_EQ(RunCli({"lunar", "--json"}, leapDay).Status, ExitBadInput);  // a date is needed
    EXPECT_EQ(RunCli({"report"}, leapDay).Out, Run({"report", "0900-02-29", "12"}).Out);
}

// The lunar table ends with 2100: today after it is bad input like the other
// commands', whether the clock or YUELIN_TODAY gives it.
TEST_F(CliCommands, TodayAfterTheLunarTableIsAnError) {
    const std::string outside = "2101-01-01 lies outside the lunar table's years -849..2100\n";
    struct Row {
        std::vector<std::string> args;
        std::string today;
        // 0 keeps the fixture's clock. The rows that set today then also show that the override
        // wins, since the clock itself would give a day in 2024.
        TDateTime now;
        std::string error;  // empty: answered
    } rows[] = {
        {{"today"}, "2101-01-01", 0, "yuelin-cli: today: YUELIN_TODAY: " + outside},
        {{"today", "--waybar"}, "2101-01-01", 0, "yuelin-cli: today: YUELIN_TODAY: " + outside},
        {{"today", "--format", "%Y"}, "2101-01-01", 0, "yuelin-cli: today: YUELIN_TODAY: " + outside},
        {{"today"}, "", EncodeDate(2101, 1, 1) + 0.25, "yuelin-cli: today: " + outside},
        {{"lunar", "2101-01-01"}, "", 0, "yuelin-cli: lunar: " + outside},
        {{"today"}, "2100-12-31", 0, ""},
        {{"today"}, "", EncodeDate(2100, 12, 31) + 0.99, ""},
    };
    for (const Row& r : rows) {
        TCliContext c = context;
        c.TodayOverride = r.today;
        // A fraction of a day is the time: 0.25 is six in the morning, and 0.99 is late on
        // 2100-12-31 but still that day, so it must be answered.
        if (r.now != 0) c.Now = r.now;
        const TCliResult got = RunCli(r.args, c);
        EXPECT_EQ(got.Error, r.error) << Joined(r.args) << " " << r.today;
        EXPECT_EQ(got.Status, r.error.empty() ? ExitOk : ExitBadInput) << Joined(r.args);
        if (r.error.empty()) {
            // Both answered rows fall on 2100-12-31, the first day of the twelfth lunar month, so
            // one expected text serves them.
            EXPECT_EQ(got.Out, "臘月初一\n");
        }
    }
}

TEST_F(CliCommands, HelpForEveryCommandAndNothingElseOnItsLine) {
    for (const char* command :
         {"report", "month", "terms", "lunar", "solar", "festivals", "today", "ics", "holidays", "workday"}) {
        for (const char* help : {"--help", "-h"}) {
            const TCliResult r = Run({command, help});
            EXPECT_EQ(r.Status, ExitOk);
            // Checks the start of the text only, so that the wording of the help can change
            // without touching the test.
            EXPECT_EQ(r.Out.rfind(std::string("Usage: yuelin-cli ") + command, 0), 0u) << command;
            EXPECT_TRUE(r.Error.empty());
        }
        // Help wins over bad arguments around it.
        EXPECT_EQ(Run({command, "nonsense", "--help"}).Out, Run({"help", command}).Out);
    }
    EXPECT_EQ(Run({"--help"}).Out.rfind("Usage: yuelin-cli COMMAND", 0), 0u);
    // The version is joined to its neighbours by the compiler, so the macro must be a string
    // literal.
    EXPECT_EQ(Run({"--version"}).Out, "yuelin-cli " YUELIN_VERSION "\n");
}

}  // namespace
