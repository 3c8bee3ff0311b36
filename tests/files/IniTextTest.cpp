// One value of an INI file read, and changed with every other byte kept.
#include <gtest/gtest.h>

#include "files/IniText.h"

namespace {

TEST(IniText, AValueIsReadFromItsSectionOnly) {
    // The other section and the commented line are decoys for the same key. Blanks around key and
    // value are dropped, so "  mode =  ganzhi " reads as "ganzhi".
    const std::string text = "; note\n[tray]\nmode=other\n[calendar]\n# mode=commented\n  mode =  ganzhi \nx\n";
    EXPECT_EQ(IniValue(text, "calendar", "mode"), "ganzhi");
    EXPECT_EQ(IniValue(text, "tray", "mode"), "other");
    EXPECT_EQ(IniValue(text, "calendar", "x"), std::nullopt) << "a line without '=' means nothing";
    EXPECT_EQ(IniValue("mode=top\n", "calendar", "mode"), std::nullopt) << "outside every section";
    EXPECT_EQ(IniValue("[calendar]\r\nmode=lunar\r\n", "calendar", "mode"), "lunar");
}

TEST(IniText, AChangeRewritesOnlyItsLine) {
    // A rewritten line loses its blanks but keeps its CR LF. A missing key goes after the
    // section's last non-blank line, before the gap to the next section. A missing section is
    // appended after a blank line, and a last line without a newline gets one first.
    const struct {
        const char* text;
        const char* result;
    } rows[] = {
        {"", "[calendar]\nmode=ganzhi\n"},
        {"[calendar]\nmode=lunar\n", "[calendar]\nmode=ganzhi\n"},
        {"; mine\r\n[calendar]\r\n mode = lunar \r\n# kept\r\n", "; mine\r\n[calendar]\r\nmode=ganzhi\r\n# kept\r\n"},
        {"[calendar]\nother=1\n\n[tray]\nx=2\n", "[calendar]\nother=1\nmode=ganzhi\n\n[tray]\nx=2\n"},
        {"[calendar]\nother=1", "[calendar]\nother=1\nmode=ganzhi\n"},
        {"[tray]\nx=2", "[tray]\nx=2\n\n[calendar]\nmode=ganzhi\n"},
        {"mode=top\n[tray]\nmode=2\n", "mode=top\n[tray]\nmode=2\n\n[calendar]\nmode=ganzhi\n"},
    };
    for (const auto& r : rows) EXPECT_EQ(WithIniValue(r.text, "calendar", "mode", "ganzhi"), r.result) << r.text;
}

}  // namespace
