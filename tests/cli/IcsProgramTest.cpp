// The built `yuelin-cli ics` run as a program: its bad input, its golden
// feed, its framing, its UIDs from run to run, its feed read by Debian's
// python3-icalendar and imported into khal, and the official schedule's
// events and the lines it notes on stderr.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Subprocess.h"
#include "tests/files/TextFiles.h"

namespace {

namespace fs = std::filesystem;

const std::string kEpoch = "SOURCE_DATE_EPOCH=1735689600";  // 2025-01-01 00:00 UTC
const std::string kAnniversary = "L6-1:阿公生日, 家宴; 帶紅包";
const std::string kLongAnniversary = "3-30:祖母忌日——全家到靈骨塔上香，記得帶花與水果，中午前回來吃飯";

TProcessResult Ics(std::vector<std::string> Args, const std::vector<std::string>& Env = {kEpoch}) {
    Args.insert(Args.begin(), {YUELIN_CLI_PATH, "ics"});
    return RunProcess(Args, Env);
}

// A fresh folder, removed with everything in it at the end of the test.
class TTempDir {
public:
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "yuelin-ics-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TTempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::vector<std::string> Uids(const std::string& Feed) {
    std::vector<std::string> uids;
    for (std::size_t at = 0; (at = Feed.find("\r\nUID:", at)) != std::string::npos; ++at)
        uids.push_back(Feed.substr(at + 6, Feed.find("\r\n", at + 2) - at - 6));
    return uids;
}

TEST(IcsProgram, BadInputPrintsOneErrorLineAndNothingOnStdout) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {{"--colour"}, "unknown option '--colour' (try 'yuelin-cli ics --help')"},
        {{"--years", "2101"}, "year 2101 is outside 1..2100"},
        {{"--years", "0-2025"}, "year 0 is outside 1..2100"},
        {{"--years", "2026-2025"}, "years 2026-2025 run backwards: the last comes before the first"},
        {{"--years", "next"}, "'next' is not a year"},
        {{"--years", "2025-"}, "'2025-' is not a year or years FIRST-LAST"},
        {{"--years"}, "option --years needs a value"},
        {{"--anniversary", "13-1:x"}, "anniversary month 13 is outside 1..12"},
        {{"--anniversary", "L0-1:x"}, "anniversary month 0 is outside 1..12"},
        {{"--anniversary", "4-31:x"}, "anniversary day 31 is outside 1..30"},
        {{"--anniversary", "4-0:x"}, "anniversary day 0 is outside 1..30"},
        {{"--anniversary", "4-10"}, "anniversary '4-10' has no ':' before its name: expected M-D:NAME"},
        {{"--anniversary", "4-10:"}, "anniversary '4-10:' has no name after its ':'"},
        {{"--anniversary", "四月初十:x"}, "anniversary '四月初十:x' is not M-D:NAME (e.g. L4-10:阿公生日)"},
        {{"--anniversary", "4-10:\xff"}, "the name of anniversary 4-10 is not UTF-8 text"},
        // Good options before a bad one write nothing either.
        {{"--years", "1901-2100", "--lunar-days", "--anniversary", "4-10"},
         "anniversary '4-10' has no ':' before its name: expected M-D:NAME"},
        {{"2025"}, "unexpected argument '2025': the years are given with --years"},
    };
    for (const Row& r : rows) {
        const TProcessResult p = Ics(r.args);
        EXPECT_EQ(p.Status, 2) << r.error;
        EXPECT_EQ(p.Err, std::string("yuelin-cli: ics: ") + r.error + "\n");
        EXPECT_EQ(p.Out, "") << r.error;
    }
    const TProcessResult epoch = Ics({"--years", "2025"}, {"SOURCE_DATE_EPOCH=tomorrow"});
    EXPECT_EQ(epoch.Status, 2);
    EXPECT_EQ(epoch.Out, "");
}

// Regenerate after a deliberate change of the feed, and read the difference:
//   SOURCE_DATE_EPOCH=1735689600 build/cli/yuelin-cli ics --years 2025 --festivals --terms
//     --anniversary 'L6-1:阿公生日, 家宴; 帶紅包' --anniversary '3-30:祖母忌日——...'
//     > tests/cli/golden/ics-2025.ics
// (one command line, the second name whole as in kLongAnniversary).
TEST(IcsProgram, FeedOf2025EqualsTheGoldenFile) {
    const TProcessResult p = Ics({"--years", "2025", "--festivals", "--terms", "--anniversary", kAnniversary,
                                  "--anniversary", kLongAnniversary});
    ASSERT_EQ(p.Status, 0) << p.Err;
    EXPECT_EQ(p.Out, ReadFile(fs::path(YUELIN_CLI_TEST_DIR) / "golden" / "ics-2025.ics"));
}

// The largest feed: every line at most 75 octets and ended by CR LF, cut only
// between characters, and every event in it.
TEST(IcsProgram, LargestFeedIsFramedAsTheRfcAsks) {
    const TProcessResult p = Ics({"--years", "1901-2100", "--festivals", "--terms", "--lunar-days",
                                  "--anniversary", kLongAnniversary});
    ASSERT_EQ(p.Status, 0) << p.Err;
    ASSERT_EQ(p.Err, "");
    const std::string& feed = p.Out;
    std::size_t lines = 0, folded = 0, events = 0;
    std::size_t start = 0;
    for (std::size_t end; start < feed.size(); start = end + 2, ++lines) {
        end = feed.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "the last line has no CR LF";
        const std::string_view line(feed.data() + start, end - start);
        ASSERT_LE(line.size(), 75u) << "line " << lines + 1;
        ASSERT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << "a bare CR or LF in line " << lines + 1;
        ASSERT_FALSE(line.empty()) << "line " << lines + 1;
        const std::size_t first = line[0] == ' ' ? 1 : 0;
        if (first == 1) ++folded;
        ASSERT_TRUE(first < line.size() && (static_cast<unsigned char>(line[first]) & 0xC0) != 0x80)
            << "line " << lines + 1 << " begins inside a character";
        if (line == "BEGIN:VEVENT") ++events;
    }
    EXPECT_EQ(start, feed.size());
    EXPECT_GT(folded, 0u);
    // 73,049 days, 4,800 terms, the festivals and 200 anniversaries.
    EXPECT_GT(events, 81000u);
    EXPECT_LT(events, 82000u);
}

TEST(IcsProgram, UidsStayTheSameFromRunToRunAndAreUnique) {
    // Two names on one lunar date; the same anniversary given twice counts once.
    const std::vector<std::string> args = {"--years",       "2023-2025",  "--festivals",   "--terms",
                                           "--lunar-days",  "--anniversary", kAnniversary, "--anniversary",
                                           "L6-1:阿嬤生日", "--anniversary", kAnniversary};
    const TProcessResult first = Ics(args);
    const TProcessResult second = Ics(args, {});  // DTSTAMP from the clock this time
    ASSERT_EQ(first.Status, 0);
    ASSERT_EQ(second.Status, 0);
    const std::vector<std::string> uids = Uids(first.Out);
    EXPECT_GT(uids.size(), 3u * 365);
    EXPECT_EQ(Uids(second.Out), uids);
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());
}

TEST(IcsProgram, PythonIcalendarReadsTheEventsBack) {
    TTempDir dir;
    const TProcessResult p = Ics({"--years", "2025", "--festivals", "--terms", "--lunar-days", "--anniversary",
                                  kAnniversary});
    ASSERT_EQ(p.Status, 0) << p.Err;
    WriteFile(dir.Path() / "feed.ics", p.Out);
    const TProcessResult parsed =
        RunProcess({"/usr/bin/python3", fs::path(YUELIN_CLI_TEST_DIR) / "ics_events.py", dir.Path() / "feed.ics"},
                   {"PYTHONIOENCODING=utf-8"});
    ASSERT_EQ(parsed.Status, 0) << parsed.Err;
    std::vector<std::string> lines;
    std::istringstream in(parsed.Out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "節日、節氣、農曆日期、紀念日 2025");
    const std::vector<std::string> expected = {
        "festival-20251006-7@yuelin\t2025-10-06\t2025-10-07\t中秋節\t-\t節日\tTRANSPARENT\t0",
        "term-20251008-16@yuelin\t2025-10-08T00:41:00+00:00\t-\t寒露\t北京時間 08:41\t節氣\tTRANSPARENT\t0",
        "lunar-day-20250725@yuelin\t2025-07-25\t2025-07-26\t閏六月初一\t-\t農曆日期\tTRANSPARENT\t0",
        "lunar-day-20251228@yuelin\t2025-12-28\t2025-12-29\t冬月初九\t-\t農曆日期\tTRANSPARENT\t0",
        "anniversary-20250725-L6-1-df1c2f8a7556c46b@yuelin\t2025-07-25\t2025-07-26\t阿公生日, 家宴; 帶紅包\t"
        "農曆閏六月初一\t紀念日\tTRANSPARENT\t0",
    };
    for (const std::string& event : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), event), lines.end()) << event;
    // Every event the feed holds, each without a parse error.
    EXPECT_EQ(lines.size() - 1, Uids(p.Out).size());
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].rfind('\t')), "\t0") << lines[i];
}

// In English the feed's words are English and say so, and it still reads back.
TEST(IcsProgram, EnglishFeedStatesItsLanguageAndReadsBack) {
    TTempDir dir;
    const TProcessResult p = Ics({"--years", "2025", "--festivals", "--terms", "--anniversary", kAnniversary, "--lang", "en"});
    ASSERT_EQ(p.Status, 0) << p.Err;
    EXPECT_NE(p.Out.find("SUMMARY;LANGUAGE=en:Mid-Autumn Festival\r\n"), std::string::npos);
    EXPECT_NE(p.Out.find("DESCRIPTION;LANGUAGE=en:08:41 Beijing time\r\n"), std::string::npos);
    EXPECT_EQ(p.Out.find("LANGUAGE=zh"), std::string::npos);
    WriteFile(dir.Path() / "feed.ics", p.Out);
    const TProcessResult parsed =
        RunProcess({"/usr/bin/python3", fs::path(YUELIN_CLI_TEST_DIR) / "ics_events.py", dir.Path() / "feed.ics"},
                   {"PYTHONIOENCODING=utf-8"});
    ASSERT_EQ(parsed.Status, 0) << parsed.Err;
    const std::vector<std::string> lines = SplitLines(parsed.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Festival, Solar term, Anniversary 2025");
    for (const char* event : {"festival-20251006-7@yuelin\t2025-10-06\t2025-10-07\tMid-Autumn Festival\t-\tFestival\tTRANSPARENT\t0",
                              "term-20251008-16@yuelin\t2025-10-08T00:41:00+00:00\t-\tCold Dew\t08:41 Beijing time\tSolar "
                              "term\tTRANSPARENT\t0",
                              "anniversary-20250725-L6-1-df1c2f8a7556c46b@yuelin\t2025-07-25\t2025-07-26\t阿公生日, 家宴; "
                              "帶紅包\tLunar calendar: 1st day of the leap 6th month\tAnniversary\tTRANSPARENT\t0"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), event), lines.end()) << event;
    EXPECT_EQ(lines.size() - 1, Uids(p.Out).size());
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].rfind('\t')), "\t0") << lines[i];
}

TEST(IcsProgram, OutputThatCannotBeWrittenStopsTheFeedWithStatus1) {
    const TProcessResult p = RunProcess(
        {"/bin/sh", "-c", std::string("exec '") + YUELIN_CLI_PATH + "' ics --years 1901-2100 --lunar-days >/dev/full"});
    EXPECT_EQ(p.Status, 1);
    EXPECT_EQ(p.Err, "yuelin-cli: cannot write the output: No space left on device\n");
}

// khal in a home of its own: the feed imported twice (its UIDs keep it one
// copy), then listed.
TEST(IcsProgram, KhalImportsTheFeedAndListsMidAutumnOn6October2025) {
    TTempDir home;
    const fs::path calendar = home.Path() / "calendar", config = home.Path() / "khal.conf";
    fs::create_directories(calendar);
    WriteFile(config, "[calendars]\n[[yuelin]]\npath = " + calendar.string() +
                          "\ntype = calendar\n"
                          "[locale]\nlocal_timezone = Asia/Shanghai\ndefault_timezone = Asia/Shanghai\n"
                          "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                          "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                          "[default]\ndefault_calendar = yuelin\n");
    const TProcessResult p = Ics({"--years", "2025"});
    ASSERT_EQ(p.Status, 0) << p.Err;
    WriteFile(home.Path() / "feed.ics", p.Out);
    const std::vector<std::string> env = {"HOME=" + home.Path().string(),
                                          "XDG_CONFIG_HOME=" + (home.Path() / "config").string(),
                                          "XDG_DATA_HOME=" + (home.Path() / "data").string(),
                                          "XDG_CACHE_HOME=" + (home.Path() / "cache").string(), "TZ=UTC"};
    for (int run = 0; run < 2; ++run) {
        const TProcessResult imported =
            RunProcess({"/usr/bin/khal", "-c", config, "import", "--batch", home.Path() / "feed.ics"}, env);
        ASSERT_EQ(imported.Status, 0) << imported.Err;
    }
    const TProcessResult listed = RunProcess({"/usr/bin/khal", "-c", config, "list", "2025-10-06", "1d"}, env);
    ASSERT_EQ(listed.Status, 0) << listed.Err;
    EXPECT_EQ(listed.Out, "Monday, 2025-10-06\n 中秋節\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(calendar), fs::directory_iterator()), 17 + 24);
}

// The surroundings of a run that reads the schedule: a home of its own, whose
// data folder (XDG_DATA_HOME) starts empty, and the shipped files as the
// build lays them out for the system's (XDG_DATA_DIRS).
std::vector<std::string> ScheduleEnvironment(const fs::path& Home) {
    return {kEpoch, "HOME=" + Home.string(), "XDG_DATA_HOME=" + (Home / "data").string(),
            "XDG_DATA_DIRS=" YUELIN_BUILD_DATA, "YUELIN_REGION="};
}

// Every year shipped, read back by python3-icalendar: each block and make-up
// day once, without a parse error and without a repeated UID. Then khal in a
// home of its own imports a year twice and lists the days of National Day.
TEST(IcsProgram, HolidayFeedReadsBackInPythonIcalendarAndKhalWithoutARepeatedUid) {
    TTempDir home;
    const std::vector<std::string> env = ScheduleEnvironment(home.Path());
    const TProcessResult p = Ics({"--years", "2007-2026", "--holidays"}, env);
    ASSERT_EQ(p.Status, 0) << p.Err;
    EXPECT_EQ(p.Err, "");
    WriteFile(home.Path() / "feed.ics", p.Out);
    const TProcessResult parsed =
        RunProcess({"/usr/bin/python3", fs::path(YUELIN_CLI_TEST_DIR) / "ics_events.py", home.Path() / "feed.ics"},
                   {"PYTHONIOENCODING=utf-8"});
    ASSERT_EQ(parsed.Status, 0) << parsed.Err;
    const std::vector<std::string> lines = SplitLines(parsed.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "放假安排 2007-2026");
    for (const char* event : {
             "holiday-cn-20261001-off@yuelin\t2026-10-01\t2026-10-08\t國慶節 休假 (7 天)\t-\t休假\tTRANSPARENT\t0",
             "holiday-cn-20261010-work@yuelin\t2026-10-10\t2026-10-11\t補班 (國慶節)\t-\t補班\tTRANSPARENT\t0",
             "holiday-cn-20201001-off@yuelin\t2020-10-01\t2020-10-09\t國慶節 休假 (8 天)\t-\t休假\tTRANSPARENT\t0",
             "holiday-cn-20161231-off@yuelin\t2016-12-31\t2017-01-03\t元旦 休假 (3 天)\t-\t休假\tTRANSPARENT\t0",
         })
        EXPECT_NE(std::find(lines.begin(), lines.end(), event), lines.end()) << event;
    std::set<std::string> uids;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(uids.insert(lines[i].substr(0, lines[i].find('\t'))).second) << "repeated: " << lines[i];
        EXPECT_EQ(lines[i].substr(lines[i].rfind('\t')), "\t0") << lines[i];
    }
    EXPECT_EQ(uids.size(), Uids(p.Out).size());
    EXPECT_GT(uids.size(), 20u * 7);

    // khal writes each event to a file of its own: importing 2026 twice
    // keeps one copy of each.
    const TProcessResult y2026 = Ics({"--years", "2026", "--holidays"}, env);
    ASSERT_EQ(y2026.Status, 0) << y2026.Err;
    WriteFile(home.Path() / "2026.ics", y2026.Out);
    const fs::path calendar = home.Path() / "calendar", config = home.Path() / "khal.conf";
    fs::create_directories(calendar);
    WriteFile(config, "[calendars]\n[[yuelin]]\npath = " + calendar.string() +
                          "\ntype = calendar\n"
                          "[locale]\nlocal_timezone = Asia/Shanghai\ndefault_timezone = Asia/Shanghai\n"
                          "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                          "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                          "[default]\ndefault_calendar = yuelin\n");
    const std::vector<std::string> khalEnv = {"HOME=" + home.Path().string(),
                                              "XDG_CONFIG_HOME=" + (home.Path() / "config").string(),
                                              "XDG_DATA_HOME=" + (home.Path() / "khal").string(),
                                              "XDG_CACHE_HOME=" + (home.Path() / "cache").string(), "TZ=UTC"};
    for (int run = 0; run < 2; ++run) {
        const TProcessResult imported =
            RunProcess({"/usr/bin/khal", "-c", config, "import", "--batch", home.Path() / "2026.ics"}, khalEnv);
        ASSERT_EQ(imported.Status, 0) << imported.Err;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(calendar), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(Uids(y2026.Out).size()));
    const TProcessResult listed = RunProcess({"/usr/bin/khal", "-c", config, "list", "2026-10-06", "5d"}, khalEnv);
    ASSERT_EQ(listed.Status, 0) << listed.Err;
    EXPECT_EQ(listed.Out,
              "Tuesday, 2026-10-06\n↔ 國慶節 休假 (7 天)\nWednesday, 2026-10-07\n⇥ 國慶節 休假 (7 天)\n"
              "Saturday, 2026-10-10\n 補班 (國慶節)\n");
}

// What the run notes on stderr beside a good feed, one line each: the years
// asked for without a file, a file it skipped (the shipped one of that year
// stands in), no region at all. A user's file for a new year is used.
TEST(IcsProgram, HolidayFeedNotesMissingYearsAndSkippedFilesOnStderr) {
    TTempDir home;
    const fs::path user = home.Path() / "data" / "yuelin" / "holidays" / "cn";
    fs::create_directories(user);
    WriteFile(user / "2026.json", "{\"year\": 2026, \"days\": [");
    WriteFile(user / "2027.json",
              R"({"year": 2027, "days": [{"name": "元旦", "date": "2027-01-01", "isOffDay": true}]})");
    const std::vector<std::string> env = ScheduleEnvironment(home.Path());
    const std::string skipped = "yuelin-cli: " + (user / "2026.json").string() + ": not JSON\n";
    struct Row {
        std::vector<std::string> args;
        std::string extraEnv;
        std::string err;
        const char* uid;  // an event the feed has
    } rows[] = {
        {{"--years", "2026"}, "", skipped, "holiday-cn-20261001-off@"},
        {{"--years", "2027"}, "", skipped, "holiday-cn-20270101-off@"},
        {{"--years", "2025-2030"}, "",
         skipped + "yuelin-cli: ics: no official holiday schedule for 2028-2030 (region cn)\n",
         "holiday-cn-20251001-off@"},
        {{"--years", "2026"}, "YUELIN_REGION=tw", "yuelin-cli: ics: no official holiday schedule for 2026 (region tw)\n",
         nullptr},
        {{"--years", "2026"}, "YUELIN_REGION=none",
         "yuelin-cli: ics: no official holidays: the holiday region is none (--region, YUELIN_REGION, or a locale "
         "without a territory)\n",
         nullptr},
    };
    for (const Row& r : rows) {
        std::vector<std::string> rowEnv = env;
        if (!r.extraEnv.empty()) rowEnv.back() = r.extraEnv;  // in place of the empty YUELIN_REGION
        std::vector<std::string> args = r.args;
        args.push_back("--holidays");
        const TProcessResult p = Ics(args, rowEnv);
        EXPECT_EQ(p.Status, 0) << r.err;
        EXPECT_EQ(p.Err, r.err);
        if (r.uid) {
            EXPECT_NE(p.Out.find("\r\nUID:" + std::string(r.uid)), std::string::npos) << r.uid;
        } else {
            EXPECT_EQ(p.Out.find("UID:holiday-"), std::string::npos) << r.err;
        }
    }
    // --holidays alone asks for nothing else.
    const TProcessResult alone = Ics({"--years", "2026", "--holidays"}, env);
    EXPECT_EQ(alone.Out.find("CATEGORIES:節"), std::string::npos);
    // Bad input notes nothing: the error line alone.
    const TProcessResult bad = Ics({"--years", "2026", "--holidays", "--anniversary", "4-10"}, env);
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Err, "yuelin-cli: ics: anniversary '4-10' has no ':' before its name: expected M-D:NAME\n");
    EXPECT_EQ(bad.Out, "");
}

}  // namespace
