// The user's days as the views and the reminders ask for them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "days/UserDayCalendar.h"
#include "tests/days/UserDays.h"

namespace {

constexpr TDayCalendar L = TDayCalendar::Lunar, G = TDayCalendar::Gregorian;

TUserDayCalendar Days() {
    return TUserDayCalendar({
        Day("mom", "媽媽生日", {L, 8, 15}, 3, "", {2000, 1, 1}),
        Day("grandpa", "阿公生日", {L, 6, 1, true}, {}, "", {2000, 1, 1}),
        Day("wedding", "結婚紀念日", {G, 10, 6}, 0, "", {2000, 1, 1}),
        Day("late", "從明年起", {G, 1, 2}, 1, "", {2026, 1, 1}),
        Day("far", "遠方", {L, 1, 1}, 400, "", {2000, 1, 1}),
    });
}

TEST(UserDayCalendar, NamesTheDaysThatFallOnADate) {
    const TUserDayCalendar days = Days();
    // 2025-10-06 is 八月十五 and the sixth of October: two days, in the file's order.
    EXPECT_EQ(days.OwnDaysOn({2025, 10, 6}), (std::vector<TOwnDay>{{"mom", "媽媽生日"}, {"wedding", "結婚紀念日"}}));
    EXPECT_EQ(days.OwnDaysOn({2025, 7, 25}), (std::vector<TOwnDay>{{"grandpa", "阿公生日"}}));  // 閏六月初一
    EXPECT_TRUE(days.OwnDaysOn({2025, 6, 25}).empty());  // 六月初一 of a year with 閏六月
    EXPECT_TRUE(days.OwnDaysOn({2025, 1, 2}).empty());   // before its First
    EXPECT_EQ(days.OwnDaysOn({2026, 1, 2}), (std::vector<TOwnDay>{{"late", "從明年起"}}));
    EXPECT_TRUE(TUserDayCalendar().OwnDaysOn({2025, 10, 6}).empty());
}

TEST(UserDayCalendar, NoticesOfADateAreItsDaysAndTheRemindersThatFallOnIt) {
    const TUserDayCalendar days = Days();
    EXPECT_EQ(days.NoticesOn({2025, 10, 3}), (std::vector<TDayNotice>{{0, {2025, 10, 6}, 3}}));
    EXPECT_EQ(days.NoticesOn({2025, 10, 6}), (std::vector<TDayNotice>{{0, {2025, 10, 6}, 0}, {2, {2025, 10, 6}, 0}}));
    EXPECT_EQ(days.NoticesOn({2025, 7, 25}), (std::vector<TDayNotice>{{1, {2025, 7, 25}, 0}}));  // no reminder, on the day
    EXPECT_TRUE(days.NoticesOn({2025, 12, 31}).empty());  // the day before "late"'s first
    EXPECT_EQ(days.NoticesOn({2026, 1, 1}), (std::vector<TDayNotice>{{3, {2026, 1, 2}, 1}}));
    // 400 days before 正月初一 of 2027 (2027-02-06), into the year before last.
    EXPECT_EQ(days.NoticesOn({2026, 1, 2}),
              (std::vector<TDayNotice>{{3, {2026, 1, 2}, 0}, {4, {2027, 2, 6}, 400}}));
}

TEST(UserDayCalendar, UpcomingDaysAndTheOrderOfNextOccurrences) {
    const TUserDayCalendar days = Days();
    EXPECT_EQ(days.Upcoming({2025, 10, 1}, 30),
              (std::vector<TDayNotice>{{0, {2025, 10, 6}, 5}, {2, {2025, 10, 6}, 5}}));
    // Across the new year.
    EXPECT_EQ(days.Upcoming({2025, 12, 20}, 14), (std::vector<TDayNotice>{{3, {2026, 1, 2}, 13}}));
    EXPECT_TRUE(days.Upcoming({2025, 11, 1}, 30).empty());
    const std::vector<TDayNotice> order = days.ByNextOccurrence({2025, 10, 7});
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], (TDayNotice{3, {2026, 1, 2}, 87}));
    EXPECT_EQ(order[1], (TDayNotice{4, {2026, 2, 17}, 133}));
    EXPECT_EQ(order[2].Index, 1u);  // 2026-07-14
    EXPECT_EQ(order[3].Index, 0u);  // 2026-09-25
    EXPECT_EQ(order[4], (TDayNotice{2, {2026, 10, 6}, 364}));
    // Past the lunar table a lunar day has no next date and comes last.
    const std::vector<TDayNotice> late = days.ByNextOccurrence({2100, 12, 1});
    EXPECT_EQ(late.back().DaysAhead, -1);
}

}  // namespace
