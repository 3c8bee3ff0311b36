// The table of the sky: what it spans, that its instants follow each other as
// the Sun and the Moon do, and published times it must meet.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "calendar/CnCalendar.h"
#include "calendar/SkyTable.h"
#include "tests/oracle/SkyInstants.h"

namespace {

TEST(SkyTable, SpansTheTermsAndScansOfItsYearsExactly) {
    const literal::TSkySpan terms = literal::TermSpan(), phases = literal::PhaseSpan();
    std::int64_t s;
    EXPECT_TRUE(cal::TableTermInstant(terms.First, s));
    EXPECT_TRUE(cal::TableTermInstant(terms.End - 1, s));
    EXPECT_FALSE(cal::TableTermInstant(terms.First - 1, s));
    EXPECT_FALSE(cal::TableTermInstant(terms.End, s));
    EXPECT_TRUE(cal::TablePhaseInstant(phases.First, s));
    EXPECT_TRUE(cal::TablePhaseInstant(phases.End - 1, s));
    EXPECT_FALSE(cal::TablePhaseInstant(phases.First - 1, s));
    EXPECT_FALSE(cal::TablePhaseInstant(phases.End, s));
}

// Terms 14.6 to 15.8 days apart, new and full moons alternating 13.8 to 15.7
// days apart: a slip of the table's reading (a knot, a row, a sign bit) breaks it.
TEST(SkyTable, InstantsFollowEachOtherAsTheSkyDoes) {
    const literal::TSkySpan terms = literal::TermSpan(), phases = literal::PhaseSpan();
    std::int64_t previous, next;
    ASSERT_TRUE(cal::TableTermInstant(terms.First, previous));
    for (std::int64_t n = terms.First + 1; n < terms.End; ++n, previous = next) {
        ASSERT_TRUE(cal::TableTermInstant(n, next));
        ASSERT_GT(next - previous, 14.6 * 86400) << "term " << n;
        ASSERT_LT(next - previous, 15.8 * 86400) << "term " << n;
    }
    ASSERT_TRUE(cal::TablePhaseInstant(phases.First, previous));
    for (std::int64_t n = phases.First + 1; n < phases.End; ++n, previous = next) {
        ASSERT_TRUE(cal::TablePhaseInstant(n, next));
        ASSERT_GT(next - previous, 13.8 * 86400) << "phase " << n;
        ASSERT_LT(next - previous, 15.7 * 86400) << "phase " << n;
    }
}

struct Published {
    int year, month, day, hour, minute;
};

std::int64_t LocalSecondsOf(const Published& p) {
    return (std::int64_t{StandardDayNumber(p.year, p.month, p.day)} * 86400 + p.hour * 3600 + p.minute * 60) -
           cal::kChinaUtcOffset;
}

// Published times, UTC+8, to the minute. Terms: the Hong Kong Observatory's
// yearly tables of the 24 solar terms (香港天文台《二十四節氣》) and the
// Purple Mountain Observatory's 中國天文年曆; the near-midnight terms are those
// the almanacs printed on the day the old series missed. New and full moons:
// the Hong Kong Observatory's tables of the moon's phases and NASA's
// (F. Espenak) tables of the phases of the moon and of eclipses, in UTC + 8 h.
TEST(SkyTable, PublishedTermTimesWithinAMinute) {
    struct Row { int index; Published at; const char* name; } rows[] = {
        {17, {2024, 9, 22, 20, 44}, "秋分 2024"},  {11, {2025, 6, 21, 10, 42}, "夏至 2025"},
        {6, {2025, 4, 4, 20, 48}, "清明 2025"},    {23, {2020, 12, 21, 18, 2}, "冬至 2020"},
        {0, {2024, 1, 6, 4, 49}, "小寒 2024"},     {12, {2016, 7, 7, 0, 3}, "小暑 2016"},
        {22, {2020, 12, 7, 0, 9}, "大雪 2020"},    {13, {1981, 7, 23, 6, 40}, "大暑 1981"},
        {5, {2000, 3, 20, 15, 35}, "春分 2000"},   {23, {2000, 12, 21, 21, 37}, "冬至 2000"},
    };
    for (const Row& r : rows) {
        std::int64_t s;
        ASSERT_TRUE(cal::TableTermInstant(cal::TermNumberOf(r.at.year, r.index), s)) << r.name;
        EXPECT_LE(std::llabs(s - LocalSecondsOf(r.at)), 60) << r.name;
    }
}

TEST(SkyTable, PublishedNewAndFullMoonsWithinAMinute) {
    struct Row { std::int64_t phase; Published at; const char* what; } rows[] = {
        {2 * 1547, {2025, 1, 29, 20, 36}, "new moon, 春節 2025"},
        {2 * 1535, {2024, 2, 10, 6, 59}, "new moon, 春節 2024"},
        {2 * 1524, {2023, 3, 22, 1, 23}, "new moon, 閏二月 2023"},
        {2 * 1537, {2024, 4, 9, 2, 21}, "new moon, total solar eclipse of 8 April 2024"},
        {2 * 1555, {2025, 9, 22, 3, 54}, "new moon, partial solar eclipse of 21 September 2025"},
        {2 * 1556, {2025, 10, 21, 20, 25}, "new moon"},
        {2 * 1548 + 1, {2025, 3, 14, 14, 55}, "full moon, total lunar eclipse of 14 March 2025"},
        {2 * 1519 + 1, {2022, 11, 8, 19, 2}, "full moon, total lunar eclipse of 8 November 2022"},
    };
    for (const Row& r : rows) {
        std::int64_t s;
        ASSERT_TRUE(cal::TablePhaseInstant(r.phase, s)) << r.what;
        EXPECT_LE(std::llabs(s - LocalSecondsOf(r.at)), 60) << r.what;
    }
}

}  // namespace
