// The days a user's day falls on, by the anniversary rules, in lunar and
// civil years, and the rules a user may enter.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/LunarDate.h"
#include "days/DayOccurrences.h"

namespace {

constexpr TDayCalendar L = TDayCalendar::Lunar, G = TDayCalendar::Gregorian;

std::string Text(const TCivilDate& D) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", D.Year, D.Month, D.Day);
    return text;
}

std::string Texts(const std::vector<TCivilDate>& Dates) {
    std::string out;
    for (const TCivilDate& d : Dates) {
        if (!out.empty()) out += ' ';  // not by operator+, which GCC 12 misjudges (-Wrestrict)
        out += Text(d);
    }
    return out;
}

// A lunar rule's day in each lunar year: the leap month when the year has
// it, else the ordinary month; day 30 on the 29th of a short month.
TEST(DayOccurrences, LunarDayOfEachLunarYearFollowsTheAnniversaryRules) {
    struct Row {
        TDayRule rule;
        int lunarYear;
        const char* date;
    } rows[] = {
        {{L, 2, 1, true}, 2023, "2023-03-22"},   // 2023 has 閏二月: its first day
        {{L, 2, 1, true}, 2024, "2024-03-10"},   // 2024 has none: 二月初一
        {{L, 2, 1}, 2023, "2023-02-20"},         // an ordinary month stays ordinary in a year with its leap month
        {{L, 3, 30}, 2023, "2023-05-18"},        // 2023's 三月 has 29 days: 三月廿九
        {{L, 3, 30}, 2025, "2025-04-27"},        // 2025's has 30
        {{L, 2, 30, true}, 2023, "2023-04-19"},  // 閏二月 of 29 days: its 廿九
        {{L, 2, 30, true}, 2024, "2024-04-08"},  // no 閏二月 in 2024, and 二月 has 30 days
        {{L, 6, 1, true}, 2025, "2025-07-25"},
        {{L, 12, 30}, 2024, "2025-01-28"},       // a lunar year's last month lies in the next civil year
    };
    for (const Row& r : rows) {
        const std::optional<TCivilDate> date = LunarOccurrence(r.rule, r.lunarYear);
        ASSERT_TRUE(date) << DayRuleKey(r.rule) << " " << r.lunarYear;
        EXPECT_EQ(Text(*date), r.date) << DayRuleKey(r.rule) << " " << r.lunarYear;
    }
    EXPECT_FALSE(LunarOccurrence({L, 8, 15}, LastLunarYear + 1));
    EXPECT_FALSE(LunarOccurrence({G, 8, 15}, 2025));
}

// The table of rules and years: each civil year's days, checked against the
// lunar date the day has (八月十五 is 中秋節 of each year).
TEST(DayOccurrences, CivilYearsHoldTheDaysOfTheirRules) {
    struct Row {
        TDayRule rule;
        int year;
        const char* dates;
        TLunarDate lunar;  // of the first date; Year 0: not checked (Gregorian)
    } rows[] = {
        {{L, 8, 15}, 2025, "2025-10-06", {2025, 8, 15}},
        {{L, 8, 15}, 2026, "2026-09-25", {2026, 8, 15}},
        {{L, 8, 15}, 2027, "2027-09-15", {2027, 8, 15}},
        {{L, 8, 15}, 2028, "2028-10-03", {2028, 8, 15}},
        {{L, 8, 15}, 2029, "2029-09-22", {2029, 8, 15}},
        {{L, 8, 15}, 2030, "2030-09-12", {2030, 8, 15}},
        // 閏六月初一: only 2025 has 閏六月; the other years fall on 六月初一.
        {{L, 6, 1, true}, 2025, "2025-07-25", {2025, 6, 1, true}},
        {{L, 6, 1, true}, 2026, "2026-07-14", {2026, 6, 1}},
        {{L, 6, 1, true}, 2027, "2027-07-04", {2027, 6, 1}},
        {{L, 6, 1, true}, 2028, "2028-07-22", {2028, 6, 1}},
        {{L, 6, 1, true}, 2029, "2029-07-11", {2029, 6, 1}},
        {{L, 6, 1, true}, 2030, "2030-07-01", {2030, 6, 1}},
        // 六月初一 in 2025 stays in the ordinary month, a month before the leap one.
        {{L, 6, 1}, 2025, "2025-06-25", {2025, 6, 1}},
        // Day 30: on the 30th of a long month, the 29th of a short one.
        {{L, 3, 30}, 2025, "2025-04-27", {2025, 3, 30}},
        {{L, 3, 30}, 2027, "2027-05-05", {2027, 3, 29}},
        {{L, 6, 30, true}, 2025, "2025-08-22", {2025, 6, 29, true}},  // 2025's 閏六月 has 29 days
        {{L, 6, 30, true}, 2026, "2026-08-12", {2026, 6, 30}},
        {{L, 12, 30}, 2025, "2025-01-28", {2024, 12, 29}},  // 除夕 of lunar year 2024
        {{L, 12, 30}, 2030, "2030-02-02", {2029, 12, 30}},
        // 29 February on the 28th in common years.
        {{G, 2, 29}, 2024, "2024-02-29", {}},
        {{G, 2, 29}, 2025, "2025-02-28", {}},
        {{G, 2, 29}, 2100, "2100-02-28", {}},
        {{G, 2, 29}, 2000, "2000-02-29", {}},
        {{G, 10, 31}, 2025, "2025-10-31", {}},
        // Before the reform a Gregorian date is named as the calendar names its day.
        {{G, 3, 1}, 1500, "1500-02-20", {}},
        {{G, 10, 10}, 1582, "1582-09-30", {}},  // a day the reform skipped, by its Julian name
    };
    for (const Row& r : rows) {
        const std::vector<TCivilDate> dates = OccurrencesInYear(r.rule, r.year);
        EXPECT_EQ(Texts(dates), r.dates) << DayRuleKey(r.rule) << " " << r.year;
        if (r.lunar.Year == 0 || dates.empty()) continue;
        EXPECT_EQ(LunarDateOf(dates.front()), r.lunar) << DayRuleKey(r.rule) << " " << r.year;
    }
}

// A late day of the twelfth month shifts across the civil new year.
TEST(DayOccurrences, ACivilYearMayHoldNoneOrTwoOfALateTwelfthMonthDay) {
    EXPECT_EQ(Texts(OccurrencesInYear(TDayRule{L, 12, 1}, 2012)), "");
    EXPECT_EQ(Texts(OccurrencesInYear(TDayRule{L, 12, 1}, 2016)), "2016-01-10 2016-12-29");
    // Civil 1582 lost ten days: no day of it is named 5 January by the Gregorian calendar.
    EXPECT_EQ(Texts(OccurrencesInYear(TDayRule{G, 1, 5}, 1582)), "");
}

TEST(DayOccurrences, NextAndFirstOccurrences) {
    EXPECT_EQ(Text(*NextOccurrence(TDayRule{L, 8, 15}, {2025, 10, 6})), "2025-10-06");
    EXPECT_EQ(Text(*NextOccurrence(TDayRule{L, 8, 15}, {2025, 10, 7})), "2026-09-25");
    EXPECT_EQ(Text(*NextOccurrence(TDayRule{L, 12, 30}, {2025, 1, 29})), "2026-02-16");
    EXPECT_EQ(Text(*NextOccurrence(TDayRule{G, 2, 29}, {2025, 3, 1})), "2026-02-28");
    EXPECT_FALSE(NextOccurrence(TDayRule{L, 8, 15}, {2100, 12, 1}));  // past the lunar table
    EXPECT_EQ(Text(*FirstOccurrenceFrom({L, 8, 15}, 2025)), "2025-10-06");
    EXPECT_EQ(Text(*FirstOccurrenceFrom({G, 2, 29}, 2025)), "2025-02-28");

    // A day does not occur before its First.
    TUserDay day;
    day.Rule = {L, 8, 15};
    day.First = {2026, 1, 1};
    EXPECT_EQ(Texts(OccurrencesInYear(day, 2025)), "");
    EXPECT_EQ(Texts(OccurrencesInYear(day, 2026)), "2026-09-25");
    EXPECT_EQ(Text(*NextOccurrence(day, {2025, 1, 1})), "2026-09-25");
}

TEST(UserDay, RulesAreCheckedAsAUserEntersThem) {
    struct Row {
        TDayRule rule;
        TDayRuleFault fault;
    } rows[] = {
        {{L, 8, 15}, TDayRuleFault::None},
        {{L, 3, 30}, TDayRuleFault::None},
        {{L, 6, 1, true}, TDayRuleFault::None},
        {{L, 9, 1, true}, TDayRuleFault::None},  // 2014 has 閏九月
        {{L, 8, 31}, TDayRuleFault::Day},
        {{L, 8, 0}, TDayRuleFault::Day},
        {{L, 13, 1}, TDayRuleFault::Month},
        {{L, 0, 1}, TDayRuleFault::Month},
        {{L, 12, 1, true}, TDayRuleFault::LeapNeverOccurs},
        {{L, 1, 1, true}, TDayRuleFault::LeapNeverOccurs},
        {{G, 2, 29}, TDayRuleFault::None},
        {{G, 2, 30}, TDayRuleFault::Day},
        {{G, 4, 31}, TDayRuleFault::Day},
        {{G, 12, 31}, TDayRuleFault::None},
        {{G, 6, 1, true}, TDayRuleFault::LeapGregorian},
    };
    for (const Row& r : rows) EXPECT_EQ(CheckDayRule(r.rule), r.fault) << DayRuleKey(r.rule);
    EXPECT_EQ(LeapYearsOf(9), std::vector<int>{2014});
    EXPECT_EQ(LeapYearsOf(6, 2020, 2030), std::vector<int>{2025});
    EXPECT_EQ(DayRuleKey({L, 6, 1, true}), "L6-1");
    EXPECT_EQ(DayRuleKey({L, 8, 15}), "8-15");
    EXPECT_EQ(DayRuleKey({G, 2, 29}), "G2-29");
    EXPECT_TRUE(IsDayText("媽媽生日\t"));
    EXPECT_FALSE(IsDayText("a\nb"));
    EXPECT_TRUE(IsDayText("a\r\nb", true));
    EXPECT_FALSE(IsDayText("\xff"));
    EXPECT_FALSE(IsDayText("\xc2\x85"));  // a C1 control
    EXPECT_FALSE(IsDayText("\x1b[31m", true));
}

}  // namespace
