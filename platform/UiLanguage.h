// UiLanguage: the language of the texts the window gives screen readers.
//
// The window's captions are Traditional Chinese. What it tells screen readers
// beyond them (the names of its inputs, buttons and navigation labels) is in
// the same language, or in English when the user's language for messages is
// English: the first of LC_ALL, LC_MESSAGES and LANG that is set, "en" or
// "en_..." (so C and POSIX keep Chinese). Read once.
//
//   UiText("年", "Year")   -> "年" (LANG=zh_TW.UTF-8, LANG=C), "Year" (LANG=en_GB.UTF-8)
#pragma once

#include <string>

enum class TUiLanguage { TraditionalChinese, English };

TUiLanguage UiLanguage();

// The language of a locale name ("en_US.UTF-8" -> English, anything else
// Chinese); "" reads the environment again.
void SetUiLanguage(const std::string& LocaleName);

// The text of the two that belongs to the language.
const char* UiText(const char* Chinese, const char* English);
