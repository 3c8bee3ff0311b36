/*
 * Gets month and weekday names by formatting made-up dates through a std::locale, and keeps one
 * set for the whole process. Load returns either the locale's complete set or the complete English
 * one, never a mix. SetTimeLocale overwrites the kept set in place, so a reference taken from
 * LocaleNames earlier stays valid and then shows the new names.
 */
#include "platform/LocaleNames.h"

#include <ctime>
#include <locale>
#include <sstream>

namespace {

bool IsUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length of the sequence, 0 marking a byte that cannot
        // start one. "三" is E4 B8 89: E4 >> 4 is 14, so n is 3, and the two bytes after it must
        // each begin with the bits 10.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

std::string FormatTm(const std::locale& loc, const std::tm& t, const char* pattern) {
    std::ostringstream out;
    out.imbue(loc);
    const char* end = pattern;
    while (*end) ++end;
    std::use_facet<std::time_put<char>>(loc).put(out, out, ' ', &t, pattern, end);
    return out.str();
}

TLocaleNames Load(const std::string& Name) {
    const TLocaleNames English = EnglishLocaleNames();
    std::locale loc;
    try {
        loc = std::locale(Name.c_str());
    } catch (const std::exception&) {
        return English;
    }
    TLocaleNames names;
    std::tm t{};
    t.tm_year = 2010 - 1900;
    t.tm_mday = 1;
    for (int i = 0; i < 12; ++i) {
        t.tm_mon = i;
        names.LongMonthNames[i] = FormatTm(loc, t, "%B");
    }
    for (int i = 0; i < 7; ++i) {
        // The weekday need not match the rest of the date, since %a and %A read tm_wday alone.
        t.tm_wday = i;
        names.ShortDayNames[i] = FormatTm(loc, t, "%a");
        names.LongDayNames[i] = FormatTm(loc, t, "%A");
    }
    // Any name the locale lacks or gives in another encoding falls back as a whole.
    auto usable = [](const auto& list) {
        for (const auto& s : list)
            if (s.empty() || !IsUtf8(s)) return false;
        return true;
    };
    if (!usable(names.LongMonthNames) || !usable(names.ShortDayNames) || !usable(names.LongDayNames))
        return English;
    return names;
}

TLocaleNames& Current() {
    static TLocaleNames names = Load("");
    return names;
}

}  // namespace

TLocaleNames EnglishLocaleNames() {
    return TLocaleNames{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    };
}

const TLocaleNames& LocaleNames() { return Current(); }

void SetTimeLocale(const std::string& Name) { Current() = Load(Name); }
