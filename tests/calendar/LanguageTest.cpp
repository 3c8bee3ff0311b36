// Which language a user gets from the environment, and from --lang's tag.
#include "calendar/Language.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using enum TLanguage;

TEST(Language, ChosenFromTheEnvironmentInGettextsOrder) {
    const struct {
        TLanguageEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        TLanguage language;
    } rows[] = {
        {{"", "", "", "zh_CN.UTF-8"}, Simplified},
        {{"", "", "", "zh_SG.UTF-8"}, Simplified},
        {{"", "", "", "zh_TW.UTF-8"}, Traditional},
        {{"", "", "", "zh_HK.Big5-HKSCS"}, Traditional},
        {{"", "", "", "zh_MO.UTF-8"}, Traditional},
        {{"", "", "", "en_US.UTF-8"}, English},
        {{"", "", "", "en_GB"}, English},
        {{"", "", "", "en"}, English},
        {{"", "", "", "en_US.UTF-8@euro"}, English},
        {{"", "", "", "fr_FR.UTF-8"}, Traditional},  // no language of ours
        {{"", "", "", "zh"}, Traditional},           // neither script nor region
        {{"", "", "", "C"}, Traditional},
        {{"", "", "", "POSIX"}, Traditional},
        {{}, Traditional},
        // Scripts, in either separator, win over a region.
        {{"", "", "", "zh_Hans"}, Simplified},
        {{"", "", "", "zh-Hans"}, Simplified},
        {{"", "", "", "zh_Hant_TW.UTF-8"}, Traditional},
        {{"", "", "", "zh-Hant-CN"}, Traditional},
        {{"", "", "", "zh_hans"}, Simplified},  // any case
        // The first of LC_ALL, LC_MESSAGES and LANG that is set is the locale,
        // even when it maps to nothing.
        {{"", "zh_CN.UTF-8", "en_US.UTF-8", "zh_TW.UTF-8"}, Simplified},
        {{"", "", "en_US.UTF-8", "zh_TW.UTF-8"}, English},
        {{"", "fr_FR.UTF-8", "", "en_US.UTF-8"}, Traditional},
        {{"", "", "C", "zh_CN.UTF-8"}, Traditional},
        // LANGUAGE comes first, its first entry that maps wins ...
        {{"en:zh_CN", "", "", "zh_TW.UTF-8"}, English},
        {{"fr:zh_CN:en", "", "", "en_US.UTF-8"}, Simplified},
        {{"zh_TW", "zh_CN.UTF-8", "", ""}, Traditional},
        {{":en", "", "", "zh_CN.UTF-8"}, English},  // an empty entry is skipped
        // ... and when none does, the locale decides.
        {{"fr:de", "", "", "zh_SG.UTF-8"}, Simplified},
        {{"zh", "", "", "en_GB.UTF-8"}, English},
        // The C locale ignores LANGUAGE, whichever name it has, and so does no locale at all.
        {{"en", "", "", "C"}, Traditional},
        {{"en", "", "", "C.UTF-8"}, Traditional},
        {{"zh_CN", "POSIX", "", "en_US.UTF-8"}, Traditional},
        {{"en", "", "", ""}, Traditional},
    };
    for (const auto& r : rows) {
        const TLanguageEnvironment& e = r.environment;
        EXPECT_EQ(LanguageOf(e), r.language)
            << "LANGUAGE=" << e.Language << " LC_ALL=" << e.LcAll << " LC_MESSAGES=" << e.LcMessages << " LANG=" << e.Lang;
    }
}

// Whether the environment names a language at all, or LanguageOf falls back
// to the untranslated one.
TEST(Language, NamedOnlyWhereALanguageOfOursIsNamed) {
    const struct {
        TLanguageEnvironment environment;
        std::optional<TLanguage> language;
    } rows[] = {
        {{"", "", "", "zh_TW.UTF-8"}, Traditional},  // named, though it is also the fallback
        {{"", "", "", "zh_CN.UTF-8"}, Simplified},
        {{"en:zh_CN", "", "", "zh_TW.UTF-8"}, English},
        {{"fr:de", "", "", "zh_HK.UTF-8"}, Traditional},
        {{}, std::nullopt},
        {{"", "", "", "C.UTF-8"}, std::nullopt},
        {{"zh_TW", "", "", "POSIX"}, std::nullopt},
        {{"", "", "", "fr_FR.UTF-8"}, std::nullopt},
        {{"fr", "", "", "de_DE.UTF-8"}, std::nullopt},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(NamedLanguageOf(r.environment), r.language) << r.environment.Lang;
        EXPECT_EQ(LanguageOf(r.environment), r.language.value_or(Traditional)) << r.environment.Lang;
    }
}

TEST(Language, TagsAsTheCommandLineTakesThem) {
    const struct {
        const char* tag;
        std::optional<TLanguage> language;
    } rows[] = {
        {"zh-Hant", Traditional}, {"zh-Hans", Simplified}, {"en", English},
        {"ZH-hans", Simplified},  {"en-GB", English},      {"en-US-x-twain", English},
        {"zh-TW", Traditional},   {"zh-HK", Traditional},  {"zh-CN", Simplified},
        {"zh-Hans-SG", Simplified},
        {"zh", std::nullopt},     // no script or region says which
        {"fr", std::nullopt},     {"", std::nullopt},      {"-", std::nullopt},
        {"en-", std::nullopt},    {"zh_CN", std::nullopt}, {"zh-Hans.UTF-8", std::nullopt},
        {"english", std::nullopt}, {"zh-Hans-toolongsubtag", std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(LanguageOfTag(r.tag), r.language) << r.tag;
    // A document states the language by the tag that reads back as it.
    for (TLanguage language : {Traditional, Simplified, English}) EXPECT_EQ(LanguageOfTag(TagOf(language)), language);
}

}  // namespace
