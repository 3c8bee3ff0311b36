// The library's fast forms give bit for bit what the straightforward forms give.
#include <gtest/gtest.h>

#include "calendar/CnCalendar.h"
#include "tests/oracle/Comparison.h"

namespace {

void ExpectAgreement(const TComparison& c) {
    EXPECT_GT(c.Compared, 0);
    EXPECT_EQ(c.Mismatches, 0) << ::testing::PrintToString(c.First);
}

TEST(FastFormsAgree, OnEveryDayOf1901To2100) { ExpectAgreement(CompareDays(1901, 2100, 1)); }

TEST(FastFormsAgree, OnEveryTenthDayFromMinus849To1900) { ExpectAgreement(CompareDays(-849, 1900, 10)); }

TEST(FastFormsAgree, OnEverySixtiethDayOutsideTheLunarTable) {
    ExpectAgreement(CompareDays(-3000, -850, 60));
    ExpectAgreement(CompareDays(2101, 9999, 60));
}

TEST(FastFormsAgree, OnTheNewYearAndTermsOfEveryLunarYear) { ExpectAgreement(CompareYears(-860, 2110)); }

TEST(FastFormsAgree, OnEveryDayNumberUpToTheReformAndAroundIt) {
    ExpectAgreement(CompareDayNumbers(-5, 577735 + 400));
    ExpectAgreement(CompareDayNumbers(StandardDayNumber(9999, 1, 1), StandardDayNumber(9999, 12, 31) + 800));
}

// From 241 on LunarDateOf looks for the lunar new year only for dates before
// April: there the search finds a day before April of the same year, or none.
TEST(FastFormsAgree, EveryLunarNewYearFrom241FallsBeforeApril) {
    for (int y = 241; y <= 2100; ++y) {
        int ny = 0, nm = 0, nd = 0;
        if (!DateOfLunarDate(y, 1, 1, false, ny, nm, nd)) continue;
        ASSERT_EQ(ny, y);
        ASSERT_LE(nm, 3) << y;
    }
    int ny, nm, nd;
    ASSERT_TRUE(DateOfLunarDate(240, 1, 1, false, ny, nm, nd));
    EXPECT_EQ(ny * 10000 + nm * 100 + nd, 2401231);  // why the shortcut starts at 241
}

}  // namespace
