// The official schedule of days off on the command line, in the process:
// holidays, workday, --region and the status in the other commands' answers,
// with the user's folder in a temporary XDG_DATA_HOME and the shipped files as
// the build lays them out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "cli/RunCli.h"
#include "platform/LocaleNames.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, which the import test relies on. A file that can't be
// opened gives an empty string, the same as an empty file.
std::string Contents(const fs::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the parent folders first, since the user's folder doesn't exist in a fresh temporary home.
// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the next command reads it, and an older file of that name is replaced.
void Write(const fs::path& Path, const std::string& Text) {
    fs::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Text;
}

// Builds the smallest schedule, a year with one day. Nothing is checked or escaped, so a test can
// pass a date that doesn't exist. The default name is in the files' simplified characters and
// comes out of the commands as 國慶節.
std::string OneDayFile(int Year, const std::string& Date, bool Off, const std::string& Name = "国庆节") {
    return "{\"year\": " + std::to_string(Year) + ", \"days\": [{\"name\": \"" + Name + "\", \"date\": \"" + Date +
           "\", \"isOffDay\": " + (Off ? "true" : "false") + "}]}";
}

// A set makes the result independent of the order in which the folder is read. Hidden names such
// as .lock are included, and a missing folder throws.
std::set<std::string> Names(const fs::path& Folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder)) names.insert(entry.path().filename().string());
    return names;
}

// Two sources of schedules meet here: the user's folder in a temporary home, empty at the start of
// a test, and the shipped files of the build. The region is fixed to cn, so the locale of the
// machine doesn't decide which files are read.
class CliHolidays : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeLocale("C");
        // 2026 is the last year with a shipped file, so commands without a year have data, and
        // 2027 and later are free for the tests to fill.
        context.Now = EncodeDate(2026, 9, 1) + EncodeTime(10, 30, 0, 0);
        context.Holidays.XdgDataHome = home.Path().string();
        context.Holidays.XdgDataDirs = YUELIN_BUILD_DATA;
        context.Holidays.Region = "cn";
    }
    void TearDown() override { SetTimeLocale(""); }

    TCliResult Run(const std::vector<std::string>& Args) const { return RunCli(Args, context); }
    // Sets the day through the override on a copy. The clock in the copy stays at 2026-09-01, and
    // the fixture's context is untouched.
    TCliResult RunOn(const std::string& Today, const std::vector<std::string>& Args) const {
        TCliContext c = context;
        c.TodayOverride = Today;
        return RunCli(Args, c);
    }
    // The folder the commands look in below XdgDataHome for region cn. Tests write here directly
    // to act as a user dropping in a file.
    fs::path UserFolder() const { return home.Path() / "yuelin" / "holidays" / "cn"; }

    // A new folder for each test, since the fixture is built anew; files written by one test can't
    // change the answers of another.
    TTempFolder home;
    TCliContext context;
};

// Every day each shipped file lists, with its flag, and no other day: read
// from the files here, apart from the program's reading. The names the files
// use are shown as the canonical holidays, in the output's characters.
TEST_F(CliHolidays, EachShippedYearListsItsFilesDaysAndNoOthers) {
    // From the name in a file to the name in the output. The joint holiday 国庆节、中秋节 is shown as
    // 國慶節, and the anniversary of 2015 belongs to no canonical holiday and is shown as written.
    const std::map<std::string, std::string> shownAs = {
        {"元旦", "元旦"},       {"春节", "春節"},       {"清明节", "清明節"},         {"劳动节", "勞動節"},
        {"端午节", "端午節"},   {"中秋节", "中秋節"},   {"国庆节", "國慶節"},         {"国庆节、中秋节", "國慶節"},
        {"中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日", "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日"},
    };
    // The index of a holiday the table names; a file's own name has none.
    const std::map<std::string, int> indexOf = {{"元旦", 0},   {"春節", 1},   {"清明節", 2}, {"勞動節", 3},
                                                {"端午節", 4}, {"中秋節", 5}, {"國慶節", 6}};
    // Counts the days of all years, so that the test can't pass on empty lists alone.
    std::size_t days = 0;
    for (int year = 2007; year <= 2026; ++year) {
        // Adds the year to the failure messages inside the loop, which would otherwise not tell
        // which file was at fault.
        SCOPED_TRACE(year);
        const nlohmann::json file =
            nlohmann::json::parse(Contents(fs::path(YUELIN_SOURCE_DIR) / "holidays/data/cn" / (std::to_string(year) + ".json")));
        nlohmann::json expected = nlohmann::json::array();
        std::string lines;
        for (const nlohmann::json& day : file.at("days")) {
            const std::string written = day.at("name");
            // Comes before the lookup because at() throws on a name the table lacks; this way the
            // failure shows the name that has to be added.
            ASSERT_TRUE(shownAs.count(written)) << "a name the table lacks: " << written;
            const bool off = day.at("isOffDay");
            // A holiday outside the index table has a null index, so a reader of the JSON can tell
            // a canonical holiday from a name taken over from the file.
            expected.push_back({{"date", day.at("date")},
                                {"status", off ? "off" : "work"},
                                {"holiday", shownAs.at(written)},
                                {"index", indexOf.count(shownAs.at(written)) ? nlohmann::json(indexOf.at(shownAs.at(written)))
                                                                             : nlohmann::json(nullptr)}});
        }
        // The command answers in date order, whatever the order in the file. Dates as YYYY-MM-DD
        // sort correctly as text.
        std::sort(expected.begin(), expected.end(),
                  [](const nlohmann::json& a, const nlohmann::json& b) { return a.at("date") < b.at("date"); });
        // The plain form is built from the same sorted days as the JSON, so both outputs are held
        // to one list: date, 休 or 班, and holiday, parted by tabs.
        for (const nlohmann::json& day : expected)
            lines += day.at("date").get<std::string>() + "\t" + (day.at("status") == "off" ? "休" : "班") + "\t" +
                     day.at("holiday").get<std::string>() + "\n";

        const TCliResult json = Run({"holidays", std::to_string(year), "--json"});
        ASSERT_EQ(json.Status, ExitOk) << json.Error;
        EXPECT_EQ(json.Warnings, "");
        // Compares parsed values, so spacing and the order of keys don't matter, while a missing
        // or extra day does.
        EXPECT_EQ(nlohmann::json::parse(json.Out), expected);
        EXPECT_EQ(Run({"holidays", std::to_string(year)}).Out, lines);
        days += expected.size();
    }
    // More than 400 days over twenty years, or over twenty a year on average.
    EXPECT_GT(days, 20u * 20);
    // The telling days, as lines.
    const std::string y2007 = Run({"holidays", "2007"}).Out;
    // The inner find gives the end of the first line, the outer one the end of the second, and the
    // last + 1 keeps its line break, so the first two lines are compared. Both days lie in 2006
    // but are listed under 2007.
    EXPECT_EQ(y2007.substr(0, y2007.find('\n', y2007.find('\n') + 1) + 1),
              "2006-12-30\t班\t元旦\n2006-12-31\t班\t元旦\n");  // the 2007 notice's days of 2006
    const std::string y2015 = Run({"holidays", "2015"}).Out;
    EXPECT_NE(y2015.find("2015-09-03\t休\t中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日\n"), std::string::npos);
    EXPECT_NE(Run({"holidays", "2020"}).Out.find("2020-01-31\t休\t春節\n2020-02-01\t休\t春節\n2020-02-02\t休\t春節\n"),
              std::string::npos);
    const std::string y2026 = Run({"holidays"}).Out;  // this year
    EXPECT_NE(y2026.find("2026-01-04\t班\t元旦\n"), std::string::npos);
    EXPECT_NE(y2026.find("2026-10-01\t休\t國慶節\n"), std::string::npos);
    // A day the file doesn't list has no line at all; the answer holds exceptions to the week, not
    // a full calendar.
    EXPECT_EQ(y2026.find("2026-03-03"), std::string::npos);  // an ordinary day
}

TEST_F(CliHolidays, AYearWithoutAScheduleSaysSoOnStderrAlone) {
    // The answer is the same for plain and JSON: stdout stays empty, without even an empty array,
    // and the reason goes to the warnings.
    struct Row {
        std::vector<std::string> args;
        std::string warning;
    } rows[] = {
        {{"holidays", "2031"},
         "yuelin-cli: holidays: no schedule of days off for 2031 in region cn (add one with 'yuelin-cli holidays "
         "--import FILE')\n"},
        {{"holidays", "2031", "--json"},
         "yuelin-cli: holidays: no schedule of days off for 2031 in region cn (add one with 'yuelin-cli holidays "
         "--import FILE')\n"},
        {{"holidays", "2006"},  // two days of 2006 are known, from the 2007 notice, but no 2006 notice
         "yuelin-cli: holidays: no schedule of days off for 2006 in region cn (add one with 'yuelin-cli holidays "
         "--import FILE')\n"},
        {{"holidays", "2026", "--region", "tw"},
         "yuelin-cli: holidays: no schedule of days off for 2026 in region tw (add one with 'yuelin-cli holidays "
         "--import FILE')\n"},
        {{"holidays", "2026", "--region", "none"},
         "yuelin-cli: holidays: no region for the schedule of days off (--region none, or a locale without a "
         "country)\n"},
    };
    for (const Row& row : rows) {
        const TCliResult r = Run(row.args);
        // No schedule is not an error. The command succeeds and Error stays empty, so a script has
        // to look at the empty output or at stderr.
        EXPECT_EQ(r.Status, ExitOk) << row.warning;
        EXPECT_EQ(r.Out, "") << row.warning;
        EXPECT_EQ(r.Warnings, row.warning);
        EXPECT_EQ(r.Error, "");
    }
}

// A year of the user's is read like a shipped one by every command, and
// replaces the shipped file of its year.
TEST_F(CliHolidays, AFileDroppedIntoTheUsersFolderIsUsed) {
    // No shipped file exists for 2027, so this one adds a year, while the next takes the place of
    // a shipped one.
    Write(UserFolder() / "2027.json", OneDayFile(2027, "2027-10-01", true));
    Write(UserFolder() / "2026.json", OneDayFile(2026, "2026-03-03", true, "某纪念日"));
    EXPECT_EQ(Run({"holidays", "2027"}).Out, "2027-10-01\t休\t國慶節\n");
    // The name is in no table and is shown as the file has it. The shipped days of 2026 are gone
    // from the list, because files of one year are not merged.
    EXPECT_EQ(Run({"holidays", "2026"}).Out, "2026-03-03\t休\t某纪念日\n");
    // The exit status carries the answer: ExitNo for a day off and ExitOk for a working day, so a
    // shell can test it directly.
    EXPECT_EQ(Run({"workday", "2027-10-01"}).Status, ExitNo);
    EXPECT_EQ(Run({"workday", "2027-10-04"}).Status, ExitOk);  // an ordinary Monday of a covered year
    EXPECT_EQ(Run({"workday", "2027-10-04"}).Warnings, "");
    // October 1 of 2026 is a Thursday. With the shipped file replaced by one that lists just March
    // 3, the day falls back to the rule of the week.
    EXPECT_EQ(Run({"workday", "2026-10-01"}).Out, "工作日\n");  // the shipped 2026 is replaced whole
    const nlohmann::json day = nlohmann::json::parse(Run({"lunar", "2027-10-01", "--json"}).Out);
    EXPECT_EQ(day.at("holiday"), (nlohmann::json{{"status", "off"}, {"name", "國慶節"}, {"index", 6}}));
    EXPECT_NE(RunOn("2027-10-01", {"today", "--waybar"}).Out.find("\"class\":\"holiday\""), std::string::npos);
}

// A command reads the files that may list its days, its year's and those of
// the years next to it, and names each malformed one among them.
TEST_F(CliHolidays, MalformedFilesAreNamedOneALineAndTheOtherYearsKeepWorking) {
    // Three files with different faults: the first is cut off and isn't JSON, the second parses
    // but names February 30, and the third is good.
    Write(UserFolder() / "2025.json", "{\"year\": 2025, \"days\": [");
    Write(UserFolder() / "2027.json", OneDayFile(2027, "2027-02-30", true));
    Write(UserFolder() / "2031.json", OneDayFile(2031, "2031-10-01", true));
    const std::string of2025 = "yuelin-cli: " + (UserFolder() / "2025.json").string() + ": not JSON\n";
    const std::string of2027 = "yuelin-cli: " + (UserFolder() / "2027.json").string() +
                               ": day 1: date \"2027-02-30\" does not exist (YYYY-MM-DD)\n";
    const TCliResult y2026 = Run({"holidays", "2026"});
    // For 2026 the neighbours 2025 and 2027 are read as well, so both bad files are reported, in
    // order of year.
    EXPECT_EQ(y2026.Warnings, of2025 + of2027);
    EXPECT_NE(y2026.Out.find("2026-10-01\t休\t國慶節\n"), std::string::npos);
    const TCliResult y2025 = Run({"holidays", "2025"});
    // The years read for 2025 are 2024 to 2026, so the bad file of 2027 isn't opened and isn't
    // named.
    EXPECT_EQ(y2025.Warnings, of2025);
    EXPECT_NE(y2025.Out.find("2025-10-01\t休\t國慶節\n"), std::string::npos);  // the shipped 2025 instead
    const TCliResult y2027 = Run({"holidays", "2027"});
    EXPECT_EQ(y2027.Out, "");
    // There is no shipped file of 2027 to fall back on, so two lines appear: first the reason the
    // file was refused, then that the year has no schedule.
    EXPECT_EQ(y2027.Warnings, of2027 +
                                  "yuelin-cli: holidays: no schedule of days off for 2027 in region cn (add one with "
                                  "'yuelin-cli holidays --import FILE')\n");
    const TCliResult y2031 = Run({"holidays", "2031"});
    EXPECT_EQ(y2031.Out, "2031-10-01\t休\t國慶節\n");  // the other years keep working
    // 2030 to 2032 are the years looked at here, and neither bad file is among them.
    EXPECT_EQ(y2031.Warnings, "");
    // Every command that reads the schedule says so.
    const TCliResult workday = Run({"workday", "2026-10-01"});
    // The answer itself isn't affected by the warnings: October 1 is still a day off from the
    // shipped 2026.
    EXPECT_EQ(workday.Status, ExitNo);
    EXPECT_EQ(workday.Warnings, of2025 + of2027);
    EXPECT_EQ(Run({"lunar", "2026-10-01", "--json"}).Warnings, of2025 + of2027);
    EXPECT_EQ(Run({"festivals", "2026", "--json"}).Warnings, of2025 + of2027);
    EXPECT_EQ(RunOn("2026-10-01", {"today"}).Warnings, of2025 + of2027);
    EXPECT_EQ(RunOn("2026-10-01", {"holidays", "--next"}).Warnings, of2025 + of2027);
    EXPECT_EQ(Run({"lunar", "2026-10-01"}).Warnings, "");  // the plain answer reads no schedule
    // A failure has its one line only.
    const TCliResult bad = Run({"workday", "2026-02-30"});
    EXPECT_EQ(bad.Status, ExitBadInput);
    // The date is refused with an error, and the bad files that lie near that year are then left
    // unmentioned.
    EXPECT_EQ(bad.Warnings, "");
}

// A block already under way is passed over: on 2026-09-26 the days off of 09-25 to 09-27 have
// begun, so the answer is October 1 to 7. A block that starts today still counts. From June 2006
// the search goes on into 2007 and skips the working days 12-30 and 12-31 listed under 元旦.
TEST_F(CliHolidays, NextIsTheFirstBlockOfDaysOffFromToday) {
    struct Row {
        const char* today;
        std::string out;
    } rows[] = {
        {"2026-09-01", "2026-09-25\t休\t中秋節\n2026-09-26\t休\t中秋節\n2026-09-27\t休\t中秋節\n"},
        {"2026-09-25", "2026-09-25\t休\t中秋節\n2026-09-26\t休\t中秋節\n2026-09-27\t休\t中秋節\n"},  // today is in
        {"2026-09-26", "2026-10-01\t休\t國慶節\n2026-10-02\t休\t國慶節\n2026-10-03\t休\t國慶節\n2026-10-04\t休\t國慶節\n"
                       "2026-10-05\t休\t國慶節\n2026-10-06\t休\t國慶節\n2026-10-07\t休\t國慶節\n"},
        {"2006-06-01", "2007-01-01\t休\t元旦\n2007-01-02\t休\t元旦\n2007-01-03\t休\t元旦\n"},
    };
    for (const Row& r : rows) {
        const TCliResult got = RunOn(r.today, {"holidays", "--next"});
        EXPECT_EQ(got.Status, ExitOk) << r.today << got.Error;
        EXPECT_EQ(got.Out, r.out) << r.today;
        EXPECT_EQ(got.Warnings, "") << r.today;
    }
    const nlohmann::json next = nlohmann::json::parse(RunOn("2026-09-01", {"holidays", "--next", "--json"}).Out);
    // The JSON holds the same block as the lines, September 25 to 27, with one object for each
    // day.
    EXPECT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0], (nlohmann::json{{"date", "2026-09-25"}, {"status", "off"}, {"holiday", "中秋節"}, {"index", 5}}));
    // Past the data: nothing, and a line why.
    const TCliResult after = RunOn("2026-10-08", {"holidays", "--next"});
    EXPECT_EQ(after.Status, ExitOk);
    EXPECT_EQ(after.Out, "");
    EXPECT_EQ(after.Warnings,
              "yuelin-cli: holidays: no days off from 2026-10-08 on in the schedule of region cn, whose last year is "
              "2026\n");
}

TEST_F(CliHolidays, WorkdaysExitStatusAndWords) {
    // warned marks the rows for which no schedule applies and the plain rule of the week decides:
    // Monday to Friday work, Saturday and Sunday off. A listed day overrides that rule, as on
    // Sunday 2026-01-04, which is a working day.
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string out;
        bool warned = false;
    } rows[] = {
        {{"workday", "2026-01-04"}, ExitOk, "工作日 (補班 元旦)\n"},  // a Sunday
        {{"workday", "2026-10-01"}, ExitNo, "休息日 (國慶節)\n"},
        {{"workday", "2026-10-10"}, ExitOk, "工作日 (補班 國慶節)\n"},
        {{"workday", "2015-09-03"}, ExitNo, "休息日 (中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日)\n"},
        {{"workday", "2006-12-30"}, ExitOk, "工作日 (補班 元旦)\n"},  // 2006 has no file, but the 2007 notice lists it
        {{"workday", "2026-03-03"}, ExitOk, "工作日\n"},
        {{"workday", "2026-03-08"}, ExitNo, "休息日\n"},  // an ordinary Sunday
        {{"workday", "2031-06-03"}, ExitOk, "工作日\n", true},
        {{"workday", "2031-06-08"}, ExitNo, "休息日\n", true},
        {{"workday", "1582-10-04"}, ExitOk, "工作日\n", true},  // a Thursday, Julian
        {{"workday"}, ExitOk, "工作日\n"},                      // today, 2026-09-01
        {{"workday", "2026-10-01", "--region", "none"}, ExitOk, "工作日\n", true},  // a Thursday by the rule
        {{"--region", "none", "workday", "2026-10-03"}, ExitNo, "休息日\n", true},
        {{"workday", "2026-10-01", "--region", "tw"}, ExitOk, "工作日\n", true},
        {{"workday", "2026-10-01", "--region", "tw", "--region", "CN"}, ExitNo, "休息日 (國慶節)\n"},  // the last counts
    };
    for (const Row& r : rows) {
        // Joins the arguments for the failure messages, since several rows share a date and differ
        // in the region alone.
        std::string words;
        for (const std::string& a : r.args) words += a + " ";
        const TCliResult got = Run(r.args);
        EXPECT_EQ(got.Status, r.status) << words << got.Error;
        EXPECT_EQ(got.Out, r.out) << words;
        EXPECT_EQ(got.Error, "") << words;
        // One line break means one warning line; rows answered from a schedule must have none, so
        // a warning there fails the test as well.
        EXPECT_EQ(std::count(got.Warnings.begin(), got.Warnings.end(), '\n'), r.warned ? 1 : 0) << words << got.Warnings;
        if (r.warned) {
            EXPECT_NE(got.Warnings.find("Monday to Friday count as working days"), std::string::npos) << words;
        }
    }
    // A mix of bad input: a day missing from 2026, a date without hyphens, a day in the reform's
    // gap, a year of five digits, two dates, a region that is no country code, and an option
    // workday doesn't take.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"workday", "2026-02-29"}, {"workday", "20260101"}, {"workday", "1582-10-10"}, {"workday", "10000-01-01"},
             {"workday", "2026-01-01", "2026-01-02"}, {"workday", "--region", "../cn"}, {"workday", "--json"}}) {
        const TCliResult got = Run(bad);
        // Each list has at least two elements, so bad[1] is there to label the failure. The status
        // must be ExitBadInput and not ExitNo, or a script would take a typing error for a day
        // off.
        EXPECT_EQ(got.Status, ExitBadInput) << bad[1];
        EXPECT_EQ(got.Out, "") << bad[1];
        EXPECT_EQ(std::count(got.Error.begin(), got.Error.end(), '\n'), 1) << bad[1];
    }
}

// The environment's region (YUELIN_REGION or the locale) unless --region says otherwise.
TEST_F(CliHolidays, TheRegionOptionOverridesTheEnvironment) {
    // The fixture's region has to go first, because a region that is set comes before the one read
    // from the locale.
    context.Holidays.Region.clear();
    context.Holidays.Lang = "zh_TW.UTF-8";  // no files for tw
    EXPECT_EQ(Run({"holidays", "2026"}).Out, "");
    // The option works after the command as well as before it, and both must bring back the days
    // that the locale tw doesn't have.
    EXPECT_NE(Run({"holidays", "2026", "--region", "cn"}).Out, "");
    EXPECT_NE(Run({"--region", "cn", "holidays", "2026"}).Out, "");
    // The word none switches the schedule off, and the option on the command line still wins over
    // it.
    context.Holidays.Region = "none";
    EXPECT_EQ(Run({"holidays", "2026"}).Out, "");
    EXPECT_EQ(Run({"holidays", "2026", "--region", "cn"}).Out, Run({"holidays", "2026", "--region=cn"}).Out);
    // Two empty answers would also have been equal above, so this makes sure there was something
    // to compare.
    EXPECT_NE(Run({"holidays", "2026", "--region", "cn"}).Out, "");
    // The message names the option, then the value. The region is checked even though the date
    // before it is fine.
    const TCliResult bad = Run({"lunar", "2026-10-01", "--region", "c/n"});
    EXPECT_EQ(bad.Status, ExitBadInput);
    EXPECT_EQ(bad.Error, "yuelin-cli: lunar: --region: 'c/n' is not a region: expected a country code such as cn, or none\n");
}

// holiday: null on an ordinary day and in a year without a schedule, else the status and the holiday.
TEST_F(CliHolidays, JsonAnswersCarryTheDaysStatus) {
    // The status is off for a day of rest and work for a made-up working day; null covers both an
    // unlisted day and a year without a schedule, so the JSON alone doesn't tell these two apart.
    struct Row {
        const char* date;
        nlohmann::json holiday;
    } rows[] = {
        {"2026-10-01", {{"status", "off"}, {"name", "國慶節"}, {"index", 6}}},
        {"2026-10-10", {{"status", "work"}, {"name", "國慶節"}, {"index", 6}}},
        {"2026-03-03", nullptr},
        {"2031-10-01", nullptr},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(nlohmann::json::parse(Run({"lunar", r.date, "--json"}).Out).at("holiday"), r.holiday) << r.date;
        const TCliResult today = RunOn(r.date, {"today", "--json"});
        ASSERT_EQ(today.Status, ExitOk) << today.Error;
        // Compares the text byte for byte, so a field added to one of the two commands must be
        // added to the other.
        EXPECT_EQ(today.Out, Run({"lunar", r.date, "--json"}).Out) << r.date;  // today in full is lunar's answer
    }
    EXPECT_EQ(nlohmann::json::parse(Run({"lunar", "2026-10-01", "--json", "--region", "none"}).Out).at("holiday"),
              nullptr);
    // 中秋節 2026 (09-25) is a day off of its own block.
    std::map<std::string, nlohmann::json> festivals;
    // Keyed by date. Where two festivals share a day the later one overwrites the earlier, which
    // does no harm here because the holiday belongs to the day and not to the festival.
    for (const nlohmann::json& f : nlohmann::json::parse(Run({"festivals", "2026", "--json"}).Out))
        festivals[f.at("date")] = f.at("holiday");
    EXPECT_EQ(festivals.at("2026-09-25"), (nlohmann::json{{"status", "off"}, {"name", "中秋節"}, {"index", 5}}));
    EXPECT_EQ(festivals.at("2026-02-17"), (nlohmann::json{{"status", "off"}, {"name", "春節"}, {"index", 1}}));
    EXPECT_EQ(festivals.at("2026-01-26"), nullptr);  // 臘八節 on an ordinary Monday
    // Options may stand before the command's name too, with the same answer.
    EXPECT_EQ(RunOn("2026-10-01", {"--json", "today"}).Out, RunOn("2026-10-01", {"today", "--json"}).Out);
    // JSON and a format of the user's both decide the whole output, so the two together are
    // refused.
    EXPECT_EQ(RunOn("2026-10-01", {"today", "--json", "--format", "%L"}).Status, ExitBadInput);
}

TEST_F(CliHolidays, TodayNamesTheStatusAndItsClass) {
    // cls is the one class given to the bar. A day off makes it holiday, before any festival; a
    // festival on another day makes it festival; everything else is plain, including a made-up
    // working day such as 2026-10-10.
    struct Row {
        const char* today;
        const char* cls;
        const char* status;  // %H
    } rows[] = {
        {"2026-10-01", "holiday", "國慶節 休息日"},
        {"2026-10-06", "holiday", "國慶節 休息日"},
        {"2026-10-10", "plain", "補班（國慶節）"},
        {"2026-09-25", "holiday", "中秋節 休息日"},  // 中秋節 itself: the day off wins over the festival
        {"2026-03-03", "festival", ""},  // 元宵節 on an ordinary day
        {"2026-03-04", "plain", ""},
        {"2031-10-01", "festival", ""},  // 中秋節 in a year without a schedule
    };
    for (const Row& r : rows) {
        const std::string waybar = RunOn(r.today, {"today", "--waybar"}).Out;
        EXPECT_NE(waybar.find(std::string("\"class\":\"") + r.cls + "\""), std::string::npos) << r.today << waybar;
        // An empty text is found in any string, so the search would prove nothing for the days
        // without a status.
        if (*r.status != '\0') {
            EXPECT_NE(waybar.find(r.status), std::string::npos) << r.today;  // in the tooltip
        }
        // With no status to show, %H gives nothing and the output is the line break alone.
        EXPECT_EQ(RunOn(r.today, {"today", "--format", "%H"}).Out, std::string(r.status) + "\n") << r.today;
    }
}

TEST_F(CliHolidays, ImportWritesAtomicallyIntoTheUsersFolder) {
    // Kept apart from the home folder, so that the names found in the user's folder are those the
    // import made.
    TTempFolder source;
    // papers and note are there to show that the file is copied as text and not written anew from
    // the parsed days, which could lose them.
    const std::string text = R"({"year": 2027, "papers": [], "note": "kept", "days": [)"
                             R"({"name": "国庆节", "date": "2027-10-01", "isOffDay": true}]})";
    Write(source.Path() / "schedule.json", text);
    TCliResult r = Run({"holidays", "--import", (source.Path() / "schedule.json").string()});
    ASSERT_EQ(r.Status, ExitOk) << r.Error;
    EXPECT_EQ(r.Out, "imported the schedule of 2027 into " + (UserFolder() / "2027.json").string() + "\n");
    EXPECT_EQ(Contents(UserFolder() / "2027.json"), text);  // as it is, with what the form does not name
    // The file .lock stays behind after an import and is expected; any other extra name would be a
    // leftover of the writing.
    EXPECT_EQ(Names(UserFolder()), (std::set<std::string>{".lock", "2027.json"}));  // no temporary left
    // A second import of the same year finds a file in its place. That file is renamed to .bak and
    // not lost, and the answer tells where it went.
    r = Run({"holidays", "--import", (source.Path() / "schedule.json").string()});
    EXPECT_EQ(r.Out, "imported the schedule of 2027 into " + (UserFolder() / "2027.json").string() +
                         "\nthe file it replaces is kept as " + (UserFolder() / "2027.json.bak").string() + "\n");
    EXPECT_EQ(Names(UserFolder()), (std::set<std::string>{".lock", "2027.json", "2027.json.bak"}));

    // Refusals change nothing.
    Write(source.Path() / "2026.json", OneDayFile(2027, "2027-10-01", true));  // its name says another year
    Write(source.Path() / "empty.json", "");
    // Taken after the two imports that succeeded, so the refusals below are measured against a
    // folder that already holds files.
    const auto before = Names(UserFolder());
    // The first two rows fail on the file's content, the others on the options. a.json and b.json
    // are never written, and the message still speaks of the option given twice.
    struct Row {
        std::vector<std::string> args;
        std::string error;
    } rows[] = {
        {{"holidays", "--import", (source.Path() / "2026.json").string()},
         (source.Path() / "2026.json").string() + ": \"year\" is 2027 but the file is named for 2026"},
        {{"holidays", "--import", (source.Path() / "empty.json").string()}, (source.Path() / "empty.json").string() + ": not JSON"},
        {{"holidays", "2027", "--import", (source.Path() / "schedule.json").string()},
         "--import takes no year: the file's \"year\" says it"},
        {{"holidays", "--next", "--import", (source.Path() / "schedule.json").string()}, "--next does not go with --import"},
        {{"holidays", "--import", "a.json", "--import", "b.json"}, "--import takes one file at a time"},
        {{"holidays", "--region", "none", "--import", (source.Path() / "schedule.json").string()},
         "no region to import into (--region none, or a locale without a country): give --region"},
    };
    for (const Row& row : rows) {
        const TCliResult got = Run(row.args);
        EXPECT_EQ(got.Status, ExitBadInput) << row.error;
        EXPECT_EQ(got.Error, "yuelin-cli: holidays: " + row.error + "\n");
        EXPECT_EQ(got.Out, "");
    }
    EXPECT_EQ(Names(UserFolder()), before);
    // The same names could hide a changed file, so the content is compared as well.
    EXPECT_EQ(Contents(UserFolder() / "2027.json"), text);

    // Without a folder of the user's there is nowhere to import into.
    TCliContext homeless = context;
    // Both have to be cleared, since either would give the program a folder to import into.
    homeless.Holidays.XdgDataHome.clear();
    homeless.Holidays.Home.clear();
    EXPECT_EQ(RunCli({"holidays", "--import", (source.Path() / "schedule.json").string()}, homeless).Error,
              "yuelin-cli: holidays: no folder of the user's: neither XDG_DATA_HOME nor HOME is set\n");
    // A folder that cannot be made is a failure of the system, not of the input.
    Write(source.Path() / "a-file", "");
    // The data home is now a plain file, and no folder can be made below a file. The schedule
    // itself is the good one from above, so the failure can only come from the target.
    TCliContext blocked = context;
    blocked.Holidays.XdgDataHome = (source.Path() / "a-file").string();
    const TCliResult failed = RunCli({"holidays", "--import", (source.Path() / "schedule.json").string()}, blocked);
    // ExitFailure and not ExitBadInput: the same command can succeed later without being typed
    // differently.
    EXPECT_EQ(failed.Status, ExitFailure);
    // Just the start of the line is compared, up to the path, because what follows may depend on
    // the system.
    EXPECT_EQ(failed.Error.rfind("yuelin-cli: holidays: cannot make the folder " + (source.Path() / "a-file").string(), 0), 0u)
        << failed.Error;
}

}  // namespace
