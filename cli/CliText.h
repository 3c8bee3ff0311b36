// CliText: what the command line tells its user (its messages, its help and
// the labels of its output), in the language chosen for the run.
//
// The command line's own texts are written in English, their source; the
// translations into Traditional and Simplified Chinese live in
// translations/yuelin-cli_zh_TW.ts and yuelin-cli_zh_CN.ts (Qt Linguist's
// files, one context per source file) and become a table of the program at
// build time (cli/CliTranslations.py), which fails on a text that has no
// finished translation. Nothing is read at run time, and no toolkit is linked.
//
// A text is marked where it is written, so that the build finds it:
// Msg("...") where it is said, CLI_TEXT("...") in a table, translated where
// it is shown. Its variable parts are %1..%9, placed as each language orders
// them; a part is a user's word or a number, said as it is, or a text of its
// own.
//
//   Msg("%1 is not a year", {Quoted("x")}).English()                -> "'x' is not a year"
//   Msg("%1 is not a year", {Quoted("x")}).In(TLanguage::Simplified) -> "'x' 不是年份"
//   Translated(TLanguage::Traditional, "the lunar date of a date")  -> "日期的農曆日期"
//   Translated(TLanguage::English, "the lunar date of a date")      -> the text itself
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/Language.h"

// Marks a text of a table for translation; it is translated where shown.
#define CLI_TEXT(Text) Text

class TCliText {
public:
    TCliText() = default;
    // Said as it is in every language: a user's word, a number, a file's path.
    TCliText(std::string Verbatim);  // NOLINT: a part is most often a plain word

    std::string In(TLanguage Language) const;
    std::string English() const { return In(TLanguage::English); }
    bool Empty() const { return source_ == nullptr && verbatim_.empty(); }

private:
    friend TCliText Msg(const char* Source, std::vector<TCliText> Parts);
    const char* source_ = nullptr;  // a marked text, or none for a verbatim one
    std::string verbatim_;
    std::vector<TCliText> parts_;
};

TCliText Msg(const char* Source, std::vector<TCliText> Parts = {});

// A marked text in Language: its translation, or the English source itself.
std::string_view Translated(TLanguage Language, std::string_view Source);

// The generated table: every marked text with its two translations, sorted
// by the source for the look-up.
struct TCliTranslation {
    std::string_view Source, Traditional, Simplified;
};
extern const TCliTranslation CliTranslations[];
extern const std::size_t CliTranslationCount;
