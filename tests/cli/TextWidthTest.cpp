#include "cli/TextWidth.h"

#include <gtest/gtest.h>

#include "Subprocess.h"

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

// A help entry wraps English at its blanks and Chinese between its
// characters, never past the width, and never starts a line with closing
// punctuation.
TEST(TextWidth, ListEntryWrapsBetweenWordsAndBetweenWideCharacters) {
    EXPECT_EQ(ListEntry("--json", "one JSON document", 26, 80), "  --json                  one JSON document\n");
    EXPECT_EQ(ListEntry("--x", "aaa bbb ccc", 8, 15), "  --x   aaa bbb\n        ccc\n");
    // Six columns of text a line: three characters, the comma staying with the one before it.
    EXPECT_EQ(ListEntry("--x", "甲乙丙丁戊，己庚", 8, 14), "  --x   甲乙丙\n        丁戊，\n        己庚\n");
    // Narrow and wide text side by side keep their blank, or its absence.
    EXPECT_EQ(ListEntry("--x", "用 --json 輸出", 8, 80), "  --x   用 --json 輸出\n");
    EXPECT_EQ(ListEntry("--x", "輸出JSON文件", 8, 80), "  --x   輸出JSON文件\n");
    for (const std::string& line : SplitLines(ListEntry("--lang TAG", std::string(40, 'x') + "使用的語言：zh-Hant（繁體中文）、zh-Hans（簡體中文）或 en（英文），取代環境所指的語言", 26, 80)))
        EXPECT_LE(DisplayWidth(line), 80) << line;
}

}  // namespace
