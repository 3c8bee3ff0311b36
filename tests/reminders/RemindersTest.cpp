// Which reminders a day gives, and the record of those sent.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "holidays/HolidaySources.h"
#include "reminders/Reminders.h"
#include "reminders/SentReminders.h"
#include "tests/cli/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The schedule is read from the build's data folder on the first call and kept in a static, so the
// reference stays valid between tests.
const THolidayCalendar& Schedule() {
    static const THolidayLoad load =
        LoadHolidays({fs::path(YUELIN_BUILD_DATA) / "yuelin" / "holidays" / "cn"});
    return load.Calendar;
}

// Takes the same steps for every date: the day's facts, the schedule, then the own days, which are
// taken by value so that they can be moved on.
TReminderDay DayOf(const TCivilDate& Date, std::vector<TOwnDayEntry> OwnDays = {}) {
    return ReminderDayOf(DayFactsOf(Date, TFactsDetail::Day), Schedule(), std::move(OwnDays));
}

// Every kind of reminder, its order, its key and its words, in the days of
// the shipped schedule and of the user's own days as whoever keeps them gives
// them.
TEST(Reminders, WhatADayRemindsOf) {
    // A key starts with the date on which the reminder is given, not the date it speaks of: work
    // on 2025-10-11 is announced under 2025-10-10. For an own day the key goes on with the number
    // of days ahead and then the id, or the name where the id is empty.
    const struct {
        const char* what;
        TReminderDay day;
        TLanguage language;
        // The whole list is compared, so order counts: the day's festival or term, then tomorrow's
        // change, then the own days in the order given, not sorted by how near they are.
        std::vector<TReminder> reminders;
    } rows[] = {
        {"a festival on a day off in the middle of days off", DayOf({2025, 10, 6}), TLanguage::Traditional,
         {{"2025-10-06 festival 7", "中秋節", "2025年10月6日 星期一\n農曆乙巳(蛇)年八月十五"}}},
        {"the eve of eight days off", DayOf({2025, 9, 30}), TLanguage::Traditional,
         {{"2025-09-30 tomorrow off", "明天起休假 8 天 (國慶節)", "2025年10月1日 至 2025年10月8日"}}},
        {"a Saturday before a Sunday at work", DayOf({2025, 9, 27}), TLanguage::Traditional,
         {{"2025-09-27 tomorrow work", "明天補班", "2025年9月28日 星期日\n補班（國慶節）"}}},
        {"a Friday before a Saturday at work", DayOf({2025, 10, 10}), TLanguage::Traditional,
         {{"2025-10-10 tomorrow work", "明天補班", "2025年10月11日 星期六\n補班（國慶節）"}}},
        {"a term with its moment, the last of the days off", DayOf({2025, 10, 8}), TLanguage::Traditional,
         {{"2025-10-08 term 16", "寒露", "2025年10月8日 星期三\n寒露 北京時間 08:41"}}},
        {"a festival, and the eve of days off", DayOf({2025, 4, 3}), TLanguage::Traditional,
         {{"2025-04-03 festival 14", "寒食節", "2025年4月3日 星期四\n農曆乙巳(蛇)年三月初六"},
          {"2025-04-03 tomorrow off", "明天起休假 3 天 (清明節)", "2025年4月4日 至 2025年4月6日"}}},
        {"清明節 stands for its term", DayOf({2025, 4, 4}), TLanguage::Traditional,
         {{"2025-04-04 term 4", "清明節", "2025年4月4日 星期五\n清明 北京時間 20:48"}}},
        {"冬至節 stands for its term", DayOf({2025, 12, 21}), TLanguage::Traditional,
         {{"2025-12-21 term 21", "冬至節", "2025年12月21日 星期日\n冬至 北京時間 23:03"}}},
        {"a year no schedule covers: its festivals only", DayOf({2030, 2, 2}), TLanguage::Traditional,
         {{"2030-02-02 festival 13", "除夕", "2030年2月2日 星期六\n農曆己酉(雞)年臘月三十"}}},
        {"an ordinary day", DayOf({2025, 3, 12}), TLanguage::Traditional, {}},
        {"a day that never was", DayOf({1582, 10, 10}), TLanguage::Traditional, {}},
        {"own days on the day, the day before and three days before",
         DayOf({2025, 3, 12}, {{"媽媽生日", 0, ""}, {"爸爸生日", 3, "uid-7@yuelin"}, {"結婚紀念日", 1, ""}}),
         TLanguage::Traditional,
         {{"2025-03-12 own 0 媽媽生日", "今天：媽媽生日", "2025年3月12日 星期三"},
          {"2025-03-12 own 3 uid-7@yuelin", "3 天後：爸爸生日", "2025年3月15日 星期六"},
          {"2025-03-12 own 1 結婚紀念日", "明天：結婚紀念日", "2025年3月13日 星期四"}}},
        {"an own day after the day's own reminders, its id kept to one line",
         DayOf({2025, 10, 6}, {{"Lantern", 7, "a\nb"}}), TLanguage::English,
         {{"2025-10-06 festival 7", "Mid-Autumn Festival",
           "Monday, 6 October 2025\nLunar calendar: 15th day of the 8th month, Year of the Snake 乙巳 (yǐsì)"},
          {"2025-10-06 own 7 a b", "In 7 days: Lantern", "Monday, 13 October 2025"}}},
        {"days off in English", DayOf({2025, 9, 30}), TLanguage::English,
         {{"2025-09-30 tomorrow off", "8 days off from tomorrow (National Day)", "1 October 2025 to 8 October 2025"}}},
        {"a make-up day in Simplified Chinese", DayOf({2025, 9, 27}), TLanguage::Simplified,
         {{"2025-09-27 tomorrow work", "明天补班", "2025年9月28日 星期日\n补班（国庆节）"}}},
        {"a term in Simplified Chinese", DayOf({2025, 10, 8}), TLanguage::Simplified,
         {{"2025-10-08 term 16", "寒露", "2025年10月8日 星期三\n寒露 北京时间 08:41"}}},
        {"one day off, named as a file writes it",
         {DayFactsOf({2025, 3, 12}), {THolidayDay::Off, THoliday::Other, "某紀念日"}, 1, {}}, TLanguage::English,
         {{"2025-03-12 tomorrow off", "A day off tomorrow (某紀念日)", "13 March 2025 to 13 March 2025"}}},
    };
    for (const auto& r : rows) EXPECT_EQ(RemindersOf(r.day, NamesOf(r.language)), r.reminders) << r.what;
}

// The schedule's word on today and tomorrow, as the reminders read it.
TEST(Reminders, TheDayReadsTodayAndTomorrowFromTheSchedule) {
    const struct {
        TCivilDate date;
        THolidayDay today, tomorrow;
        // The length of a block of days off that begins tomorrow. It is 0 when today is already
        // off, even if tomorrow is off too. From 2025-09-30 the block runs 1 to 8 October, which
        // gives 8.
        int offDays;
    } rows[] = {
        {{2025, 9, 30}, THolidayDay::Ordinary, THolidayDay::Off, 8},
        {{2025, 10, 1}, THolidayDay::Off, THolidayDay::Off, 0},  // under way: no new block
        {{2025, 10, 8}, THolidayDay::Off, THolidayDay::Ordinary, 0},
        {{2025, 9, 27}, THolidayDay::Ordinary, THolidayDay::Work, 0},
        {{2025, 12, 31}, THolidayDay::Ordinary, THolidayDay::Off, 3},  // 元旦 2026, Thursday to Saturday
        {{2031, 1, 1}, THolidayDay::Unknown, THolidayDay::Unknown, 0},
    };
    for (const auto& r : rows) {
        const TReminderDay day = DayOf(r.date);
        EXPECT_EQ(day.Today.Holiday.Day, r.today) << IsoDateText(r.date);
        // Tomorrow may belong to another year's schedule: for 2025-12-31 it is read from 2026. A
        // year without a schedule gives Unknown, which is kept apart from Ordinary.
        EXPECT_EQ(day.Tomorrow.Day, r.tomorrow) << IsoDateText(r.date);
        EXPECT_EQ(day.TomorrowOffDays, r.offDays) << IsoDateText(r.date);
    }
    EXPECT_EQ(IsoDateText(DaysAfter({2025, 12, 31}, 1)), "2026-01-01");
    EXPECT_EQ(IsoDateText(DaysAfter({1582, 10, 4}, 1)), "1582-10-15");  // the reform
    // A negative count steps back, here over the end of a February with 28 days.
    EXPECT_EQ(IsoDateText(DaysAfter({2025, 3, 1}, -1)), "2025-02-28");
}

// Each test has its own temporary folder, and a new TSentReminders is made for every call, so what
// one call knows of another can come only from the file.
class SentReminders : public ::testing::Test {
protected:
    // The folders state and yuelin are not made here, so the first Mark has to create them.
    fs::path File() const { return home.Path() / "state" / "yuelin" / "reminders-sent"; }
    // Returns the keys not yet recorded, in the order given. The error starts at -1, so the check
    // for 0 also proves that the call set it. Use it only where reading should succeed.
    std::vector<std::string> Unsent(const std::vector<std::string>& Keys) const {
        int error = -1;
        std::vector<std::string> unsent = TSentReminders(File()).Unsent(Keys, error);
        EXPECT_EQ(error, 0);
        return unsent;
    }
    TTempFolder home;
};

// What one program marked, another one started later (a restart) finds.
TEST_F(SentReminders, WhatWasSentStaysSentForTheNextProgram) {
    const std::vector<std::string> day = {"2025-10-06 festival 7", "2025-10-06 own 0 x"};
    EXPECT_EQ(Unsent(day), day);  // no record yet: nothing sent
    EXPECT_EQ(TSentReminders(File()).Mark({day[0]}, {2025, 10, 6}), 0);
    EXPECT_EQ(Unsent(day), std::vector<std::string>{day[1]});
    // The second Mark must add to the record. If it replaced it, day[0] would count as unsent
    // again in the next check.
    EXPECT_EQ(TSentReminders(File()).Mark({day[1]}, {2025, 10, 6}), 0);
    EXPECT_TRUE(Unsent(day).empty());

    // Made with the folders above it, private to the user; no temporary file left.
    struct stat folder {};
    ASSERT_EQ(::stat(File().parent_path().c_str(), &folder), 0);
    // The mask drops the file type bits of st_mode, leaving the permissions: all for the owner,
    // none for group or others.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // A default-made directory_iterator is the end, so the distance is the number of entries; a
    // leftover temporary file would make it 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), fs::directory_iterator()), 2)
        << "the record and its lock file";
}

// More than a week on, a day's keys go; those of the week stay.
TEST_F(SentReminders, KeysOlderThanAWeekAreDroppedWhenTheRecordIsWritten) {
    const std::vector<std::string> keys = {"2025-09-30 festival 7", "2025-10-01 own 0 x", "2025-10-06 term 16"};
    ASSERT_EQ(TSentReminders(File()).Mark(keys, {2025, 10, 6}), 0);
    EXPECT_TRUE(Unsent(keys).empty());
    // The age is counted from the date at the front of each key to the date passed to Mark. On 8
    // October the three keys are 8, 7 and 2 days old, so the first goes and the one of exactly
    // seven days stays.
    ASSERT_EQ(TSentReminders(File()).Mark({"2025-10-08 festival 1"}, {2025, 10, 8}), 0);
    EXPECT_EQ(Unsent(keys), std::vector<std::string>{"2025-09-30 festival 7"});
}

TEST_F(SentReminders, AnUnreadableRecordIsReportedAndNeverReplaced) {
    // Reading a folder as a file fails for every user, whereas permission bits would not stop
    // root.
    fs::create_directories(File());  // a folder where the file should be
    int error = 0;
    // After a failed read the key still comes back as unsent, so a caller has to look at the error
    // to tell this from a record that lacks the key.
    EXPECT_EQ(TSentReminders(File()).Unsent({"2025-10-06 festival 7"}, error).size(), 1u);
    EXPECT_NE(error, 0);
    // Mark has to fail as well: writing a new record over one it could not read would lose the
    // keys already sent.
    EXPECT_NE(TSentReminders(File()).Mark({"2025-10-06 festival 7"}, {2025, 10, 6}), 0);
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST(SentRemindersPath, XdgStateHomeElseTheHomesStateFolder) {
    EXPECT_EQ(SentRemindersPath("/s", "/home/a"), fs::path("/s/yuelin/reminders-sent"));
    EXPECT_EQ(SentRemindersPath(nullptr, "/home/a"), fs::path("/home/a/.local/state/yuelin/reminders-sent"));
    EXPECT_EQ(SentRemindersPath("", "/home/a"), fs::path("/home/a/.local/state/yuelin/reminders-sent"));
    // An empty or relative state folder counts as not set, and the home folder is used instead.
    EXPECT_EQ(SentRemindersPath("relative", "/home/a"), fs::path("/home/a/.local/state/yuelin/reminders-sent"));
    // With neither folder known the path is empty, which a caller must check for before using it.
    EXPECT_EQ(SentRemindersPath(nullptr, nullptr), fs::path());
}

}  // namespace
