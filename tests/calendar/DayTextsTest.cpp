// The words the calendar gives a day: the lunar names, a cell's short text,
// the day's description, and the names of a feed's holiday events.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/DayFacts.h"
#include "calendar/DayTexts.h"
#include "calendar/Names.h"

namespace {

using TLines = std::vector<std::string>;

TEST(LunarNames, MonthsYearsAndTheirEnds) {
    EXPECT_EQ(LunarMonthText(1, false), "正月");
    EXPECT_EQ(LunarMonthText(2, false), "二月");
    EXPECT_EQ(LunarMonthText(10, false), "十月");
    EXPECT_EQ(LunarMonthText(11, false), "冬月");
    EXPECT_EQ(LunarMonthText(12, false), "臘月");
    EXPECT_EQ(LunarMonthText(1, true), "閏正月");
    EXPECT_EQ(LunarMonthText(4, true), "閏四月");
    EXPECT_EQ(LunarMonthText(11, true), "閏冬月");
    EXPECT_EQ(LunarMonthText(0, false), "");
    EXPECT_EQ(LunarMonthText(13, true), "");
    EXPECT_EQ(LunarYearText(2024), "甲辰(龍)年");
    EXPECT_EQ(LunarYearText(2023), "癸卯(兔)年");
}

TEST(DayCellText, TermThenGanZhiOrLunarName) {
    struct Row { int y, m, d; bool ganZhi; const char* text; bool term; } rows[] = {
        {2024, 2, 4, false, "立春", true},   {2024, 2, 4, true, "立春", true},  // a term wins in both modes
        {2024, 2, 10, false, "正月", false}, {2024, 2, 11, false, "初二", false},
        {2020, 5, 23, false, "閏四月", false}, {2033, 12, 22, false, "閏冬月", false},
        {2024, 2, 11, true, "乙巳", false},  // the day's Gan-Zhi
        {2101, 1, 1, false, "", false},       // no lunar date, no term
    };
    for (const Row& r : rows) {
        bool term = !r.term;
        EXPECT_EQ(DayCellText(r.y, r.m, r.d, r.ganZhi, &term), r.text) << r.y << '-' << r.m << '-' << r.d;
        EXPECT_EQ(term, r.term) << r.y << '-' << r.m << '-' << r.d;
    }
}

TEST(DayDescription, EveryFactOfTheDayALine) {
    struct Row { int y, m, d; TLines lines; } rows[] = {
        {2025, 10, 6, {"2025年10月6日 星期一", "農曆乙巳(蛇)年八月十五", "戊申日", "中秋節"}},
        {2020, 12, 7, {"2020年12月7日 星期一", "農曆庚子(鼠)年十月廿三", "甲申日", "大雪 00:09"}},
        {2023, 3, 22, {"2023年3月22日 星期三", "農曆癸卯(兔)年閏二月初一", "己卯日", "朔 01:23"}},
        {2025, 1, 14, {"2025年1月14日 星期二", "農曆甲辰(龍)年臘月十五", "癸未日", "望 06:27"}},  // 06:26:50
        {2025, 4, 4, {"2025年4月4日 星期五", "農曆乙巳(蛇)年三月初七", "癸卯日", "清明 20:48", "清明節"}},
        {2000, 7, 7, {"2000年7月7日 星期五", "農曆庚辰(龍)年六月初六", "丙寅日", "小暑 03:14"}},
        // 大寒 at 23:59:55: on the day of its instant, shown as 24:00 of it.
        {1979, 1, 20, {"1979年1月20日 星期六", "農曆戊午(馬)年臘月廿二", "丁亥日", "大寒 24:00"}},
        {2101, 1, 1, {"2101年1月1日 星期六", "戊申日"}},  // beyond the lunar table
    };
    for (const Row& r : rows) EXPECT_EQ(DayDescriptionLines(r.y, r.m, r.d), r.lines) << r.y << '-' << r.m;
    EXPECT_EQ(DayDescription(2023, 3, 22, "，"), "2023年3月22日 星期三，農曆癸卯(兔)年閏二月初一，己卯日，朔 01:23");
}

// The schedule's word comes last, and only a day off or a make-up day says it:
// an ordinary or uncovered day must not read as either.
TEST(DayDescription, HolidayStatusLastWhenTheScheduleSaysSo) {
    struct Row { THolidayStatus status; const char* last; } rows[] = {
        {{THolidayDay::Off, THoliday::GuoQing, ""}, "國慶節 休息日"},
        {{THolidayDay::Work, THoliday::GuoQing, ""}, "補班（國慶節）"},
        {{THolidayDay::Off, THoliday::Other, "某纪念日"}, "某纪念日 休息日"},
        {{THolidayDay::Ordinary, THoliday::Other, ""}, "戊申日"},
        {{THolidayDay::Unknown, THoliday::Other, ""}, "戊申日"},
    };
    for (const Row& r : rows) {
        TDayFacts f = DayFactsOf({2026, 10, 1});
        f.Holiday = r.status;
        EXPECT_EQ(DayDescriptionLines(f, NamesOf()).back(), r.last);
    }
}

// The user's own days close the description, by their names as written and
// in the file's order, in every language; a day without any says nothing.
TEST(DayDescription, OwnDaysLastByTheirNames) {
    TDayFacts f = DayFactsOf({2025, 10, 6});
    f.Holiday = {THolidayDay::Off, THoliday::GuoQing, ""};
    const TLines plain = DayDescriptionLines(f, NamesOf());
    f.OwnDays = {{"mom", "媽媽生日"}, {"w", "Wedding, 1990"}};
    const TLines lines = DayDescriptionLines(f, NamesOf());
    ASSERT_EQ(lines.size(), plain.size() + 1);
    EXPECT_EQ(lines[lines.size() - 2], "國慶節 休息日");
    EXPECT_EQ(lines.back(), "媽媽生日、Wedding, 1990");
    EXPECT_EQ(DayDescriptionLines(f, NamesOf(TLanguage::English)).back(), "媽媽生日, Wedding, 1990");
}

// A block's holidays each once, in order, a written name as written: another
// language's table says its own words but never rewrites a file's own name.
TEST(HolidayEventNames, BlocksAndMakeUpDays) {
    const THolidayStatus guoQing{THolidayDay::Off, THoliday::GuoQing, ""};
    const THolidayStatus zhongQiu{THolidayDay::Off, THoliday::ZhongQiu, ""};
    const THolidayStatus written{THolidayDay::Off, THoliday::Other, "國慶節紀念"};
    const THolidayStatus nameless{THolidayDay::Off, THoliday::Other, ""};
    struct Row {
        std::vector<THolidayStatus> days;
        TLanguage language;
        const char* text;
    } rows[] = {
        {{guoQing, guoQing, guoQing}, TLanguage::Traditional, "國慶節 休假 (3 天)"},
        {{zhongQiu, guoQing, guoQing, zhongQiu}, TLanguage::Traditional, "中秋節、國慶節 休假 (4 天)"},
        {{written, written}, TLanguage::Traditional, "國慶節紀念 休假 (2 天)"},
        {{nameless}, TLanguage::Traditional, "休假 (1 天)"},
        {{nameless, guoQing}, TLanguage::Traditional, "國慶節 休假 (2 天)"},
        {{guoQing, written}, TLanguage::Simplified, "国庆节、國慶節紀念 休假 (2 天)"},
        {{zhongQiu, guoQing}, TLanguage::English, "Mid-Autumn Festival, National Day holiday (2 days)"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(NamesOf(r.language).OffBlockText(r.days, static_cast<int>(r.days.size())), r.text) << r.text;
    EXPECT_EQ(NamesOf().MakeUpDayText({THolidayDay::Work, THoliday::ChunJie, ""}), "補班 (春節)");
    EXPECT_EQ(NamesOf(TLanguage::Simplified).MakeUpDayText({THolidayDay::Work, THoliday::Other, "國慶節紀念"}),
              "补班 (國慶節紀念)");
    EXPECT_EQ(NamesOf().MakeUpDayText({THolidayDay::Work, THoliday::Other, ""}), "補班");
}

}  // namespace
