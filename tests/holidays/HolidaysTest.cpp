// The schedule of days off: the shipped files through the library, malformed
// files, the order of the folders, the region and the names.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "calendar/Names.h"
#include "holidays/HolidayName.h"
#include "holidays/HolidaySources.h"

namespace fs = std::filesystem;

namespace {

const fs::path ShippedFolder = fs::path(YUELIN_BUILD_DATA) / "yuelin" / "holidays" / "cn";

// Reads the shipped files on the first call and hands the same result to each later caller. It is
// const, so no test can change what another one sees.
const THolidayLoad& Shipped() {
    static const THolidayLoad load = LoadHolidays({ShippedFolder});
    return load;
}

// Holds a folder of its own for one scope and removes it with its contents at the end, also when
// an ASSERT leaves the test early.
class TTempFolder {
public:
    TTempFolder() {
        std::string pattern = (fs::temp_directory_path() / "yuelin-holidays-XXXXXX").string();
        // data() gives mkdtemp a writable buffer to put the name in; path_ takes a copy before
        // pattern goes out of scope.
        path_ = mkdtemp(pattern.data());
    }
    ~TTempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// An ofstream does not make folders and would fail without a word, so the parents are made first.
void Write(const fs::path& Path, const std::string& Text) {
    fs::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Text;
}

// Builds a file that lists a single day. Date and Name are pasted in unescaped, which lets a case
// pass raw control bytes; a quote or backslash in them would change the JSON itself.
std::string OneDayFile(int Year, const std::string& Date, bool Off, const std::string& Name = "国庆节") {
    return "{\"year\": " + std::to_string(Year) + ", \"papers\": [], \"days\": [{\"name\": \"" + Name +
           "\", \"date\": \"" + Date + "\", \"isOffDay\": " + (Off ? "true" : "false") + "}]}";
}

}  // namespace

TEST(ShippedHolidays, TellingDays) {
    struct TCase {
        TCivilDate Date;
        THolidayDay Day;
        THoliday Holiday;
        bool Working;
    };
    // Off and Work settle the working-day answer whatever the weekday is. Ordinary leaves it to
    // the week: Tuesday 2026-03-03 is worked and Saturday 2026-03-07 is not, though both have the
    // same status.
    const TCase cases[] = {
        {{2006, 12, 30}, THolidayDay::Work, THoliday::YuanDan, true},  // from the 2007 file, a Saturday
        {{2006, 12, 31}, THolidayDay::Work, THoliday::YuanDan, true},
        {{2007, 1, 1}, THolidayDay::Off, THoliday::YuanDan, false},
        {{2015, 9, 3}, THolidayDay::Off, THoliday::Other, false},     // the one-off commemoration day
        {{2015, 9, 6}, THolidayDay::Work, THoliday::Other, true},
        {{2020, 1, 31}, THolidayDay::Off, THoliday::ChunJie, false},  // the extended Spring Festival
        {{2020, 2, 1}, THolidayDay::Off, THoliday::ChunJie, false},
        {{2020, 2, 2}, THolidayDay::Off, THoliday::ChunJie, false},
        {{2020, 2, 3}, THolidayDay::Ordinary, THoliday::Other, true},
        {{2020, 10, 1}, THolidayDay::Off, THoliday::GuoQing, false},  // written 国庆节、中秋节
        {{2026, 1, 4}, THolidayDay::Work, THoliday::YuanDan, true},   // a Sunday
        {{2026, 10, 1}, THolidayDay::Off, THoliday::GuoQing, false},
        {{2026, 10, 10}, THolidayDay::Work, THoliday::GuoQing, true},
        {{2026, 3, 3}, THolidayDay::Ordinary, THoliday::Other, true},
        {{2026, 3, 7}, THolidayDay::Ordinary, THoliday::Other, false},  // an ordinary Saturday
    };
    const THolidayCalendar& c = Shipped().Calendar;
    for (const TCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.Date.Year << "-" << t.Date.Month << "-" << t.Date.Day);
        const THolidayStatus s = c.StatusOf(t.Date);
        EXPECT_EQ(s.Day, t.Day);
        EXPECT_EQ(s.Holiday, t.Holiday);
        EXPECT_EQ(c.IsWorkingDay(t.Date), t.Working);
    }
    // Written carries the file's own wording for a day that maps to Other. For a canonical holiday
    // it stays empty, as the comparisons with {} further down require.
    EXPECT_EQ(c.StatusOf({2015, 9, 3}).Written, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日");
    // Without a file for the year, the answer is unknown and not a guess from the weekday.
    // 2006-12-30 is known only because the 2007 file lists it; the day before is not.
    EXPECT_EQ(c.StatusOf({2031, 6, 3}).Day, THolidayDay::Unknown);
    EXPECT_EQ(c.IsWorkingDay({2031, 6, 3}), std::nullopt);
    EXPECT_EQ(c.StatusOf({2006, 12, 29}).Day, THolidayDay::Unknown);  // 2006 itself has no file
}

TEST(ShippedHolidays, EveryFileReadsAndEveryListedDayDiffersFromTheWeek) {
    const THolidayLoad& load = Shipped();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(load.Errors.empty()) << load.Errors.front();
    std::vector<int> years;
    for (int y = 2007; y <= 2026; ++y)
        years.push_back(y);
    EXPECT_EQ(load.Calendar.Years(), years);
    // The range starts a year before the first file and ends a year after the last, because a file
    // may list days of a neighbouring year, as 2007's does.
    for (const auto& [date, status] : load.Calendar.ListedDays({2006, 1, 1}, {2027, 12, 31})) {
        SCOPED_TRACE(testing::Message() << date.Year << "-" << date.Month << "-" << date.Day);
        // A make-up working day is a weekend day; canonical names cover all but the one-off day.
        if (status.Day == THolidayDay::Work) {
            EXPECT_FALSE(IsWeekdayByRule(date));
        }
        if (status.Holiday == THoliday::Other) {
            EXPECT_EQ(date.Year, 2015);
        }
    }
}

TEST(ShippedHolidays, BlocksAndTheNextOne) {
    const THolidayCalendar& c = Shipped().Calendar;
    const auto next = c.NextOffBlock({2026, 9, 1});
    ASSERT_TRUE(next);
    // Days counts both ends: the 25th to the 27th makes 3.
    EXPECT_EQ(*next, (THolidayBlock{{2026, 9, 25}, {2026, 9, 27}, {THolidayDay::Off, THoliday::ZhongQiu, {}}, 3}));
    // From inside a block, the next block is the following one.
    EXPECT_EQ(c.NextOffBlock({2026, 9, 26})->First, (TCivilDate{2026, 10, 1}));
    // The 7th is the last day of the National Day block, and the loaded data has no block after
    // it, so the result is empty.
    EXPECT_FALSE(c.NextOffBlock({2026, 10, 7}));
    const auto blocks = c.BlocksOf(2026);
    // Found by its first day and not by position, so the check does not depend on how many blocks
    // come before it.
    const auto national = std::find_if(blocks.begin(), blocks.end(), [](const THolidayBlock& b) {
        return b.First == TCivilDate{2026, 10, 1};
    });
    ASSERT_NE(national, blocks.end());
    EXPECT_EQ(national->Days, 7);
    EXPECT_EQ(national->Last, (TCivilDate{2026, 10, 7}));
    // A block across the new year belongs to the year it starts in, whole.
    const auto of2016 = c.BlocksOf(2016);
    // The block runs from 2016-12-31 to 2017-01-02. 2016 gets all three days, and 2017's list must
    // not open with the remaining two.
    EXPECT_EQ(of2016.back().First, (TCivilDate{2016, 12, 31}));
    EXPECT_EQ(of2016.back().Last, (TCivilDate{2017, 1, 2}));
    EXPECT_NE(c.BlocksOf(2017).front().First, (TCivilDate{2017, 1, 1}));
}

// A year's notice lists its days whatever year they fall in; the day of a
// neighbouring notice is not the year's.
TEST(ShippedHolidays, ANoticesDaysAreTheDaysItsFileLists) {
    const THolidayCalendar& c = Shipped().Calendar;
    // Grouped by the file that lists the day, where BlocksOf groups by the date a block starts. So
    // 2007's list opens with two days of December 2006.
    const auto of2007 = c.NoticeDays(2007);
    ASSERT_GE(of2007.size(), 2u);
    EXPECT_EQ(of2007[0].first, (TCivilDate{2006, 12, 30}));
    EXPECT_EQ(of2007[0].second, (THolidayStatus{THolidayDay::Work, THoliday::YuanDan, {}}));
    EXPECT_EQ(of2007[1].first, (TCivilDate{2006, 12, 31}));
    EXPECT_EQ(of2007.back().first.Year, 2007);
    // 2018-12-29..31 belong to the 2019 notice, not to 2018's.
    const auto of2018 = c.NoticeDays(2018);
    EXPECT_EQ(of2018.front().first, (TCivilDate{2017, 12, 30}));
    EXPECT_LT(of2018.back().first, (TCivilDate{2018, 12, 29}));
    EXPECT_EQ(c.NoticeDays(2019).front().first, (TCivilDate{2018, 12, 29}));
    // A year without a file gives an empty list, before the first file as well as after the last.
    EXPECT_TRUE(c.NoticeDays(2006).empty());
    EXPECT_TRUE(c.NoticeDays(2031).empty());
}

TEST(HolidayFiles, MalformedFilesAreSkippedWholeWithOneLine) {
    struct TCase {
        const char* What;
        std::string Text;
        std::string Message;
    };
    // Day numbers in the messages count from 1, and a conflict is reported at the later entry,
    // hence "day 2" for the opposite flags. In the long date, the digit and twelve three-byte
    // characters are kept, 37 bytes in all, and dots take the place of the rest and of the closing
    // quote.
    const TCase cases[] = {
        {"bad JSON", "{\"year\": 2030, \"days\": [", "not JSON"},
        {"not an object", "[2030]", "not a JSON object"},
        {"year of the wrong type", "{\"year\": \"2030\", \"days\": []}", "\"year\" is missing or not a whole number"},
        {"year against the file name", "{\"year\": 2029, \"days\": []}", "\"year\" is 2029 but the file is named for 2030"},
        {"days not a list", "{\"year\": 2030, \"days\": {}}", "\"days\" is missing or not a list"},
        {"papers not a list", "{\"year\": 2030, \"papers\": \"x\", \"days\": []}", "\"papers\" is not a list"},
        {"flag of the wrong type",
         "{\"year\": 2030, \"days\": [{\"name\": \"元旦\", \"date\": \"2030-01-01\", \"isOffDay\": 1}]}",
         "day 1: \"isOffDay\" is missing or not true or false"},
        {"name of the wrong type",
         "{\"year\": 2030, \"days\": [{\"name\": 5, \"date\": \"2030-01-01\", \"isOffDay\": true}]}",
         "day 1: \"name\" is missing or not a string"},
        {"a date that does not exist", OneDayFile(2030, "2030-02-30", true), "day 1: date \"2030-02-30\" does not exist (YYYY-MM-DD)"},
        {"a date in another form", OneDayFile(2030, "2030/10/01", true), "day 1: date \"2030/10/01\" does not exist (YYYY-MM-DD)"},
        // A long value is cut between characters, and controls JSON leaves alone are escaped: the line
        // stays UTF-8 and quiet on a terminal.
        {"a long date in words", OneDayFile(2030, "2二〇三〇年十月一日國慶節放假", true),
         "day 1: date \"2二〇三〇年十月一日國慶節... does not exist (YYYY-MM-DD)"},
        {"a date with controls", OneDayFile(2030, "2030\xC2\x85\x7f", true),
         "day 1: date \"2030\\u0085\\u007f\" does not exist (YYYY-MM-DD)"},
        {"a date more than a year off", OneDayFile(2030, "2032-01-01", true), "day 1: date 2032-01-01 lies more than a year from 2030"},
        {"one date, opposite flags",
         "{\"year\": 2030, \"days\": [{\"name\": \"元旦\", \"date\": \"2030-01-01\", \"isOffDay\": true},"
         "{\"name\": \"元旦\", \"date\": \"2030-01-01\", \"isOffDay\": false}]}",
         "day 2: date 2030-01-01 is listed both as a day off and as a working day"},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.What);
        // A new folder for each row, so the single error counted below can only come from this
        // row's file.
        TTempFolder folder;
        Write(folder.Path() / "2030.json", t.Text);
        Write(folder.Path() / "2031.json", OneDayFile(2031, "2031-10-01", true));
        const THolidayLoad load = LoadHolidays({folder.Path()});
        ASSERT_EQ(load.Errors.size(), 1u);
        EXPECT_EQ(load.Errors[0], (folder.Path() / "2030.json").string() + ": " + t.Message);
        // No part of a bad file is used. With the opposite flags, the first entry for 2030-01-01
        // is valid by itself, yet the date stays Unknown.
        EXPECT_FALSE(load.Calendar.Covers(2030));
        EXPECT_EQ(load.Calendar.StatusOf({2030, 1, 1}).Day, THolidayDay::Unknown);
        EXPECT_EQ(load.Calendar.StatusOf({2031, 10, 1}).Day, THolidayDay::Off);  // other years keep working
    }
}

TEST(HolidayFiles, WhatTheFormDoesNotNameIsKept) {
    // The keys "source" and "note" are not part of the form and do no harm, even with a value of
    // another type. Only the text is passed, so there is no file name to compare the year with.
    const THolidayFile file = ParseHolidayFile(
        R"({"year": 2030, "source": "x", "days": [{"name": "元旦", "date": "2030-01-01", "isOffDay": true, "note": 1},
                                                  {"name": "元旦", "date": "2030-01-01", "isOffDay": true}]})");
    ASSERT_TRUE(file.Ok()) << file.Error;
    EXPECT_EQ(file.Days.size(), 1u);  // the same day twice with the same flag is one day
}

TEST(HolidaySources, AUsersFileReplacesTheShippedYearAndAddsNewOnes) {
    TTempFolder home;
    // Filled by hand, so the variables of the machine running the test play no part. The user's
    // folder comes from XdgDataHome and the shipped one from XdgDataDirs.
    THolidayEnvironment env;
    env.XdgDataHome = home.Path().string();
    env.XdgDataDirs = YUELIN_BUILD_DATA;
    const fs::path user = home.Path() / "yuelin" / "holidays" / "cn";
    Write(user / "2026.json", OneDayFile(2026, "2026-03-03", true, "某纪念日"));
    Write(user / "2027.json", OneDayFile(2027, "2027-10-01", true));
    Write(user / "2025.json", "{broken");
    Write(user / "notes.txt", "ignored");

    const std::vector<fs::path> folders = HolidayFolders("cn", env);
    // The order is the precedence: for each year, the first folder with a readable file supplies
    // it.
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], user);
    EXPECT_EQ(folders[1], ShippedFolder);
    const THolidayLoad load = LoadHolidays(folders);
    const THolidayCalendar& c = load.Calendar;
    EXPECT_EQ(c.StatusOf({2026, 3, 3}), (THolidayStatus{THolidayDay::Off, THoliday::Other, "某纪念日"}));
    // 2026-10-01 is off in the shipped file, but the user's 2026 lists only March 3. Merging the
    // two files would still give Off here.
    EXPECT_EQ(c.StatusOf({2026, 10, 1}).Day, THolidayDay::Ordinary);  // the shipped 2026 is replaced whole
    EXPECT_EQ(c.StatusOf({2027, 10, 1}).Day, THolidayDay::Off);
    // The broken user's 2025 is skipped with one line, and the shipped 2025 is read instead.
    ASSERT_EQ(load.Errors.size(), 1u);
    EXPECT_EQ(load.Errors[0], (user / "2025.json").string() + ": not JSON");
    EXPECT_EQ(c.StatusOf({2025, 10, 1}).Day, THolidayDay::Off);
}

// A view of one day reads the files of its year and the years next to it:
// a file outside the range is neither read nor reported.
TEST(HolidaySources, ARangeOfYearsReadsTheirFilesAlone) {
    TTempFolder home;
    Write(home.Path() / "2024.json", "{broken");
    Write(home.Path() / "2029.json", "{broken");
    const THolidayLoad load = LoadHolidays({home.Path(), ShippedFolder}, 2025, 2027);
    EXPECT_TRUE(load.Errors.empty()) << load.Errors.front();
    // 2027 is within the range but neither folder has a file for it. That is no error; the year is
    // just not covered.
    EXPECT_EQ(load.Calendar.Years(), (std::vector<int>{2025, 2026}));
    EXPECT_EQ(load.Calendar.StatusOf({2026, 10, 1}).Day, THolidayDay::Off);
    EXPECT_EQ(load.Calendar.StatusOf({2024, 10, 1}).Day, THolidayDay::Unknown);
    const THolidayLoad wider = LoadHolidays({home.Path(), ShippedFolder}, 2024, 2029);
    // Both ends of the range are included, so the broken 2024 and 2029 are now read and reported.
    EXPECT_EQ(wider.Errors.size(), 2u);
    EXPECT_TRUE(wider.Calendar.Covers(2024));  // the shipped file, after the broken one of the user's
}

TEST(HolidaySources, FoldersFollowTheXdgDefaults) {
    THolidayEnvironment env;
    env.Home = "/home/a";
    env.XdgDataHome = "relative/ignored";
    env.InstalledData = "/opt/y/share";
    // A relative XdgDataHome is ignored in favour of .local/share under Home, and an empty
    // XdgDataDirs stands for the two usual system folders. The installed folder comes last.
    EXPECT_EQ(HolidayFolders("tw", env), (std::vector<fs::path>{"/home/a/.local/share/yuelin/holidays/tw",
                                                                "/usr/local/share/yuelin/holidays/tw",
                                                                "/usr/share/yuelin/holidays/tw",
                                                                "/opt/y/share/yuelin/holidays/tw"}));
    env.XdgDataDirs = "/usr/share/:relative:/usr/share";
    env.InstalledData = "/usr/share";
    // "/usr/share/", "/usr/share" and the installed folder are one place once the trailing slash
    // is dropped, so it is listed once, where it first appears. The relative entry is skipped.
    EXPECT_EQ(HolidayFolders("cn", env), (std::vector<fs::path>{"/home/a/.local/share/yuelin/holidays/cn",
                                                                "/usr/share/yuelin/holidays/cn"}));
    // The share folder beside the program's comes after the XDG folders.
    env.ProgramData = "/work/build/cli/../share";
    env.InstalledData = "/opt/y/share";
    // The ".." is resolved by the time the path is listed: /work/build/cli/../share becomes
    // /work/build/share.
    EXPECT_EQ(HolidayFolders("cn", env), (std::vector<fs::path>{"/home/a/.local/share/yuelin/holidays/cn",
                                                                "/usr/share/yuelin/holidays/cn",
                                                                "/work/build/share/yuelin/holidays/cn",
                                                                "/opt/y/share/yuelin/holidays/cn"}));
    // The region becomes the last part of each path, so an empty one or one that climbs out of the
    // folder gives no folders at all.
    EXPECT_TRUE(HolidayFolders("", env).empty());
    EXPECT_TRUE(HolidayFolders("../x", env).empty());
}

// This test program lies in build/tests/, so its share folder is the build's,
// where the shipped files are laid out: a program run from the build tree
// finds them without any XDG folder.
TEST(HolidaySources, TheRunningProgramsShareFolderIsFound) {
    const THolidayEnvironment env = THolidayEnvironment::OfProcess();
    ASSERT_FALSE(env.ProgramData.empty());
    // The two paths may be spelled differently, through ".." or a symbolic link, so both are
    // resolved before they are compared.
    EXPECT_EQ(fs::weakly_canonical(env.ProgramData), fs::weakly_canonical(YUELIN_BUILD_DATA));
    // Only the program's share folder is carried over. Setting XdgDataDirs keeps the system
    // defaults out, so files installed on the machine cannot make this test pass.
    THolidayEnvironment alone;
    alone.ProgramData = env.ProgramData;
    alone.XdgDataDirs = "/nonexistent";
    const THolidayLoad load = LoadHolidays(HolidayFolders("cn", alone));
    EXPECT_TRUE(load.Calendar.Covers(2026));
    EXPECT_EQ(load.Calendar.StatusOf({2026, 10, 1}).Day, THolidayDay::Off);
}

TEST(HolidaySources, TheRegionComesFromTheLocaleUnlessChosen) {
    struct TCase {
        THolidayEnvironment Env;
        std::string Region;
    };
    auto env = [](std::string Region, std::string LcAll, std::string LcTime, std::string Lang) {
        THolidayEnvironment e;
        e.Region = Region, e.LcAll = LcAll, e.LcTime = LcTime, e.Lang = Lang;
        return e;
    };
    // The first value that is not empty decides, in the order Region, LcAll, LcTime, Lang. "C" in
    // LcAll therefore gives cn although zh_TW follows it. A locale without a territory, such as
    // "en", gives no region, and a chosen "none" or "../etc" gives none either, without falling
    // back to the locale.
    const TCase cases[] = {
        {env("", "", "", "zh_CN.UTF-8"), "cn"},
        {env("", "", "", "zh_TW.UTF-8"), "tw"},
        {env("", "", "zh_HK.UTF-8", "zh_CN.UTF-8"), "hk"},
        {env("", "C", "zh_TW.UTF-8", "zh_TW.UTF-8"), "cn"},
        {env("", "POSIX", "", ""), "cn"},
        {env("", "C.UTF-8", "", ""), "cn"},
        {env("", "", "", ""), "cn"},
        {env("", "en", "", ""), ""},
        {env("", "de_DE@euro", "", ""), "de"},
        {env("TW", "zh_CN.UTF-8", "", ""), "tw"},
        {env("none", "zh_CN.UTF-8", "", ""), ""},
        {env("../etc", "zh_CN.UTF-8", "", ""), ""},
    };
    for (const TCase& t : cases)
        EXPECT_EQ(RegionOf(t.Env), t.Region) << t.Env.Region << "|" << t.Env.LcAll << "|" << t.Env.LcTime << "|" << t.Env.Lang;
}

TEST(HolidayNames, WrittenNamesMapToCanonicalOnesAndStatusesReadAsPhrases) {
    // Simplified, traditional and quoted spellings meet in one value. A name that joins National
    // Day and Mid-Autumn maps to GuoQing in either order, and a name that is not recognised
    // becomes Other.
    const std::pair<const char*, THoliday> names[] = {
        {"元旦", THoliday::YuanDan},       {"春节", THoliday::ChunJie},    {"春節", THoliday::ChunJie},
        {"清明节", THoliday::QingMing},    {"“五一”", THoliday::LaoDong},  {"劳动节", THoliday::LaoDong},
        {"端午节", THoliday::DuanWu},      {"中秋节", THoliday::ZhongQiu}, {"国庆节", THoliday::GuoQing},
        {"国庆节、中秋节", THoliday::GuoQing}, {"中秋节、国庆节", THoliday::GuoQing},
        {"中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日", THoliday::Other},
    };
    for (const auto& [written, holiday] : names)
        EXPECT_EQ(CanonicalHoliday(written), holiday) << written;

    // Canonical holidays are named in the chosen language, while Other repeats the file's wording:
    // 某纪念日 stays simplified inside a traditional phrase.
    const TNames& n = NamesOf(TLanguage::Traditional);
    EXPECT_EQ(n.HolidayStatusText({THolidayDay::Off, THoliday::GuoQing, {}}), "國慶節 休息日");
    EXPECT_EQ(n.HolidayStatusText({THolidayDay::Work, THoliday::GuoQing, {}}), "補班（國慶節）");
    EXPECT_EQ(n.HolidayStatusText({THolidayDay::Off, THoliday::Other, "某纪念日"}), "某纪念日 休息日");
    // Ordinary and Unknown both read as empty text, so a caller that has to tell them apart must
    // look at Day.
    EXPECT_EQ(n.HolidayStatusText({THolidayDay::Ordinary, THoliday::Other, {}}), "");
    EXPECT_EQ(n.HolidayStatusText({THolidayDay::Unknown, THoliday::Other, {}}), "");
}
