/*
 * Checks the text that FormatDateTime builds from a pattern and a TDateTime: clock fields, am/pm,
 * dates, month and day names, and letters copied through. The fixture sets the time locale to "C"
 * before each of its tests, since the names depend on that shared setting, and sets the empty name
 * afterwards.
 */
#include "platform/FormatDateTime.h"

#include <gtest/gtest.h>

#include "platform/LocaleNames.h"

namespace {

class FormatDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { SetTimeLocale("C"); }
    void TearDown() override { SetTimeLocale(""); }
};

TEST_F(FormatDateTimeTest, ClockPatternSwitchesToTwelveHoursOnlyBeforeAmPm) {
    // The same time is written twice: without am/pm the hour runs 00 to 23, with it 1 to 12, so
    // hour 0 becomes 12 am and 13 becomes 1 pm.
    const char* pattern = "hh:nn:ss (h:nn:ss am/pm)";
    EXPECT_EQ(FormatDateTime(pattern, EncodeTime(0, 0, 5, 0)), "00:00:05 (12:00:05 am)");
    EXPECT_EQ(FormatDateTime(pattern, EncodeTime(12, 0, 0, 0)), "12:00:00 (12:00:00 pm)");
    EXPECT_EQ(FormatDateTime(pattern, EncodeTime(13, 5, 9, 0)), "13:05:09 (1:05:09 pm)");
    EXPECT_EQ(FormatDateTime(pattern, EncodeTime(11, 59, 59, 0)), "11:59:59 (11:59:59 am)");
    EXPECT_EQ(FormatDateTime(pattern, EncodeTime(23, 0, 0, 0)), "23:00:00 (11:00:00 pm)");
}

TEST_F(FormatDateTimeTest, AmPmTakesTheLetterCaseOfThePattern) {
    EXPECT_EQ(FormatDateTime("h AM/PM", EncodeTime(9, 0, 0, 0)), "9 AM");
    EXPECT_EQ(FormatDateTime("h AM/PM", EncodeTime(21, 0, 0, 0)), "9 PM");
    // The chosen half is copied as the pattern spells it, letter by letter.
    EXPECT_EQ(FormatDateTime("h Am/pM", EncodeTime(21, 0, 0, 0)), "9 pM");
}

TEST_F(FormatDateTimeTest, DatePatternsUseTheLocaleNames) {
    const TDateTime d = EncodeDate(2010, 3, 3);
    EXPECT_EQ(FormatDateTime("dd-mmmm-yyyy (dddd)", d), "03-March-2010 (Wednesday)");
    EXPECT_EQ(FormatDateTime("yyyy年mm月", d), "2010年03月");
    EXPECT_EQ(FormatDateTime("yyyy年m月", d), "2010年3月");
    EXPECT_EQ(FormatDateTime("ddd", d), "Wed");
    EXPECT_EQ(FormatDateTime("dd", d), "03");
    EXPECT_EQ(FormatDateTime("yyyy", EncodeDate(7, 1, 1)), "0007");
}

TEST_F(FormatDateTimeTest, LettersOutsideThePatternSetStayAsTheyAre) {
    EXPECT_EQ(FormatDateTime("d D Y yy H x", EncodeDate(2010, 3, 3)), "d D Y yy H x");
}

TEST(LocaleNames, AnUnknownLocaleFallsBackToEnglish) {
    SetTimeLocale("xx_NOWHERE.UTF-8");
    EXPECT_EQ(LocaleNames().LongMonthNames[0], "January");
    EXPECT_EQ(LocaleNames().LongDayNames[0], "Sunday");
    // No fixture here, so the test resets the locale itself.
    SetTimeLocale("");
}

}  // namespace
