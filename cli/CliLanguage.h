// CliLanguage: the language a run of the command line speaks.
//
// The choice is the window's (calendar/Language.h): --lang TAG when given
// (the last one counts; ics also takes --simplified for --lang zh-Hans), else
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG in gettext's order. It sets two
// things:
// - Words, the calendar's words and the labels of the output (NamesOf, the
//   report's labels, the month's title): Traditional Chinese wherever no
//   language of ours is named, the calendar's own language;
// - Messages, the help, the errors and the warnings: the language named, and
//   English, their source, where none is (the C locale, a French one), as a
//   program under gettext keeps its own texts there.
//
//   CliLanguageOf({}, {.Lang = "zh_CN.UTF-8"})       -> {Simplified, Simplified}
//   CliLanguageOf({}, {.Lang = "C.UTF-8"})           -> {Traditional, English}
//   CliLanguageOf({--lang en}, {.Lang = "zh_TW"})    -> {English, English}
//   CliLanguageOf({--lang zh-Hant}, {})              -> {Traditional, Traditional}
//   CliLanguageOf({--lang zh}, ...)                  throws "--lang: 'zh' is not a language ..."
#pragma once

#include "calendar/Language.h"
#include "calendar/Names.h"
#include "cli/Options.h"

struct TCliLanguage {
    TLanguage Words = TLanguage::Traditional;
    TLanguage Messages = TLanguage::English;

    const TNames& Names() const { return NamesOf(Words); }
};

// The language --lang's tag names; throws ECliInputError for a tag that is
// malformed or names none of the three.
TLanguage ParseLanguageTag(std::string_view Tag);

TCliLanguage CliLanguageOf(const TCliOptions& Options, const TLanguageEnvironment& Environment);
