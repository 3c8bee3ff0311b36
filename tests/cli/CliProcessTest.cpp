// The built yuelin-cli run as a program: its output, its error line and its
// exit status for each kind of input, and colour only on a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DateReport.h"
#include "platform/Clock.h"
#include "platform/LocaleNames.h"
#include "Subprocess.h"
#include "TempFolder.h"
#include "cli/RunCli.h"

namespace {

// The arguments are taken by value, so putting the program's path in front leaves the caller's row
// as it was for the failure text. Env holds NAME=value settings for this one run, and without
// Terminal the output goes into a pipe.
TProcessResult Cli(std::vector<std::string> Args, const std::vector<std::string>& Env = {}, bool Terminal = false) {
    Args.insert(Args.begin(), YUELIN_CLI_PATH);
    return RunProcess(Args, Env, Terminal);
}

// Used to name the failing row. Nothing is quoted, so an argument with a space in it looks like
// two.
std::string Joined(const std::vector<std::string>& Args) {
    std::string s;
    for (const std::string& a : Args) s += (s.empty() ? "" : " ") + a;
    return s;
}

// Some tests work out the expected text in the test process and compare it with what the program
// printed. Both sides must therefore spell weekdays and months in the same locale.
class CliProgram : public ::testing::Test {
protected:
    void SetUp() override { SetTimeLocale("C"); }  // the program runs with LC_ALL=C.UTF-8
    void TearDown() override { SetTimeLocale(""); }
};

// The year limits differ by command. Solar dates go from 1 to 9999 and the lunar table from -849
// to 2100; festivals need both, which leaves 1 to 2100. A date may thus be good for report and
// still be refused by lunar, as 2101-01-01 is.
TEST_F(CliProgram, BadInputPrintsOneErrorLineNothingElseAndExitsWith2) {
    struct Row {
        std::vector<std::string> args;
        // Written without the line end, which is added in the comparison.
        const char* error;
        // The default lets a row leave the environment out; only those that set YUELIN_TODAY name
        // it.
        std::vector<std::string> env = {};
    } rows[] = {
        {{}, "yuelin-cli: missing a command (try 'yuelin-cli --help')"},
        {{"tomorrow"}, "yuelin-cli: unknown command 'tomorrow' (try 'yuelin-cli --help')"},
        {{"--colour"}, "yuelin-cli: unknown option '--colour' (try 'yuelin-cli --help')"},
        {{"report", "yesterday"}, "yuelin-cli: report: 'yesterday' is not a date: expected YYYY-MM-DD"},
        {{"report", "2023-02-29"}, "yuelin-cli: report: 2023-02-29 does not exist: 2023-02 has 28 days"},
        {{"report", "0-06-01"}, "yuelin-cli: report: year 0 is outside 1..9999"},
        {{"report", "10000-01-01"}, "yuelin-cli: report: year 10000 is outside 1..9999"},
        {{"report", "2024-13-01"}, "yuelin-cli: report: month 13 is outside 1..12"},
        {{"report", "2024-01-01", "25"}, "yuelin-cli: report: hour 25 is outside 0..24"},
        {{"report", "2024-01-01", "noon"}, "yuelin-cli: report: 'noon' is not an hour: expected 0..24"},
        {{"report", "2024-01-01", "1", "2"}, "yuelin-cli: report: too many arguments: '2'"},
        {{"month", "0"}, "yuelin-cli: month: year 0 is outside 1..9999"},
        {{"month", "10000", "1"}, "yuelin-cli: month: year 10000 is outside 1..9999"},
        {{"month", "2024", "13"}, "yuelin-cli: month: month 13 is outside 1..12"},
        {{"month", "--colour"}, "yuelin-cli: month: unknown option '--colour' (try 'yuelin-cli month --help')"},
        {{"terms", "10000"}, "yuelin-cli: terms: year 10000 is outside 1..9999"},
        {{"terms", "MMXXIV"}, "yuelin-cli: terms: 'MMXXIV' is not a year"},
        {{"lunar"}, "yuelin-cli: lunar: expected a date, YYYY-MM-DD"},
        {{"lunar", "2023-02-29"}, "yuelin-cli: lunar: 2023-02-29 does not exist: 2023-02 has 28 days"},
        {{"lunar", "2101-01-01"}, "yuelin-cli: lunar: 2101-01-01 lies outside the lunar table's years -849..2100"},
        {{"solar", "2024", "1"}, "yuelin-cli: solar: expected LUNAR-YEAR MONTH DAY [leap]"},
        {{"solar", "2023", "3", "1", "leap"},
         "yuelin-cli: solar: lunar year 2023 has no leap month 3 (its leap month is 2)"},
        {{"solar", "2023", "13", "1"}, "yuelin-cli: solar: lunar month 13 is outside 1..12"},
        {{"solar", "2023", "3", "30"}, "yuelin-cli: solar: lunar date 2023 3 30 does not exist: that month has 29 days"},
        {{"solar", "2101", "1", "1"}, "yuelin-cli: solar: lunar year 2101 is outside -849..2100"},
        {{"solar", "-850", "1", "1"}, "yuelin-cli: solar: lunar year -850 is outside -849..2100"},
        {{"festivals", "2101"}, "yuelin-cli: festivals: year 2101 is outside 1..2100"},
        {{"festivals", "0"}, "yuelin-cli: festivals: year 0 is outside 1..2100"},
        {{"festivals", "next"}, "yuelin-cli: festivals: 'next' is not a year"},
        {{"festivals", "2025", "2026"}, "yuelin-cli: festivals: too many arguments: '2026'"},
        {{"festivals", "2101", "--json"}, "yuelin-cli: festivals: year 2101 is outside 1..2100"},
        {{"lunar", "2023-03-22", "--jsn"}, "yuelin-cli: lunar: unknown option '--jsn' (try 'yuelin-cli lunar --help')"},
        {{"lunar", "--json=yes", "2023-03-22"}, "yuelin-cli: lunar: option --json takes no value"},
        {{"month", "2024", "--json"}, "yuelin-cli: month: unknown option '--json' (try 'yuelin-cli month --help')"},
        {{"solar", "2023", "3", "30", "--json"},
         "yuelin-cli: solar: lunar date 2023 3 30 does not exist: that month has 29 days"},
        {{"today", "--format", "%Q"},
         "yuelin-cli: today: unknown placeholder '%Q' in the format (known: %Y %m %d %L %G %A %T %F %H %%)"},
        {{"today", "--waybar", "--format=%L %年"},
         "yuelin-cli: today: unknown placeholder '%年' in the format (known: %Y %m %d %L %G %A %T %F %H %%)"},
        {{"today", "--format", "100%"}, "yuelin-cli: today: the format ends in a lone '%' (write '%%' for a percent sign)"},
        {{"today", "--format"}, "yuelin-cli: today: option --format needs a value"},
        {{"today", "--waybar=1"}, "yuelin-cli: today: option --waybar takes no value"},
        {{"today", "--json", "--waybar"}, "yuelin-cli: today: --json and --waybar exclude each other"},
        {{"today", "2025-10-06"}, "yuelin-cli: today: too many arguments: '2025-10-06'"},
        {{"today"}, "yuelin-cli: today: YUELIN_TODAY: 'tomorrow' is not a date: expected YYYY-MM-DD",
         {"YUELIN_TODAY=tomorrow"}},
        {{"today", "--waybar"}, "yuelin-cli: today: YUELIN_TODAY: 2025-02-29 does not exist: 2025-02 has 28 days",
         {"YUELIN_TODAY=2025-02-29"}},
        {{"today"},
         "yuelin-cli: today: YUELIN_TODAY: 1582-10-10 never was: the calendar reform went from 1582-10-04 to 1582-10-15",
         {"YUELIN_TODAY=1582-10-10"}},
        {{"today"}, "yuelin-cli: today: YUELIN_TODAY: 2101-01-01 lies outside the lunar table's years -849..2100",
         {"YUELIN_TODAY=2101-01-01"}},
        // An argument never forges a second line nor reaches the terminal raw.
        {{"lunar", "2024-01-01\nyuelin-cli: done"},
         "yuelin-cli: lunar: '2024-01-01\\nyuelin-cli: done' is not a date: expected YYYY-MM-DD"},
        {{"\x1b[31mred\x1b[0m"}, "yuelin-cli: unknown command '\\x1b[31mred\\x1b[0m' (try 'yuelin-cli --help')"},
        {{"workday", "2026-02-30"}, "yuelin-cli: workday: 2026-02-30 does not exist: 2026-02 has 28 days"},
        {{"workday", "tomorrow"}, "yuelin-cli: workday: 'tomorrow' is not a date: expected YYYY-MM-DD"},
        {{"workday", "2026-01-04", "2026-01-05"}, "yuelin-cli: workday: too many arguments: '2026-01-05'"},
        {{"workday"}, "yuelin-cli: workday: YUELIN_TODAY: '2026' is not a date: expected YYYY-MM-DD",
         {"YUELIN_TODAY=2026"}},
        {{"holidays", "MMXXVI"}, "yuelin-cli: holidays: 'MMXXVI' is not a year"},
        {{"holidays", "2026", "--next"}, "yuelin-cli: holidays: --next takes no year"},
        {{"holidays", "--import", "/nonexistent/2027.json"},
         "yuelin-cli: holidays: cannot read /nonexistent/2027.json: No such file or directory"},
        {{"holidays", "--import", "/"}, "yuelin-cli: holidays: cannot read /: Is a directory"},
        {{"holidays", "--region", "c/n"},
         "yuelin-cli: holidays: --region: 'c/n' is not a region: expected a country code such as cn, or none"},
        {{"--region", "c n", "today"},
         "yuelin-cli: today: --region: 'c n' is not a region: expected a country code such as cn, or none"},
        {{"--region", "cn", "month"}, "yuelin-cli: month: unknown option '--region' (try 'yuelin-cli month --help')"},
    };
    for (const Row& r : rows) {
        const TProcessResult p = Cli(r.args, r.env);
        // Status 2 is kept for bad input. Scripts need it apart from 1, which workday uses to say
        // that a day is off.
        EXPECT_EQ(p.Status, 2) << Joined(r.args);
        // Comparing the whole of stderr also proves that there is one line and no more. The
        // argument with a line break in it must come out as the two characters \n inside the
        // quotes.
        EXPECT_EQ(p.Err, std::string(r.error) + "\n") << Joined(r.args);
        // Nothing may reach stdout before the error is found, or a script reading the pipe would
        // take half an answer for a whole one.
        EXPECT_EQ(p.Out, "") << Joined(r.args);
    }
}

// The year 2023 has two second months, and the rows keep them apart: 2 1 is 2023-02-20, and 2 1
// leap is 30 days later, 2023-03-22. The lunar row turns the second of them back again.
TEST_F(CliProgram, GoodInputPrintsToStdoutOnlyAndExitsWith0) {
    struct Row {
        std::vector<std::string> args;
        const char* out;  // the whole output, or with a "..." end a part of it
    } rows[] = {
        {{"lunar", "2023-03-22"}, "2023 2 1 leap\t癸卯(兔)年閏二月初一\n"},
        {{"solar", "2023", "2", "1", "leap"}, "2023-03-22\n"},
        {{"solar", "2023", "2", "1"}, "2023-02-20\n"},
        {{"solar", "2024", "1", "1"}, "2024-02-10\n"},
        {{"terms", "2000"}, "小寒 2000-01-06 09:01\n大寒 2000-01-21 02:23\n立春 2000-02-04 20:40\n..."},
        {{"month", "2024", "2"}, "              2024年2月  癸卯(兔)年 / 甲辰(龍)年\n   日       一 ..."},
        {{"report", "2024-01-01", "24"}, "陽曆: 01-January-2024 (Monday) Hour: 24\r\n農曆: 2023 年 11 月 二十  時：丙子..."},
        {{"festivals", "2025"}, "2025-01-07\t臘八節\n2025-01-22\t小年\n2025-01-28\t除夕\n2025-01-29\t春節\n..."},
        {{"--help"}, "Usage: yuelin-cli COMMAND [ARGUMENTS]\n..."},
        {{"month", "--help"}, "Usage: yuelin-cli month [YYYY [MM]]\n..."},
    };
    for (const Row& r : rows) {
        const TProcessResult p = Cli(r.args);
        EXPECT_EQ(p.Status, 0) << Joined(r.args);
        EXPECT_EQ(p.Err, "") << Joined(r.args);
        std::string out = r.out;
        // The length is checked first because size() is unsigned: for a text shorter than three
        // bytes, size() - 3 would wrap round.
        if (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) {
            out.resize(out.size() - 3);
            // The expected part is compared with the start of the output, not looked for anywhere
            // in it. An output shorter than that makes substr return what there is, so the row
            // fails in the comparison and does not throw.
            EXPECT_EQ(p.Out.substr(0, out.size()), out) << Joined(r.args);
        } else {
            EXPECT_EQ(p.Out, out) << Joined(r.args);
        }
    }
}

// The program takes its language from the environment it runs in, in
// gettext's order, and --lang over it.
TEST_F(CliProgram, SpeaksTheLanguageItsEnvironmentNames) {
    const struct {
        // "LC_ALL=" empties the C.UTF-8 that the program otherwise runs with. It would win over
        // LANG, and the C locale would also switch LANGUAGE off, as the last two rows show.
        std::vector<std::string> env;
        std::vector<std::string> shown, absent;
    } rows[] = {
        {{"LC_ALL=", "LANG=zh_CN.UTF-8"}, {"惊蛰 2025-03-05 16:07\n", "芒种"}, {"驚蟄"}},
        {{"LC_ALL=", "LANG=en_US.UTF-8"}, {"Awakening of Insects 2025-03-05 16:07\n"}, {"驚蟄"}},
        {{"LC_ALL=", "LANGUAGE=en:zh_CN", "LANG=zh_TW.UTF-8"}, {"Awakening of Insects"}, {"驚蟄", "惊蛰"}},
        {{}, {"驚蟄 2025-03-05 16:07\n", "芒種 2025-06-05"}, {"惊蛰"}},  // the C locale: the calendar's own words
        {{"LANGUAGE=en"}, {"驚蟄"}, {"Awakening"}},                   // which ignores LANGUAGE
    };
    for (const auto& r : rows) {
        const TProcessResult p = Cli({"terms", "2025"}, r.env);
        // This stops the test at once, because searching the output of a failed run would only add
        // misleading failures.
        ASSERT_EQ(p.Status, 0) << p.Err;
        for (const std::string& part : r.shown) EXPECT_NE(p.Out.find(part), std::string::npos) << part;
        for (const std::string& part : r.absent) EXPECT_EQ(p.Out.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(Cli({"lunar", "2026-02-20"}).Out, "2026 1 4\t丙午(馬)年正月初四\n");
    // The option stands after the date here and still wins over a Simplified environment.
    EXPECT_EQ(Cli({"lunar", "2026-02-20", "--lang", "en"}, {"LC_ALL=", "LANG=zh_CN.UTF-8"}).Out,
              "2026 1 4\t4th day of the 1st month, Year of the Horse 丙午 (bǐngwǔ)\n");
    // A tag that is refused cannot choose the language of its own error, so the environment does,
    // here Traditional.
    const TProcessResult bad = Cli({"terms", "--lang", "fr"}, {"LC_ALL=", "LANG=zh_TW.UTF-8"});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(bad.Err, "yuelin-cli: terms: --lang：'fr' 不是可用的語言：應為 zh-Hant、zh-Hans 或 en\n");
}

TEST_F(CliProgram, ReportEqualsTheDateReportLines) {
    struct Row {
        // The rows take the edges: hours 0 and 24, the last day before the calendar reform, which
        // is followed by 1582-10-15, and the last day of the year 9999.
        int y, m, d, h;
    } rows[] = {{2000, 1, 1, 0}, {2000, 7, 31, 24}, {2024, 8, 4, 7}, {1582, 10, 4, 12}, {9999, 12, 31, 23}};
    for (const Row& r : rows) {
        // Ten characters and the closing zero are needed, as in 9999-12-31.
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", r.y, r.m, r.d);
        const TProcessResult p = Cli({"report", date, std::to_string(r.h)});
        // The same function that builds the report is called here in the test process, so this
        // checks what the command adds: reading the arguments and printing the lines in order
        // without loss.
        EXPECT_EQ(SplitLines(p.Out), DateReportLines(r.y, r.m, r.d, r.h)) << date;
    }
}

TEST_F(CliProgram, ReportWithoutArgumentsIsTodayAtTheCurrentHour) {
    // Works out the report for the moment of the call. The minutes, seconds and milliseconds are
    // taken only because DecodeTime returns them along with the hour.
    auto expected = [] {
        int y, m, d, h, mi, s, ms;
        const TDateTime now = Now();
        DecodeDate(now, y, m, d);
        DecodeTime(now, h, mi, s, ms);
        return DateReportLines(y, m, d, h);
    };
    // The expected report is made both before and after the run. If the program starts at 09:59:59
    // and reads the clock at 10:00:00, the first one says hour 9 and the second hour 10, and the
    // program's must equal one of them.
    const auto before = expected();
    const TProcessResult p = Cli({"report"});
    const auto after = expected();
    EXPECT_EQ(p.Status, 0);
    const std::vector<std::string> lines = SplitLines(p.Out);
    EXPECT_TRUE(lines == before || lines == after);  // the hour may turn while it runs
}

TEST_F(CliProgram, ColourOnlyOnATerminalThatWantsIt) {
    const std::vector<std::string> feb = {"month", "2024", "2"};
    // The last argument gives the program a terminal for its output; without it the same command
    // prints no colour, as the piped run below shows.
    const TProcessResult terminal = Cli(feb, {"TERM=xterm"}, true);
    EXPECT_EQ(terminal.Status, 0);
    // 32 is green and 39 puts back the default text colour. Ending with 39 and not with a full
    // reset leaves other attributes, such as bold or a background, as they were.
    EXPECT_NE(terminal.Out.find("\x1b[32m立春\x1b[39m"), std::string::npos);
    EXPECT_NE(terminal.Out.find("\x1b[31m"), std::string::npos);

    // Either setting turns the colour off although the output is a terminal. The first entry
    // spells out its type because the element type of the list cannot be worked out from bare
    // braces.
    for (const auto& env : {std::vector<std::string>{"TERM=xterm", "NO_COLOR=1"}, {"TERM=dumb"}}) {
        const TProcessResult plain = Cli(feb, env, true);
        EXPECT_EQ(plain.Status, 0);
        // Each colour sequence begins with the escape character, so not finding it rules all of
        // them out at once.
        EXPECT_EQ(plain.Out.find('\x1b'), std::string::npos) << env.back();
        // The term itself must still be there: only the colour goes, not the text it marked.
        EXPECT_NE(plain.Out.find("立春"), std::string::npos) << env.back();
    }
    // TERM is the same as in the coloured run, so the pipe alone makes the difference.
    const TProcessResult piped = Cli(feb, {"TERM=xterm"});
    EXPECT_EQ(piped.Out.find('\x1b'), std::string::npos);
    // An empty NO_COLOR asks for nothing.
    EXPECT_NE(Cli(feb, {"TERM=xterm", "NO_COLOR="}, true).Out.find('\x1b'), std::string::npos);
}

TEST_F(CliProgram, TheCurrentMonthMarksToday) {
    int y, m, d;
    const TProcessResult p = Cli({"month"});
    DecodeDate(Now(), y, m, d);
    EXPECT_EQ(p.Status, 0);
    // The month is written without a leading zero, as in 2024年2月, which is what to_string gives.
    EXPECT_NE(p.Out.find(std::to_string(y) + "年" + std::to_string(m) + "月"), std::string::npos);
    // Today is marked by brackets and not by colour alone, so the mark can be seen in piped output
    // as well.
    const std::string marked = '[' + std::to_string(d) + ']';
    EXPECT_NE(p.Out.find(marked), std::string::npos);
}

TEST_F(CliProgram, OutputThatCannotBeWrittenFailsWithStatus1) {
    // stdout on a full device: the one error line, exit status 1.
    std::vector<std::string> argv = {"/bin/sh", "-c", std::string("exec '") + YUELIN_CLI_PATH + "' month 2024 >/dev/full"};
    // The redirection needs a shell, so RunProcess is called directly and not through Cli. With
    // exec the program takes the shell's place, and the status and the error line are its own.
    // Writing to /dev/full fails as on a device with no space left.
    const TProcessResult p = RunProcess(argv);
    EXPECT_EQ(p.Status, 1);
    EXPECT_EQ(std::count(p.Err.begin(), p.Err.end(), '\n'), 1);
    // Only the start is compared, since the system's own reason follows it. A backward search from
    // position 0 can match at 0 and nowhere else, so this is a test for a prefix.
    EXPECT_EQ(p.Err.rfind("yuelin-cli: cannot write the output: ", 0), 0u) << p.Err;
}

// The schedule of days off, as a script sees it: workday's answer in its exit
// status, the region given explicitly, the user's data in a folder of the
// test's own and the shipped files found beside the program in the build tree.
TEST_F(CliProgram, WorkdayAnswersWithItsExitStatus) {
    TTempFolder data;
    // The user's schedules lie under the data folder by region, one file a year:
    // yuelin/holidays/cn/2027.json.
    const std::filesystem::path user = data.Path() / "yuelin" / "holidays" / "cn";
    std::filesystem::create_directories(user);
    // The stream is a temporary that is closed at the end of the statement, so the file is
    // complete before the program reads it. Its name is in Simplified characters, yet the row for
    // 2027-10-01 expects 國慶節: the holiday is printed in the language of the run.
    std::ofstream(user / "2027.json") << R"({"year": 2027, "days": [{"name": "国庆节", "date": "2027-10-01", "isOffDay": true}]})";
    // The region tw is there to be overruled: if --region did not win over it, the answers for cn
    // would not come out.
    const std::vector<std::string> env = {"XDG_DATA_HOME=" + data.Path().string(), "YUELIN_REGION=tw"};
    // A year without a schedule is no failure. The weekday rule answers, stdout and the status are
    // as usual, and only stderr tells what the answer rests on.
    const std::string noSchedule = "yuelin-cli: workday: no schedule of days off for 2031 in region cn: Monday to "
                                   "Friday count as working days\n";
    struct Row {
        std::vector<std::string> args;
        // 0 is a working day, 1 a day off and 2 bad input, so a script must not take each status
        // other than 0 for a day off.
        int status;
        std::string out, err;
    } rows[] = {
        {{"workday", "2026-01-04"}, 0, "工作日 (補班 元旦)\n", ""},  // a Sunday at work
        {{"workday", "2026-10-01"}, 1, "休息日 (國慶節)\n", ""},
        {{"workday", "2026-03-03"}, 0, "工作日\n", ""},
        {{"workday", "2026-03-07"}, 1, "休息日\n", ""},  // an ordinary Saturday
        {{"workday", "2027-10-01"}, 1, "休息日 (國慶節)\n", ""},  // the user's file
        {{"workday", "2031-06-03"}, 0, "工作日\n", noSchedule},  // a Tuesday by the weekday rule
        {{"workday", "2031-06-07"}, 1, "休息日\n", noSchedule},  // a Saturday
        {{"workday", "2026-01-04x"}, 2, "", "yuelin-cli: workday: '2026-01-04x' is not a date: expected YYYY-MM-DD\n"},
    };
    for (const Row& r : rows) {
        std::vector<std::string> args = r.args;
        args.insert(args.end(), {"--region", "cn"});  // over YUELIN_REGION
        const TProcessResult p = Cli(args, env);
        EXPECT_EQ(p.Status, r.status) << Joined(args);
        EXPECT_EQ(p.Out, r.out) << Joined(args);
        EXPECT_EQ(p.Err, r.err) << Joined(args);
    }
    // Today, from YUELIN_TODAY; a broken file of the user's is named on stderr and the shipped year read.
    std::ofstream(user / "2026.json") << "{";
    // Only the data folder is carried over from env, and the date comes from YUELIN_TODAY in place
    // of an argument. The user's file for 2026 ends after its opening brace, so 1 October can be
    // off only through the shipped schedule.
    const TProcessResult p = Cli({"workday", "--region", "cn"}, {env[0], "YUELIN_TODAY=2026-10-01"});
    // The broken file costs a line on stderr, not the answer: the status is still that of a day
    // off.
    EXPECT_EQ(p.Status, 1);
    EXPECT_EQ(p.Out, "休息日 (國慶節)\n");
    EXPECT_EQ(p.Err, "yuelin-cli: " + (user / "2026.json").string() + ": not JSON\n");
}

// Read in binary so that the bytes are compared as they are. A file that cannot be opened gives an
// empty string and no error.
std::string Contents(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What an import leaves in the user's folder, file by file.
std::vector<std::pair<std::string, std::string>> Listing(const std::filesystem::path& Folder) {
    std::vector<std::pair<std::string, std::string>> files;
    // A folder that was never made counts as empty; directory_iterator would throw on it.
    if (!std::filesystem::exists(Folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
        files.emplace_back(entry.path().filename().string(), Contents(entry.path()));
    // The order in which a folder is read is not specified, so without sorting two equal folders
    // could give different listings.
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(CliProgram, ImportRefusesABrokenFileAndKeepsTheYearItReplaces) {
    // The files to import are kept apart from the user's data, so they never show up in its
    // listing.
    TTempFolder data, source;
    const std::vector<std::string> env = {"XDG_DATA_HOME=" + data.Path().string()};
    const std::filesystem::path user = data.Path() / "yuelin" / "holidays" / "cn";
    // The two schedules are for the same year and differ only in the day off, 1 or 2 October, so
    // what workday says of the first tells which one is in force.
    const std::string first = R"({"year": 2027, "days": [{"name": "国庆节", "date": "2027-10-01", "isOffDay": true}]})";
    const std::string second = R"({"year": 2027, "days": [{"name": "国庆节", "date": "2027-10-02", "isOffDay": true}]})";
    std::ofstream(source.Path() / "broken.json")
        << R"({"year": 2027, "days": [{"name": "国庆节", "date": "2027-02-30", "isOffDay": true}]})";
    // The name says nothing of the year on purpose: the import stores it as 2027.json, after the
    // year inside the file.
    std::ofstream(source.Path() / "first.json") << first;
    std::ofstream(source.Path() / "2027.json") << second;

    // Into no folder yet: refused, and no folder is made.
    const std::string broken = (source.Path() / "broken.json").string();
    TProcessResult p = Cli({"holidays", "--import", broken, "--region", "cn"}, env);
    EXPECT_EQ(p.Status, 2);
    EXPECT_EQ(p.Out, "");
    // The entries are counted from 1, so the only one in the file is day 1. The file is
    // well-formed JSON and is refused for its date alone.
    EXPECT_EQ(p.Err, "yuelin-cli: holidays: " + broken + ": day 1: date \"2027-02-30\" does not exist (YYYY-MM-DD)\n");
    // The topmost folder is checked, so not even an empty one may be left behind by a refused
    // import.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "yuelin"));

    p = Cli({"holidays", "--import", (source.Path() / "first.json").string(), "--region", "cn"}, env);
    EXPECT_EQ(p.Status, 0) << p.Err;
    EXPECT_EQ(p.Out, "imported the schedule of 2027 into " + (user / "2027.json").string() + "\n");
    // 1 October 2027 is a Friday, a working day by the weekday rule, so status 1 can only come
    // from the imported file.
    EXPECT_EQ(Cli({"workday", "2027-10-01", "--region", "cn"}, env).Status, 1);
    // Names and contents together, as the state that a refused import has to leave untouched.
    const auto afterFirst = Listing(user);

    // Over a year the folder has: refused, and nothing changes.
    p = Cli({"holidays", "--import", broken, "--region", "cn"}, env);
    EXPECT_EQ(p.Status, 2);
    // Comparing the whole folder also catches a temporary file left over or a backup made too
    // early, not just a change to 2027.json.
    EXPECT_EQ(Listing(user), afterFirst);

    // A good file over it: the old one is kept as the backup.
    p = Cli({"holidays", "--import", (source.Path() / "2027.json").string(), "--region", "cn"}, env);
    EXPECT_EQ(p.Status, 0) << p.Err;
    EXPECT_EQ(Contents(user / "2027.json"), second);
    // The backup holds the earlier file byte for byte under the full name with .bak added, so
    // putting it back takes no more than a rename.
    EXPECT_EQ(Contents(user / "2027.json.bak"), first);
    EXPECT_EQ(Cli({"workday", "2027-10-01", "--region", "cn"}, env).Status, 0);  // a Friday no longer off
    EXPECT_EQ(Cli({"workday", "2027-10-02", "--region", "cn"}, env).Status, 1);
}

}  // namespace
