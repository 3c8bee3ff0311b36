// The new and full moons of a year and of a day.
#include <gtest/gtest.h>

#include <climits>

#include "calendar/CnCalendar.h"

static std::ostream& operator<<(std::ostream& os, const TMoonPhaseTime& t) {
    return os << (t.Phase == TMoonPhase::NewMoon ? "new " : "full ") << t.Date.Year << '-' << t.Date.Month << '-'
              << t.Date.Day << ' ' << t.Hour << ':' << t.Minute << ':' << t.Second;
}

namespace {

// 2025's: new moon of 29 January 20:36 (春節), full moon of 14 March 14:55 (a
// total lunar eclipse), as published to the minute.
TEST(MoonPhasesOf, TheYearsNewAndFullMoonsInOrder) {
    const std::vector<TMoonPhaseTime> phases = MoonPhasesOf(2025);
    int newMoons = 0;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        const TMoonPhaseTime& p = phases[i];
        EXPECT_EQ(p.Date.Year, 2025) << p;
        EXPECT_TRUE(p.Hour >= 0 && p.Hour <= 23 && p.Minute >= 0 && p.Minute <= 59 && p.Second >= 0 && p.Second <= 59)
            << p;
        if (i > 0) {
            EXPECT_NE(p.Phase, phases[i - 1].Phase) << p;  // they alternate
            EXPECT_LT(phases[i - 1].Date, p.Date) << p;
        }
        newMoons += p.Phase == TMoonPhase::NewMoon;
    }
    EXPECT_TRUE(newMoons == 12 || newMoons == 13);
    ASSERT_GE(phases.size(), 24u);
    // 2025 opens with the full moon of 14 January and the new moon of 29 January.
    EXPECT_EQ(phases[0].Phase, TMoonPhase::FullMoon);
    EXPECT_EQ(phases[1].Phase, TMoonPhase::NewMoon);
    EXPECT_EQ(phases[1].Date, (TCivilDate{2025, 1, 29}));
    EXPECT_EQ(phases[1].Hour * 60 + phases[1].Minute + (phases[1].Second >= 30), 20 * 60 + 36);
}

// Every new moon of a year is the first day of a lunar month, and each full
// moon falls on the 14th to 17th day of its month.
TEST(MoonPhasesOf, NewMoonsOpenTheLunarMonths) {
    for (int year : {1901, 1985, 2024, 2057, 2100}) {
        for (const TMoonPhaseTime& p : MoonPhasesOf(year)) {
            const std::optional<TLunarDate> l = LunarDateOf(p.Date);
            ASSERT_TRUE(l) << p;
            // 2057-09: the new moon 36 s after midnight, the month opening on its day.
            if (p.Phase == TMoonPhase::NewMoon) EXPECT_EQ(l->Day, 1) << p;
            else EXPECT_TRUE(l->Day >= 14 && l->Day <= 17) << p;
        }
    }
}

TEST(MoonPhasesOf, OtherOffsetsFromUtcMoveTheClock) {
    const std::vector<TMoonPhaseTime> china = MoonPhasesOf(2025), korea = MoonPhasesOf(2025, 9 * 3600),
                                      vietnam = MoonPhasesOf(2025, 7 * 3600);
    ASSERT_EQ(china[1].Date, (TCivilDate{2025, 1, 29}));
    // The same instants an hour later and earlier on the clock.
    EXPECT_EQ(korea[1].Hour, china[1].Hour + 1);
    EXPECT_EQ(vietnam[1].Hour, china[1].Hour - 1);
    EXPECT_EQ(korea[1].Minute * 60 + korea[1].Second, china[1].Minute * 60 + china[1].Second);
}

TEST(MoonPhasesOf, NoneOutsideTheLunarTable) {
    for (int y : {-850, 2101, INT_MIN, INT_MAX}) EXPECT_TRUE(MoonPhasesOf(y).empty()) << y;
    EXPECT_FALSE(MoonPhasesOf(-849).empty());
    EXPECT_FALSE(MoonPhasesOf(1).empty());
    EXPECT_FALSE(MoonPhasesOf(2100).empty());
}

TEST(MoonPhaseOfDay, ThePhaseOfItsDayOnly) {
    for (int year : {-500, 1582, 2025}) {
        for (const TMoonPhaseTime& p : MoonPhasesOf(year)) {
            const std::optional<TMoonPhaseTime> day = MoonPhaseOfDay(p.Date);
            ASSERT_TRUE(day) << p;
            EXPECT_EQ(*day, p);
            const TCivilDate next = NextDay(p.Date);
            if (next.Year == year) {
                EXPECT_FALSE(MoonPhaseOfDay(next)) << next.Month << '-' << next.Day;
            }
        }
    }
    EXPECT_FALSE(MoonPhaseOfDay({1582, 10, 10}));  // a day that never was
    EXPECT_FALSE(MoonPhaseOfDay({2101, 1, 1}));
    EXPECT_FALSE(MoonPhaseOfDay({2025, 2, 30}));
}

}  // namespace
