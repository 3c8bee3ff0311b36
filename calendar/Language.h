// Language: the three languages the calendar speaks, and which one a user
// gets.
//
// The choice follows gettext's order of the environment: the locale of
// messages is the first of LC_ALL, LC_MESSAGES and LANG that is set (and not
// empty); LANGUAGE, a colon-separated list of preferences, comes before it,
// and its first entry that names one of our languages wins. A name maps as
//   zh_CN, zh_SG, zh_Hans (and zh_Hans_CN, zh-Hans, ...)  -> Simplified
//   zh_TW, zh_HK, zh_MO, zh_Hant (and zh-Hant, ...)       -> Traditional
//   en, en_US, en_GB.UTF-8, en@quot, ...                   -> English
// with a codeset (.UTF-8) and modifier (@...) ignored and letters in any case;
// a script (Hans, Hant) wins over a region. Anything else maps to nothing.
//
// Two rules are gettext's own: LANGUAGE is ignored while the locale of
// messages is C or POSIX (also C.UTF-8, and no locale set at all), since a
// program in the C locale is meant to speak its own language; and a locale
// that maps to nothing gives the untranslated language, Traditional Chinese.
// One is ours: when no entry of LANGUAGE maps, the locale decides (gettext
// would show untranslated text there, but a list of foreign languages tells
// nothing against a Chinese locale).
//
//   LanguageOf({.Lang = "zh_CN.UTF-8"})                        -> Simplified
//   LanguageOf({.Language = "en:zh_CN", .Lang = "zh_TW.UTF-8"}) -> English
//   LanguageOf({.Language = "fr:de", .Lang = "zh_SG.UTF-8"})    -> Simplified
//   LanguageOf({.Language = "en", .Lang = "C.UTF-8"})           -> Traditional (C ignores LANGUAGE)
//   LanguageOf({.LcAll = "fr_FR.UTF-8", .Lang = "en_US.UTF-8"}) -> Traditional (LC_ALL rules, unmapped)
//   LanguageOf({})                                              -> Traditional
//
// A command line names a language by its BCP 47 tag, as --lang takes it:
//   LanguageOfTag("zh-Hans") -> Simplified   LanguageOfTag("EN-gb") -> English
//   LanguageOfTag("zh-TW") -> Traditional    LanguageOfTag("zh") -> nullopt (no script or region)
//   LanguageOfTag("zh_CN") -> nullopt (a locale name, not a tag)
//   TagOf(TLanguage::Simplified) -> "zh-Hans"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TLanguage : std::uint8_t {
    Traditional,  // 繁體中文, the default and the untranslated language
    Simplified,   // 简体中文
    English,
};

// What the environment says; empty for an unset variable.
struct TLanguageEnvironment {
    std::string Language;  // LANGUAGE
    std::string LcAll, LcMessages, Lang;

    static TLanguageEnvironment OfProcess();
};

TLanguage LanguageOf(const TLanguageEnvironment& Environment);

// The language the environment names by the same rule, or nullopt where
// LanguageOf falls back to the untranslated language (the C locale, a locale
// of another language): a program whose own texts are not Chinese keeps them
// there, as gettext does.
//   NamedLanguageOf({.Lang = "zh_TW.UTF-8"}) -> Traditional   NamedLanguageOf({.Lang = "C"}) -> nullopt
std::optional<TLanguage> NamedLanguageOf(const TLanguageEnvironment& Environment);

// One locale name or LANGUAGE entry: "zh_TW.UTF-8" -> Traditional; nullopt
// for a name that maps to none of the three.
std::optional<TLanguage> LanguageOfLocale(std::string_view LocaleName);

// A BCP 47 tag (subtags joined by '-', any case): nullopt for one that is
// malformed or maps to none of the three.
std::optional<TLanguage> LanguageOfTag(std::string_view Tag);

// The tag a document states its language with: "zh-Hant", "zh-Hans", "en".
const char* TagOf(TLanguage Language);
