/*
 * Pins down Format, which fills placeholders from a list of typed arguments, and the conversions
 * between integers and decimal text. Bad input is reported in different ways: Format and StrToInt
 * throw EConvertError, TryStrToInt returns false, and StrToIntDef returns the caller's default.
 */
#include "platform/TextFormat.h"

#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace {

TEST(Format, FillsPlaceholdersInOrder) {
    EXPECT_EQ(Format("%d 年閏 %d 月 %s", {2023, 2, "初一"}), "2023 年閏 2 月 初一");
    EXPECT_EQ(Format("%s：%2d月-%2d日", {"小寒", 1, 12}), "小寒： 1月-12日");
    // The width is a minimum, filled with spaces on the left: 123 is kept whole, 0 gains one
    // space.
    EXPECT_EQ(Format("%2d|%2d|%2d", {-5, 123, 0}), "-5|123| 0");
    EXPECT_EQ(Format("100%%", {}), "100%");
}

TEST(Format, MismatchedPlaceholdersThrow) {
    EXPECT_THROW(Format("%d", {}), EConvertError);
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format("%s", {3}), EConvertError);
    EXPECT_THROW(Format("50%", {}), EConvertError);
}

TEST(Numbers, DecimalTextOnly) {
    struct Row { const char* text; bool ok; int value; } rows[] = {
        {"0", true, 0},           {"2010", true, 2010},         {"-12", true, -12},
        {"+7", true, 7},          {"0007", true, 7},            {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"99999999999999999999", false, 0},
        {"", false, 0},           {"-", false, 0},              {" 1", false, 0},
        {"1 ", false, 0},         {"1a", false, 0},             {"0x10", false, 0},
        {"$10", false, 0},        {"١٢", false, 0},
    };
    for (const Row& r : rows) {
        // No row expects -99, so finding it after a failed call shows that the output argument was
        // left alone.
        int v = -99;
        EXPECT_EQ(TryStrToInt(r.text, v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
            EXPECT_EQ(StrToInt(r.text), r.value);
        } else {
            EXPECT_EQ(v, -99) << r.text;
            EXPECT_THROW(StrToInt(r.text), EConvertError) << r.text;
            EXPECT_EQ(StrToIntDef(r.text, 15), 15) << r.text;
        }
    }
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

}  // namespace
