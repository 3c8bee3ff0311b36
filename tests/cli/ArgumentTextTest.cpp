// A user's word in an error line: escaped, cut, and never a second line.
#include "cli/ArgumentText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Times(int N, const std::string& Text) {
    std::string s;
    for (int i = 0; i < N; ++i) s += Text;
    return s;
}

TEST(ArgumentText, ControlsBackslashesAndBadBytesAreEscapedLongWordsCut) {
    struct Row {
        std::string text;
        std::string shown;
    } rows[] = {
        {"2024-02-30", "2024-02-30"},
        {"中秋節", "中秋節"},
        {"a\nb", "a\\nb"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\xc2\x9b" "31m", "\\u009b31m"},                  // C1 CSI
        {"line\xe2\x80\xa8next", "line\\u2028next"},        // U+2028 LINE SEPARATOR
        {"\xff\xfe", "\\xff\\xfe"},                          // no UTF-8
        {"\xe4\xb8", "\\xe4\\xb8"},                          // a character cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                          // overlong "/"
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                 // a surrogate
        // 80 characters stay whole; more keep 79 and a mark.
        {Times(80, "x"), Times(80, "x")},
        {Times(81, "x"), Times(79, "x") + "…"},
        {Times(80, "節"), Times(80, "節")},
        {Times(200, "節"), Times(79, "節") + "…"},
        {Times(40, "\n"), Times(40, "\\n")},
        {Times(41, "\n"), Times(39, "\\n") + "…"},          // never half an escape
        {Times(78, "x") + "\x1b", Times(78, "x") + "…"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Shown(r.text), r.shown) << r.shown;
        EXPECT_EQ(Quoted(r.text), "'" + r.shown + "'");
    }
}

// A path keeps its length, escaped the same way.
TEST(ArgumentText, EscapedKeepsTheWholeText) {
    const std::string folder = "/home/" + Times(100, "節") + "/a\\b\n";
    EXPECT_EQ(Escaped(folder + "2025.json"), "/home/" + Times(100, "節") + "/a\\\\b\\n2025.json");
    EXPECT_EQ(Escaped("\x1b\xff"), "\\x1b\\xff");
}

}  // namespace
