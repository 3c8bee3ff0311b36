#include "app/DateReport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calendar/CnCalendar.h"
#include "platform/DateTime.h"
#include "platform/LocaleNames.h"

namespace {

class DateReport : public ::testing::Test {
protected:
    void SetUp() override { SetTimeLocale("C"); }
    void TearDown() override { SetTimeLocale(""); }

    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

const std::vector<std::string> kTermTable2000 = {
    "小寒： 1月- 6日: 9時: 1分    大寒： 1月-21日: 2時:23分",
    "立春： 2月- 4日:20時:40分    雨水： 2月-19日:16時:33分",
    "驚蟄： 3月- 5日:14時:43分    春分： 3月-20日:15時:35分",
    "清明： 4月- 4日:19時:32分    穀雨： 4月-20日: 2時:40分",
    "立夏： 5月- 5日:12時:50分    小滿： 5月-21日: 1時:49分",
    "芒種： 6月- 5日:16時:59分    夏至： 6月-21日: 9時:48分",
    "小暑： 7月- 7日: 3時:14分    大暑： 7月-22日:20時:43分",
    "立秋： 8月- 7日:13時: 3分    處暑： 8月-23日: 3時:49分",
    "白露： 9月- 7日:15時:59分    秋分： 9月-23日: 1時:28分",
    "寒露：10月- 8日: 7時:38分    霜降：10月-23日:10時:47分",
    "立冬：11月- 7日:10時:48分    小雪：11月-22日: 8時:19分",
    "大雪：12月- 7日: 3時:37分    冬至：12月-21日:21時:37分",
};

TEST_F(DateReport, TheWholeReportOfASaturdayInTheNines) {
    std::vector<std::string> expected = {
        "陽曆: 01-January-2000 (Saturday) Hour: 0\r",
        "農曆: 1999 年 11 月 廿五  時：壬子",
        "年：己卯 (兔)",  // before 立春: the Gan-Zhi of 1999, and the animal of lunar 1999
        "月：丙子",
        "日：戊午",
        "時：壬子",
        "星座：摩羯",
        "本日節氣：",  // no term: nothing after the colon
        "二十八宿：胃/胃土雉",
        "納音五行：火",
        "十二建：破",
        "每日胎神：房床碓外正東",
        "入梅 6 月 7 日，出梅 7 月 12 日",
        "公曆日數：730122",
        "等效標準日數：730120",
        "星期：6",
        "2九第2天",
    };
    expected.insert(expected.end(), kTermTable2000.begin(), kTermTable2000.end());
    EXPECT_EQ(DateReportLines(2000, 1, 1, 0), expected);
}

TEST_F(DateReport, ConditionalLinesAppearOnlyWhereTheyApply) {
    // A twenty-day 中伏 on a Sunday: lines 13 and 19, no nines.
    const auto fu = DateReportLines(2024, 8, 4, 7);
    EXPECT_TRUE(Has(fu, "三伏： 中伏 第 11 日"));
    EXPECT_TRUE(Has(fu, "2伏第11天"));
    EXPECT_TRUE(Has(fu, "星期：0"));
    EXPECT_EQ(fu.size(), 30u);
    // A ten-day 中伏, first day.
    const auto fu2000 = DateReportLines(2000, 7, 31, 24);
    EXPECT_TRUE(Has(fu2000, "三伏： 中伏 第 1 日"));
    EXPECT_TRUE(Has(fu2000, "2伏第1天"));
    // The first day of the nines, and the term of the day.
    const auto winter = DateReportLines(2000, 12, 21, 23);
    EXPECT_TRUE(Has(winter, "1九第1天"));
    EXPECT_TRUE(Has(winter, "本日節氣：冬至"));
    EXPECT_EQ(winter[5], "時：甲子");  // 23 o'clock: the next day's 子 hour
    EXPECT_EQ(winter.size(), 29u);
    // Neither: 28 lines (no San Fu, no nines).
    const auto spring = DateReportLines(2000, 4, 15, 8);
    EXPECT_EQ(spring.size(), 28u);
    EXPECT_FALSE(std::any_of(spring.begin(), spring.end(), [](const std::string& l) {
        return l.find("伏") != std::string::npos || l.find("九第") != std::string::npos;
    }));
}

// Hour 24 is the 子 hour that began at 23:00, whose Gan-Zhi is the next day's
// first; never the 子 hour of the day's start (hour 0).
TEST_F(DateReport, HourTwentyFourIsTheZiHourOfHourTwentyThree) {
    const auto lines = DateReportLines(2000, 1, 1, 24);
    EXPECT_EQ(lines[0], "陽曆: 01-January-2000 (Saturday) Hour: 24\r");
    EXPECT_EQ(lines[5], "時：甲子");
    EXPECT_EQ(lines[5], DateReportLines(2000, 1, 1, 23)[5]);
    EXPECT_EQ(lines[1], DateReportLines(2000, 1, 1, 23)[1]);
    EXPECT_EQ(DateReportLines(2000, 1, 1, 0)[5], "時：壬子");
}

TEST_F(DateReport, LeapMonthLine) {
    EXPECT_EQ(DateReportLines(2023, 3, 22, 12)[1], "農曆: 2023 年閏 2 月 初一  時：庚午");
}

TEST_F(DateReport, TermTableListsTheYearInCalendarOrder) {
    const auto lines = DateReportLines(2000, 5, 5, 0);
    const std::vector<std::string> table(lines.end() - 12, lines.end());
    EXPECT_EQ(table, kTermTable2000);
    EXPECT_EQ(table.front().substr(0, 6), "小寒");
    EXPECT_EQ(table.back().substr(table.back().find("    ") + 4, 6), "冬至");
}

TEST_F(DateReport, EarlyJulianFirstTermShowsInThePreviousDecember) {
    const auto lines = DateReportLines(1582, 1, 1, 5);
    EXPECT_EQ(lines[lines.size() - 12], "小寒：12月-26日:21時: 9分    大寒： 1月-10日:14時:43分");
}

// 大寒 1979 falls at 23:59:55: its day is the day of the instant, its minute
// rounds to 24:00 of that day.
TEST_F(DateReport, ATermSecondsBeforeMidnightShowsAsHour24OfItsDay) {
    const auto lines = DateReportLines(1979, 1, 20, 0);
    EXPECT_EQ(lines[lines.size() - 12], "小寒： 1月- 6日: 6時:32分    大寒： 1月-20日:24時: 0分");
    EXPECT_TRUE(Has(lines, "本日節氣：大寒"));
}

TEST(TermMomentPresentation, MinuteSixtyCarriesIntoTheHourOnTheSameDay) {
    struct Row { TTermMoment in, out; } rows[] = {
        {{7, 7, 2, 60}, {7, 7, 3, 0}},     {{7, 7, 23, 60}, {7, 7, 24, 0}},
        {{1, -5, 21, 17}, {12, 26, 21, 17}}, {{1, 0, 1, 2}, {12, 31, 1, 2}},
        {{12, 33, 4, 5}, {1, 2, 4, 5}},    {{3, 5, 14, 36}, {3, 5, 14, 36}},
    };
    for (const Row& r : rows) {
        const TTermMoment m = PresentedTermMoment(r.in);
        EXPECT_EQ((m.Month * 100 + m.Day) * 10000 + m.Hour * 100 + m.Minute,
                  (r.out.Month * 100 + r.out.Day) * 10000 + r.out.Hour * 100 + r.out.Minute);
    }
}

TEST_F(DateReport, AfterTheLunarTableTheLunarLinesAreAbsentNotStale) {
    DateReportLines(2024, 2, 10, 0);  // a report with a lunar year before it
    const auto lines = DateReportLines(9999, 12, 31, 0);
    EXPECT_EQ(lines[0], "陽曆: 31-December-9999 (Friday) Hour: 0\r");
    EXPECT_EQ(lines[1], "年：己亥");  // no animal, and no empty brackets for it
    EXPECT_EQ(lines[2].substr(0, 3), "月");
}

TEST_F(DateReport, DatesThatDoNotExistThrowBeforeAnyLine) {
    for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {2000, 0, 1}, {2000, 1, 0}, {2000, 2, 30}, {0, 1, 1},
                           {10000, 1, 1}, {65535, 65535, 65535}}) {
        try {
            DateReportLines(y, m, d, 0);
            ADD_FAILURE() << y << '-' << m << '-' << d;
        } catch (const EDateError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
}

}  // namespace
