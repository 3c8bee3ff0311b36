// The library's fast forms give bit for bit what the straightforward forms
// give, and its table of the sky what the theory gives: on samples of the
// years (the theory takes milliseconds an instant); `make verify` compares
// every day and every instant.
#include <gtest/gtest.h>

#include <utility>

#include "calendar/CnCalendar.h"
#include "tests/oracle/Comparison.h"

namespace {

void ExpectAgreement(const TComparison& c) {
    EXPECT_GT(c.Compared, 0);
    EXPECT_EQ(c.Mismatches, 0) << ::testing::PrintToString(c.First);
}

// Every day of years across 1901..2100: the first and last, those of the
// fixed corrections, terms and new moons near midnight, and a run of recent ones.
TEST(FastFormsAgree, OnEveryDayOfASampleOf1901To2100) {
    for (auto [first, last] : {std::pair{1901, 1902}, {1914, 1924}, {1978, 1980}, {2015, 2035}, {2056, 2058},
                               {2083, 2086}, {2097, 2100}})
        ExpectAgreement(CompareDays(first, last, 1));
}

// Every tenth day of years before 1901: the ends of the table, the years around
// year 1, the years whose calendar renumbered its months, the reform and 1645.
TEST(FastFormsAgree, OnEveryTenthDayOfASampleBefore1901) {
    for (auto [first, last] : {std::pair{-850, -845}, {-723, -720}, {-257, -254}, {-2, 2}, {7, 10}, {236, 242},
                               {1199, 1201}, {1581, 1583}, {1644, 1646}, {1898, 1900}})
        ExpectAgreement(CompareDays(first, last, 10));
}

TEST(FastFormsAgree, OnEverySixtiethDayOutsideTheLunarTable) {
    ExpectAgreement(CompareDays(-3000, -850, 60));
    ExpectAgreement(CompareDays(2101, 9999, 60));
}

TEST(FastFormsAgree, OnTheNewYearAndTermsOfASampleOfLunarYears) {
    for (auto [first, last] : {std::pair{-860, -845}, {-2, 3}, {1580, 1584}, {1898, 1903}, {2023, 2026}, {2095, 2110}})
        ExpectAgreement(CompareYears(first, last));
}

TEST(FastFormsAgree, TheTableOfTheSkyHoldsTheTheorysInstants) {
    ExpectAgreement(CompareSkyTable(2020, 2030));
    ExpectAgreement(CompareSkyTableSample(61));  // a prime stride: every column comes round
}

TEST(FastFormsAgree, OnEveryDayNumberUpToTheReformAndAroundIt) {
    ExpectAgreement(CompareDayNumbers(-5, 577735 + 400));
    ExpectAgreement(CompareDayNumbers(StandardDayNumber(9999, 1, 1), StandardDayNumber(9999, 12, 31) + 800));
}

}  // namespace
