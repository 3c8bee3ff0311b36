// LocaleNames: the month and weekday names of the user's locale (LC_TIME).
//
// Read once from the locale the environment names (LC_ALL, LC_TIME, LANG);
// a locale that cannot be loaded, gives no name or gives names that are not
// UTF-8 falls back to English.
//
//   LongMonthNames[2]   -> "March" (English), "三月" (zh_TW.UTF-8)
//   LongDayNames[3]     -> "Wednesday"        (index 0 = Sunday)
#pragma once

#include <array>
#include <string>

struct TLocaleNames {
    std::array<std::string, 12> LongMonthNames;  // January .. December
    std::array<std::string, 7> ShortDayNames;    // Sunday .. Saturday
    std::array<std::string, 7> LongDayNames;
};

const TLocaleNames& LocaleNames();

// Loads the names of a named locale ("" = the user's, "C" = English); unknown
// locales fall back to English.
void SetTimeLocale(const std::string& Name);

TLocaleNames EnglishLocaleNames();
