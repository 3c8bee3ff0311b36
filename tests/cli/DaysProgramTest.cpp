// The built `yuelin-cli days` and `ics --mine` run as programs: bad input, a
// day added, listed and removed, a file it cannot read left alone, foreign
// content kept, failures of the system, 200 adds killed at random moments,
// adds made at once, and the files read by Debian's python3-icalendar.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Subprocess.h"
#include "TempFolder.h"
#include "days/DaysFile.h"
#include "tests/files/TextFiles.h"

namespace {

namespace fs = std::filesystem;

// A user's data folder of a test's own, and the program run in it.
class TDaysHome {
public:
    fs::path File() const { return home_.Path() / "yuelin" / "days.ics"; }
    const fs::path& Path() const { return home_.Path(); }
    std::vector<std::string> Env(const std::string& Today = "2025-01-01") const {
        return {"XDG_DATA_HOME=" + home_.Path().string(), "YUELIN_TODAY=" + Today, "SOURCE_DATE_EPOCH=1735689600"};
    }
    TProcessResult Run(std::vector<std::string> Args, const std::string& Today = "2025-01-01") const {
        Args.insert(Args.begin(), YUELIN_CLI_PATH);
        return RunProcess(Args, Env(Today));
    }
    TStartedProcess Start(std::vector<std::string> Args) const {
        Args.insert(Args.begin(), YUELIN_CLI_PATH);
        return StartProcess(Args, Env());
    }
    TDaysFile Read() const { return TDaysFile::Read(ReadFile(File())); }

private:
    TTempFolder home_;
};

bool IsUid(const std::string& Line) {
    return Line.size() == 36 && std::all_of(Line.begin(), Line.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
           });
}

// The UID an add reported: its whole line, or nothing.
std::string ReportedUid(const TProcessResult& P) {
    if (P.Out.size() != 37 || P.Out.back() != '\n') return "";
    const std::string uid = P.Out.substr(0, 36);
    return IsUid(uid) ? uid : "";
}

TEST(DaysProgram, BadInputPrintsOneErrorLineAndWritesNothing) {
    TDaysHome home;
    struct Row {
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {{"days"}, "days: missing what to do: list, add or remove"},
        {{"days", "forget"}, "days: unknown 'forget': expected list, add or remove"},
        {{"days", "add", "8-15"}, "days: add needs a day and a NAME: [L|閏]M-D NAME (or --gregorian M-D NAME)"},
        {{"days", "add", "8-15", "a", "b"}, "days: too many arguments: 'b'"},
        {{"days", "add", "13-1", "x"}, "days: month 13 is outside 1..12"},
        {{"days", "add", "8-31", "x"}, "days: day 31 is outside 1..30"},
        {{"days", "add", "閏12-1", "x"}, "days: no lunar year of 1900..2100 has a leap month 12"},
        {{"days", "add", "八月十五", "x"}, "days: '八月十五' is not a lunar day: expected [L|閏]M-D (e.g. 8-15, L6-1)"},
        {{"days", "add", "--gregorian", "2-30", "x"}, "days: day 30 is outside 1..29"},
        {{"days", "add", "--gregorian", "4-31", "x"}, "days: day 31 is outside 1..30"},
        {{"days", "add", "--gregorian", "L2-1", "x"}, "days: 'L2-1' is not a day of the year: expected M-D (e.g. 2-29)"},
        {{"days", "add", "--gregorian", "2-29"}, "days: add needs a NAME after --gregorian M-D"},
        {{"days", "add", "8-15", ""}, "days: the NAME is empty"},
        {{"days", "add", "8-15", "a\x1b[2J"}, "days: the NAME 'a\\x1b[2J' is not text: UTF-8 without control characters"},
        {{"days", "add", "8-15", "x", "--remind", "366"}, "days: reminder 366 is outside 0..365 days"},
        {{"days", "add", "8-15", "x", "--remind", "soon"}, "days: 'soon' is not a number of days"},
        {{"days", "add", "8-15", "x", "--remind", "1", "--remind", "2"}, "days: --remind is given more than once"},
        {{"days", "add", "8-15", "x", "--json"}, "days: --json goes with list, not with add"},
        {{"days", "list", "--note", "x"}, "days: --note goes with add, not with list"},
        {{"days", "remove"}, "days: remove needs the UID or the NAME of a day"},
        {{"days", "remove", "nobody"}, "days: no day has the UID or the NAME 'nobody'"},
        {{"days", "list", "--file", "a", "--file", "b"}, "days: --file takes one file"},
        {{"ics", "--file", "days.ics"}, "ics: --file goes with --mine"},
    };
    for (const Row& r : rows) {
        const TProcessResult p = home.Run(r.args);
        EXPECT_EQ(p.Status, 2) << r.error;
        EXPECT_EQ(p.Err, std::string("yuelin-cli: ") + r.error + "\n");
        EXPECT_EQ(p.Out, "") << r.error;
    }
    EXPECT_FALSE(fs::exists(home.File()));
}

TEST(DaysProgram, AddsListsAndRemovesDays) {
    TDaysHome home;
    const TProcessResult mom = home.Run({"days", "add", "8-15", "媽媽生日", "--remind", "3"});
    ASSERT_EQ(mom.Status, 0) << mom.Err;
    const std::string momUid = ReportedUid(mom);
    ASSERT_FALSE(momUid.empty()) << mom.Out;
    const std::string grandpa = ReportedUid(home.Run({"days", "add", "閏6-1", "阿公生日", "--note", "家宴\n帶紅包"}));
    const std::string leap = ReportedUid(home.Run({"days", "add", "--gregorian", "2-29", "小明生日"}));
    const std::string twin = ReportedUid(home.Run({"days", "add", "9-9", "媽媽生日"}));
    ASSERT_FALSE(grandpa.empty() || leap.empty() || twin.empty());

    // Soonest first, from the day YUELIN_TODAY names.
    const TProcessResult list = home.Run({"days", "list"}, "2025-07-26");
    ASSERT_EQ(list.Status, 0) << list.Err;
    EXPECT_EQ(list.Out, "2025-10-06\t8-15\t八月十五\t媽媽生日\t3\t" + momUid + "\n" +
                            "2025-10-29\t9-9\t九月初九\t媽媽生日\t-\t" + twin + "\n" +
                            "2026-02-28\tG2-29\t2月29日\t小明生日\t-\t" + leap + "\n" +
                            "2026-07-14\tL6-1\t閏六月初一\t阿公生日\t-\t" + grandpa + "\n");
    EXPECT_TRUE(home.Run({"days", "list", "--lang", "en"}, "2025-07-26")
                    .Out.starts_with("2025-10-06\t8-15\t15th day of the 8th month\t媽媽生日\t3\t" + momUid + "\n"));
    const TProcessResult json = home.Run({"--json", "days", "list"}, "2025-07-26");
    ASSERT_EQ(json.Status, 0) << json.Err;
    EXPECT_NE(json.Out.find("\"uid\": \"" + grandpa + "\",\n    \"name\": \"阿公生日\",\n    \"calendar\": \"lunar\",\n"
                            "    \"month\": 6,\n    \"day\": 1,\n    \"leap\": true,\n    \"key\": \"L6-1\",\n"
                            "    \"text\": \"閏六月初一\",\n    \"remind\": null,\n    \"note\": \"家宴\\n帶紅包\",\n"
                            "    \"first\": \"2025-07-25\",\n    \"next\": \"2026-07-14\",\n    \"days_until\": 353\n"),
              std::string::npos)
        << json.Out;

    // A name two days have is refused, listing both; a UID is always one.
    const TProcessResult both = home.Run({"days", "remove", "媽媽生日"});
    EXPECT_EQ(both.Status, 2);
    EXPECT_EQ(both.Err, "yuelin-cli: days: '媽媽生日' names 2 days: " + momUid + " (8-15), " + twin +
                            " (9-9); give the UID of one\n");
    EXPECT_EQ(home.Run({"days", "remove", twin}).Out, twin + "\n");
    EXPECT_EQ(home.Run({"days", "remove", "媽媽生日"}).Out, momUid + "\n");
    const TDaysFile file = home.Read();
    ASSERT_FALSE(file.Problem());
    ASSERT_EQ(file.Days().size(), 2u);
    EXPECT_EQ(file.Days()[0].Uid, grandpa);
    EXPECT_EQ(file.Days()[0].Note, "家宴\n帶紅包");
    // The version before the last change is kept.
    EXPECT_EQ(TDaysFile::Read(ReadFile(home.File().string() + "~")).Days().size(), 3u);
    // A lunar day's note follows its lunar date in the feed.
    EXPECT_NE(home.Run({"ics", "--mine", "--years", "2026"}).Out.find("DESCRIPTION:農曆六月初一\\n家宴\\n帶紅包\r\n"),
              std::string::npos);
}

// A file with a bad line is changed neither by add nor by remove (exit
// status 2, its line named), and list and the feed refuse it too.
TEST(DaysProgram, AFileWithABadLineIsNeverChanged) {
    TDaysHome home;
    fs::create_directories(home.File().parent_path());
    const std::string broken = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\n"
                               "DTSTART;VALUE=DATE:20251006\r\nRRULE:RSCALE=CHINESE;FREQ=YEARLY;SKIP=BACKWARD\r\n"
                               "SUMMARY:媽媽生日\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:b\r\nSUMMARY is missing its colon\r\n"
                               "END:VEVENT\r\nEND:VCALENDAR\r\n";
    WriteFile(home.File(), broken);
    const std::string where = home.File().string() + ": line 11 cannot be read: ";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"days", "add", "1-1", "x"}, {"days", "remove", "a"}, {"days", "list"}, {"ics", "--mine"}}) {
        const TProcessResult p = home.Run(args);
        EXPECT_EQ(p.Status, 2) << args[1];
        EXPECT_EQ(p.Out, "") << args[1];
        EXPECT_EQ(p.Err.rfind("yuelin-cli: " + args[0] + ": " + where, 0), 0u) << p.Err;
        EXPECT_TRUE(p.Err.ends_with("; it is left as it is until it is fixed\n")) << p.Err;
    }
    EXPECT_EQ(ReadFile(home.File()), broken);
    EXPECT_FALSE(fs::exists(home.File().string() + "~"));
}

// A file written by hand and another program: its foreign property, parameter,
// alarm and task survive an add and a remove byte for byte, and
// python3-icalendar reads the file the program wrote.
TEST(DaysProgram, ForeignContentSurvivesAndPythonReadsTheFile) {
    TDaysHome home;
    fs::create_directories(home.File().parent_path());
    const std::string mine = "BEGIN:VEVENT\r\nUID:mom@example\r\nDTSTAMP:20240101T000000Z\r\n"
                             "DTSTART;VALUE=DATE:20251006\r\n"
                             "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD\r\n"
                             "SUMMARY;X-FOO=bar:媽媽生日\r\nX-MINE;X-P=1:keep\\, me\r\n"
                             "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nX-ALARM-UID:my-own\r\nEND:VALARM\r\n"
                             "END:VEVENT\r\n";
    const std::string task = "BEGIN:VTODO\r\nUID:todo@example\r\nSUMMARY:buy a cake\r\nEND:VTODO\r\n";
    WriteFile(home.File(), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Someone//Else//EN\r\n" + mine + task +
                               "END:VCALENDAR\r\n");
    const std::string added = ReportedUid(home.Run({"days", "add", "L6-1", "阿公生日", "--remind", "7"}));
    const std::string other = ReportedUid(home.Run({"days", "add", "--gregorian", "10-31", "結婚紀念日"}));
    ASSERT_FALSE(added.empty() || other.empty());
    ASSERT_EQ(home.Run({"days", "remove", other}).Status, 0);
    const std::string text = ReadFile(home.File());
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Someone//Else//EN\r\n" + mine + task))
        << text;
    EXPECT_EQ(text.find(other), std::string::npos);

    const TProcessResult read =
        RunProcess({"/usr/bin/python3", fs::path(YUELIN_CLI_TEST_DIR) / "days_file.py", home.File()});
    ASSERT_EQ(read.Status, 0) << read.Err;
    // python3-icalendar 4 knows no RFC 7529: it notes a leap month's rule
    // (BYMONTH=6L) as an error it read past; everything else it reads.
    EXPECT_EQ(read.Out, "mom@example\t2025-10-06\t媽媽生日\t-\t-PT15M\t-\n" + added +
                            "\t2025-07-25\t阿公生日\t-\t-P7D\tRRULE\n");
}

// The stored days expand through `ics --mine` to the dates the anniversary
// rules give, and python3-icalendar reads the feed without an error.
TEST(DaysProgram, IcsMineExpandsTheStoredDaysByTheAnniversaryRules) {
    TDaysHome home;
    const std::string mom = ReportedUid(home.Run({"days", "add", "8-15", "媽媽生日", "--remind", "3"}));
    const std::string grandpa = ReportedUid(home.Run({"days", "add", "L6-1", "阿公生日"}));
    ASSERT_FALSE(mom.empty() || grandpa.empty());
    const TProcessResult feed = home.Run({"ics", "--mine", "--years", "2025-2030"});
    ASSERT_EQ(feed.Status, 0) << feed.Err;
    EXPECT_EQ(feed.Err, "");
    WriteFile(home.Path() / "feed.ics", feed.Out);
    const TProcessResult read =
        RunProcess({"/usr/bin/python3", fs::path(YUELIN_CLI_TEST_DIR) / "ics_events.py", home.Path() / "feed.ics"});
    ASSERT_EQ(read.Status, 0) << read.Err;
    const std::vector<std::string> lines = SplitLines(read.Out);
    ASSERT_EQ(lines.size(), 13u) << read.Out;
    EXPECT_EQ(lines[0], "紀念日 2025-2030");
    std::vector<std::string> dates[2];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_TRUE(line.ends_with("\t紀念日\tTRANSPARENT\t0")) << line;  // no error noted
        const bool isMom = line.find("\t媽媽生日\t") != std::string::npos;
        dates[isMom ? 0 : 1].push_back(line.substr(line.find('\t') + 1, 10));
    }
    EXPECT_EQ(dates[0], (std::vector<std::string>{"2025-10-06", "2026-09-25", "2027-09-15", "2028-10-03", "2029-09-22",
                                                  "2030-09-12"}));
    // 閏六月初一 in 2025, the only year of the six with 閏六月; 六月初一 in the others.
    EXPECT_EQ(dates[1], (std::vector<std::string>{"2025-07-25", "2026-07-14", "2027-07-04", "2028-07-22", "2029-07-11",
                                                  "2030-07-01"}));
    // The same UIDs as --anniversary's; a reminder goes with each date.
    EXPECT_NE(read.Out.find("anniversary-20250725-L6-1-"), std::string::npos);
    EXPECT_NE(feed.Out.find("SUMMARY:媽媽生日\r\nDESCRIPTION;LANGUAGE=zh-Hant:農曆八月十五\r\nCATEGORIES:紀念日\r\n"
                            "TRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:媽媽生日\r\n"
                            "TRIGGER:-P3D\r\nEND:VALARM\r\nEND:VEVENT\r\n"),
              std::string::npos);
    // A day given by --anniversary too is written once, as it is kept.
    EXPECT_EQ(home.Run({"ics", "--mine", "--years", "2025-2030", "--anniversary", "8-15:媽媽生日"}).Out, feed.Out);

    // And the stored file itself.
    const TProcessResult stored =
        RunProcess({"/usr/bin/python3", fs::path(YUELIN_CLI_TEST_DIR) / "days_file.py", home.File()});
    ASSERT_EQ(stored.Status, 0) << stored.Err;
    EXPECT_EQ(stored.Out, mom + "\t2025-10-06\t媽媽生日\t-\t-P3D\t-\n" + grandpa + "\t2025-07-25\t阿公生日\t-\t-\tRRULE\n");

    // No file yet: an empty feed, and a line that says why.
    TDaysHome empty;
    const TProcessResult none = empty.Run({"ics", "--mine", "--years", "2025"});
    EXPECT_EQ(none.Status, 0);
    EXPECT_EQ(none.Err, "yuelin-cli: ics: no days of your own in " + empty.File().string() +
                            " (add one with 'yuelin-cli days add')\n");
}

// A missing folder and a full disk: a clear line, exit status 1, the old file as it was.
TEST(DaysProgram, AFailureOfTheSystemLeavesTheOldFile) {
    TDaysHome home;
    const TProcessResult missing = home.Run({"days", "add", "8-15", "x", "--file", (home.Path() / "no" / "days.ics")});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err, "yuelin-cli: days: the folder " + (home.Path() / "no").string() +
                               " does not exist: No such file or directory\n");
    EXPECT_FALSE(fs::exists(home.Path() / "no"));

    ASSERT_EQ(home.Run({"days", "add", "8-15", "old"}).Status, 0);
    const std::string old = ReadFile(home.File());
    // Files no larger than 1 KiB, as a disk that is nearly full (SIGXFSZ ignored: the write fails instead).
    std::vector<std::string> env = home.Env();
    const TProcessResult full = RunProcess(
        {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" days add 9-9 \"$1\"", YUELIN_CLI_PATH,
         std::string(600, 'x')},
        env);
    EXPECT_EQ(full.Status, 1);
    EXPECT_EQ(full.Out, "");
    EXPECT_EQ(full.Err, "yuelin-cli: days: cannot write " + home.File().string() + ": File too large; the file is as it was\n");
    EXPECT_EQ(ReadFile(home.File()), old);
}

// 200 adds, each killed with SIGKILL at a random moment of its run: the file
// always parses, and holds every day whose add reported its UID.
TEST(DaysProgram, AddsKilledAtRandomMomentsLoseNoReportedDay) {
    TDaysHome home;
    // How long an add takes here, to spread the kills over its run.
    std::chrono::microseconds run = std::chrono::hours(1);
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(home.Run({"days", "add", "1-1", "warm-up"}).Status, 0);
        run = std::min(run, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    std::mt19937 random(20250101);
    std::uniform_int_distribution<long long> moment(0, run.count() + run.count() / 4);
    std::vector<std::string> reported;
    int cutShort = 0;
    for (int round = 0; round < 200; ++round) {
        TStartedProcess p = home.Start({"days", "add", "8-15", "day " + std::to_string(round)});
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(p.Pid, SIGKILL);
        const TProcessResult r = FinishProcess(p);
        cutShort += r.Status == -1;
        if (const std::string uid = ReportedUid(r); !uid.empty()) reported.push_back(uid);
        // After every round, not only the last: each moment leaves a whole file.
        if (fs::exists(home.File())) {
            const TDaysFile file = home.Read();
            ASSERT_FALSE(file.Problem()) << "round " << round << ": " << DescribeDaysProblem(file.Problem());
        }
    }
    const TDaysFile file = home.Read();
    ASSERT_FALSE(file.Problem()) << DescribeDaysProblem(file.Problem());
    std::set<std::string> kept;
    for (const TUserDay& day : file.Days()) kept.insert(day.Uid);
    for (const std::string& uid : reported) EXPECT_TRUE(kept.contains(uid)) << uid;
    EXPECT_GE(kept.size(), reported.size() + 3);
    EXPECT_FALSE(TDaysFile::Read(ReadFile(home.File().string() + "~")).Problem());
    EXPECT_EQ(home.Run({"days", "list"}).Status, 0);
    EXPECT_GT(cutShort, 0);  // the kills did cut runs short
}

// Adds made at the same moment by several processes: the lock keeps every one.
TEST(DaysProgram, AddsMadeAtOnceAreAllKept) {
    TDaysHome home;
    std::set<std::string> reported;
    for (int round = 0; round < 3; ++round) {
        std::vector<TStartedProcess> running;
        for (int i = 0; i < 12; ++i)
            running.push_back(home.Start({"days", "add", std::to_string(i % 12 + 1) + "-1", "day " + std::to_string(i)}));
        for (TStartedProcess& p : running) {
            const TProcessResult r = FinishProcess(p);
            EXPECT_EQ(r.Status, 0) << r.Err;
            reported.insert(ReportedUid(r));
        }
    }
    reported.erase("");
    EXPECT_EQ(reported.size(), 36u);
    const TDaysFile file = home.Read();
    ASSERT_FALSE(file.Problem());
    std::set<std::string> kept;
    for (const TUserDay& day : file.Days()) kept.insert(day.Uid);
    EXPECT_EQ(kept, reported);
}

}  // namespace
