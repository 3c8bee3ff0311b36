#include "cli/TextWidth.h"

#include <gtest/gtest.h>

namespace {

TEST(TextWidth, WideCharactersTakeTwoColumnsAndEscapesNone) {
    struct Row {
        const char* text;
        int width;
    } rows[] = {
        {"", 0},
        {"18", 2},
        {"初一", 4},
        {"閏十一月", 8},
        {"2024年2月", 9},
        {"甲辰(龍)年", 10},         // ASCII brackets among ideographs
        {"ＡＢ", 4},                // fullwidth forms
        {"\xe3\x80\x80", 2},        // the ideographic space
        {"e\xcc\x81", 1},           // e with a combining acute accent
        {"\x1b[7m18\x1b[27m", 2},   // reverse video
        {"\x1b[31m日\x1b[39m", 2},  // a colour
        {"\xff\xfe", 2},            // bytes that are no UTF-8: one column each
        {"\xe5\x88", 2},            // a character cut short
        {"𠀀", 2},                  // beyond the basic plane
    };
    for (const Row& r : rows) EXPECT_EQ(DisplayWidth(r.text), r.width) << r.text;
}

TEST(TextWidth, PaddingCountsColumnsNotBytes) {
    EXPECT_EQ(PadCentre("初一", 8), "  初一  ");
    EXPECT_EQ(PadCentre("十一月", 8), " 十一月 ");
    EXPECT_EQ(PadCentre("日", 8), "   日   ");
    EXPECT_EQ(PadCentre("閏十一月", 8), "閏十一月");
    EXPECT_EQ(PadCentre("閏十一月", 6), "閏十一月");  // never cut
    EXPECT_EQ(PadLeft("1", 3), "  1");
    EXPECT_EQ(PadRight("立春", 6), "立春  ");
    EXPECT_EQ(PadLeft("\x1b[31m9\x1b[39m", 2), " \x1b[31m9\x1b[39m");
}

TEST(TextWidth, TrimRightDropsOnlyTrailingBlanks) {
    EXPECT_EQ(TrimRight("  a b  "), "  a b");
    EXPECT_EQ(TrimRight("   "), "");
    EXPECT_EQ(TrimRight("\x1b[7m  \x1b[27m  "), "\x1b[7m  \x1b[27m");
}

}  // namespace
