// UiLanguage: the language the window speaks, through Qt's translation system.
//
// One of the calendar's three languages (calendar/Language.h). TApplication
// chooses it from the environment, in gettext's order (LanguageOf), when it
// starts; the window's --lang option names it instead. Choosing a language
// - installs the translator of the window's texts: the yuelin_<code>.qm
//   compiled from translations/*.ts, read from share/yuelin/translations
//   beside the program when it is installed and from the copy embedded in
//   the program otherwise (Traditional Chinese needs none: its texts are the
//   source of every translation);
// - makes the language's QLocale the default one, so that dates and numbers
//   come out in it: zh_TW, zh_CN, and world English ("Monday, 6 October 2025");
// - makes NamesOf(language) the window's calendar words (UiNames);
// - gives Chinese text the glyph forms of its script (InstallFontSubstitutions).
// Widgets read the language when they are made: choose it first.
//
//   SetUiLanguage(TLanguage::English);
//   QCoreApplication::translate("TQueryPage", "今天(&T)")   -> "&Today"
//   UiLocale().toString(QDate(2025, 10, 6), "dddd, d MMMM yyyy") -> "Monday, 6 October 2025"
//   UiNames().Festival(TFestival::ZhongQiu)                 -> "Mid-Autumn Festival"
#pragma once

#include <QLocale>
#include <QString>

#include "calendar/Language.h"
#include "calendar/Names.h"

TLanguage UiLanguage();
// Needs the application object, which holds the translator.
void SetUiLanguage(TLanguage Language);

QLocale UiLocale();
const TNames& UiNames();

// The locale whose dates and numbers a language writes.
QLocale LocaleOf(TLanguage Language);

// The name of the compiled translation of a language ("yuelin_en"); empty for
// Traditional Chinese, which has none.
QString TranslationName(TLanguage Language);
