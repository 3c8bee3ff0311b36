// Which locales make the screen readers' texts English.
#include <gtest/gtest.h>

#include "platform/UiLanguage.h"

namespace {

TEST(UiLanguage, EnglishOnlyForLocalesOfTheEnglishLanguage) {
    const struct {
        const char* locale;
        bool english;
    } rows[] = {
        {"en_US.UTF-8", true}, {"en_GB", true},       {"en", true},  {"en.UTF-8", true}, {"en@quot", true},
        {"zh_TW.UTF-8", false}, {"C", false},         {"C.UTF-8", false}, {"POSIX", false},
        {"eo", false},          {"es_ES.UTF-8", false}, {"enm", false},
    };
    for (const auto& r : rows) {
        SetUiLanguage(r.locale);
        EXPECT_EQ(UiLanguage() == TUiLanguage::English, r.english) << r.locale;
        EXPECT_STREQ(UiText("年", "Year"), r.english ? "Year" : "年") << r.locale;
    }
    SetUiLanguage("");
}

}  // namespace
