/*
 * Checks how the command line's words become dates, years, months, hours and lunar dates, and the
 * exact one-line message for each refusal. Accepted input is compared field by field, while
 * refused input goes through ErrorOf, which turns the exception into its text. The messages are
 * compared whole, so a change of wording in the parser has to be made here too. The last test
 * covers the way back, from numbers to date text.
 */
#include "cli/CliArguments.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Only ECliInputError is caught; another exception type leaves this function and fails the test.
// Input that is wrongly accepted yields a text that no row expects, so it shows up as an ordinary
// mismatch.
std::string ErrorOf(const std::function<void()>& Parse) {
    try {
        Parse();
    } catch (const ECliInputError& e) {
        return e.what();
    }
    return "(accepted)";
}

// Leading zeros do not matter in any field, however many there are. 29 February 1500 exists
// because dates before the reform of 1582 follow the Julian rule, in which every fourth year is a
// leap year, centuries included.
TEST(CliArguments, DatesOfTheCalendarAreRead) {
    struct Row {
        const char* text;
        int y, m, d;
    } rows[] = {
        {"2024-02-10", 2024, 2, 10}, {"2024-2-9", 2024, 2, 9},     {"1-01-01", 1, 1, 1},
        {"9999-12-31", 9999, 12, 31}, {"2024-02-29", 2024, 2, 29}, {"1500-02-29", 1500, 2, 29},  // Julian
        {"0800-03-04", 800, 3, 4},   {"2024-002-10", 2024, 2, 10}, {"02024-0002-00010", 2024, 2, 10},
    };
    for (const Row& r : rows) {
        const TCivilDate d = ParseCivilDate(r.text);
        EXPECT_EQ(d.Year, r.y) << r.text;
        EXPECT_EQ(d.Month, r.m) << r.text;
        EXPECT_EQ(d.Day, r.d) << r.text;
    }
}

// A word of the wrong shape is called no date, while digits in the right shape get a message about
// the field that is out of range. Numbers too long for an int belong to the second kind, so they
// must not fail as malformed. The message repeats the digits as typed, as in year 0000 or month
// 00. The days dropped in October 1582 have a message of their own, since the length of the month
// would not explain them.
TEST(CliArguments, BadDatesAreNamedInOneLine) {
    struct Row {
        const char* text;
        const char* error;
    } rows[] = {
        {"hello", "'hello' is not a date: expected YYYY-MM-DD"},
        {"2024-02", "'2024-02' is not a date: expected YYYY-MM-DD"},
        {"2024-02-10-1", "'2024-02-10-1' is not a date: expected YYYY-MM-DD"},
        {"2024/02/10", "'2024/02/10' is not a date: expected YYYY-MM-DD"},
        {" 2024-02-10", "' 2024-02-10' is not a date: expected YYYY-MM-DD"},
        {"2024-+2-10", "'2024-+2-10' is not a date: expected YYYY-MM-DD"},
        {"2024-1e1-10", "'2024-1e1-10' is not a date: expected YYYY-MM-DD"},
        {"2024-02-99999999999999999999", "2024-02-99999999999999999999 does not exist: 2024-02 has 29 days"},
        {"-5-01-01", "'-5-01-01' is not a date: expected YYYY-MM-DD"},
        {"", "'' is not a date: expected YYYY-MM-DD"},
        {"2023-02-29", "2023-02-29 does not exist: 2023-02 has 28 days"},
        {"2024-04-31", "2024-04-31 does not exist: 2024-04 has 30 days"},
        {"2024-01-00", "2024-01-00 does not exist: 2024-01 has 31 days"},
        {"1700-02-29", "1700-02-29 does not exist: 1700-02 has 28 days"},  // Gregorian
        {"1582-10-10", "1582-10-10 never was: the calendar reform went from 1582-10-04 to 1582-10-15"},
        {"0-01-01", "year 0 is outside 1..9999"},
        {"0000-01-01", "year 0000 is outside 1..9999"},
        {"10000-01-01", "year 10000 is outside 1..9999"},
        {"99999999999999999999999-01-01", "year 99999999999999999999999 is outside 1..9999"},
        {"2024-13-01", "month 13 is outside 1..12"},
        {"2024-00-01", "month 00 is outside 1..12"},
    };
    for (const Row& r : rows) EXPECT_EQ(ErrorOf([&] { ParseCivilDate(r.text); }), r.error) << r.text;
}

// A minus sign makes the word no year or hour at all, so -1 gets a different message from 0 or 25.
// Hour 24 is accepted along with 0.
TEST(CliArguments, YearsMonthsAndHoursKeepToTheirRanges) {
    EXPECT_EQ(ParseYear("1"), 1);
    EXPECT_EQ(ParseYear("9999"), 9999);
    EXPECT_EQ(ParseMonth("02"), 2);
    EXPECT_EQ(ParseHour("0"), 0);
    EXPECT_EQ(ParseHour("24"), 24);
    EXPECT_EQ(ErrorOf([] { ParseYear("0"); }), "year 0 is outside 1..9999");
    EXPECT_EQ(ErrorOf([] { ParseYear("-1"); }), "'-1' is not a year");
    EXPECT_EQ(ErrorOf([] { ParseYear("twenty"); }), "'twenty' is not a year");
    EXPECT_EQ(ErrorOf([] { ParseMonth("13"); }), "month 13 is outside 1..12");
    EXPECT_EQ(ErrorOf([] { ParseMonth("0"); }), "month 0 is outside 1..12");
    EXPECT_EQ(ErrorOf([] { ParseHour("25"); }), "hour 25 is outside 0..24");
    EXPECT_EQ(ErrorOf([] { ParseHour("-1"); }), "'-1' is not an hour: expected 0..24");
    EXPECT_EQ(ErrorOf([] { ParseHour("7am"); }), "'7am' is not an hour: expected 0..24");
}

// Unlike ParseYear, this accepts a minus sign, since the lunar years start at -849; -850 is
// therefore out of range, not malformed. A leap month must be the one its year has: 2023 has leap
// month 2, so 3 is refused with a hint, and 2024 has none to offer. The word leap is
// case-sensitive.
TEST(CliArguments, LunarDatesNeedTheTablesYearsAndAnExistingLeapMonth) {
    const TLunarDate leap = ParseLunarDate({"2023", "2", "1", "leap"});
    EXPECT_EQ(leap.Year, 2023);
    EXPECT_EQ(leap.Month, 2);
    EXPECT_EQ(leap.Day, 1);
    EXPECT_TRUE(leap.IsLeap);
    EXPECT_FALSE(ParseLunarDate({"-849", "1", "30"}).IsLeap);
    EXPECT_EQ(ParseLunarDate({"2033", "11", "1", "leap"}).Month, 11);

    struct Row {
        std::vector<std::string> words;
        const char* error;
    } rows[] = {
        {{"2023", "2"}, "expected LUNAR-YEAR MONTH DAY [leap]"},
        {{"2023", "2", "1", "leap", "x"}, "too many arguments: 'x'"},
        {{"2101", "1", "1"}, "lunar year 2101 is outside -849..2100"},
        {{"-850", "1", "1"}, "lunar year -850 is outside -849..2100"},
        {{"2023", "13", "1"}, "lunar month 13 is outside 1..12"},
        {{"2023", "0", "1"}, "lunar month 0 is outside 1..12"},
        {{"2023", "1", "31"}, "lunar day 31 is outside 1..30"},
        {{"2023", "1", "0"}, "lunar day 0 is outside 1..30"},
        {{"year", "1", "1"}, "'year' is not a lunar year"},
        {{"2023", "2", "1", "Leap"}, "expected 'leap' after the day, not 'Leap'"},
        {{"2023", "3", "1", "leap"}, "lunar year 2023 has no leap month 3 (its leap month is 2)"},
        {{"2024", "2", "1", "leap"}, "lunar year 2024 has no leap month 2 (it has no leap month)"},
    };
    for (const Row& r : rows) EXPECT_EQ(ErrorOf([&] { ParseLunarDate(r.words); }), r.error) << r.words[0];
}

// The sign stands in front of four full digits, so year -1 becomes -0001; padding to a width of
// four with the sign included would give -001. ParseCivilDate refuses a leading minus, so such a
// text cannot be read back through it.
TEST(CliArguments, DateTextPadsToFourDigitsAndSignsYearsBeforeOne) {
    EXPECT_EQ(DateText(2024, 2, 9), "2024-02-09");
    EXPECT_EQ(DateText(800, 12, 31), "0800-12-31");
    EXPECT_EQ(DateText(-1, 12, 25), "-0001-12-25");
}

}  // namespace
