/*
 * Writes a moment in one pass over the pattern. The moment is split into numbers first; then the
 * code found at each position is replaced by its text, and a character that begins no code is
 * copied. An hour looks ahead in the pattern, since an am/pm further on decides which clock it
 * uses.
 */
#include "platform/FormatDateTime.h"

#include <cctype>

#include "platform/LocaleNames.h"

namespace {

// Near the end of s, substr returns a shorter piece, which then compares unequal; at must not
// exceed s.size().
bool StartsWith(std::string_view s, std::size_t at, std::string_view prefix) {
    return s.substr(at, prefix.size()) == prefix;
}

bool IsAmPmAt(std::string_view s, std::size_t at) {
    if (at + 5 > s.size()) return false;
    for (std::size_t k = 0; k < 5; ++k)
        if (std::tolower(static_cast<unsigned char>(s[at + k])) != "am/pm"[k]) return false;
    return true;
}

// Whether an "am/pm" follows the hour letter at `at` before any other hour letter.
bool TwelveHourClockAt(std::string_view s, std::size_t at) {
    for (std::size_t i = at; i < s.size(); ++i) {
        if (IsAmPmAt(s, i)) return true;
        if (s[i] == 'h') return false;
    }
    return false;
}

void AppendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string FormatDateTime(std::string_view Pattern, TDateTime Moment) {
    int Year, Month, Day, Hour, Minute, Second, MilliSecond;
    // Outside the years 1 to 9999 all three become 0, which is why the month name below is
    // guarded.
    DecodeDate(Moment, Year, Month, Day);
    DecodeTime(Moment, Hour, Minute, Second, MilliSecond);
    const TLocaleNames& names = LocaleNames();
    const int Weekday = DayOfWeek(Moment) - 1;  // 0 = Sunday

    std::string out;
    for (std::size_t i = 0; i < Pattern.size();) {
        const std::string_view p = Pattern;
        // Longer codes are tested before their own prefixes; otherwise "dddd" would print the
        // two-digit day twice.
        if (StartsWith(p, i, "dddd")) {
            out += names.LongDayNames[Weekday];
            i += 4;
        } else if (StartsWith(p, i, "ddd")) {
            out += names.ShortDayNames[Weekday];
            i += 3;
        } else if (StartsWith(p, i, "dd")) {
            AppendTwoDigits(out, Day);
            i += 2;
        } else if (StartsWith(p, i, "mmmm")) {
            if (Month >= 1) out += names.LongMonthNames[Month - 1];
            i += 4;
        } else if (StartsWith(p, i, "mm")) {
            AppendTwoDigits(out, Month);
            i += 2;
        } else if (p[i] == 'm') {
            out += std::to_string(Month);
            i += 1;
        } else if (StartsWith(p, i, "yyyy")) {
            const std::string y = std::to_string(Year);
            // Year 33 is one of two digits, so two zeros go first: "0033".
            out.append(y.size() < 4 ? 4 - y.size() : 0, '0');
            out += y;
            i += 4;
        } else if (StartsWith(p, i, "nn")) {
            AppendTwoDigits(out, Minute);
            i += 2;
        } else if (StartsWith(p, i, "ss")) {
            AppendTwoDigits(out, Second);
            i += 2;
        } else if (p[i] == 'h') {
            const bool twoDigits = StartsWith(p, i, "hh");
            int h = Hour;
            // The search starts after this hour's own letters, as its own h would end it at once.
            if (TwelveHourClockAt(p, i + (twoDigits ? 2 : 1))) {
                // 13 gives 1; 0 and 12 both give 0, which this clock shows as 12.
                h %= 12;
                if (h == 0) h = 12;
            }
            if (twoDigits)
                AppendTwoDigits(out, h);
            else
                out += std::to_string(h);
            i += twoDigits ? 2 : 1;
        } else if (IsAmPmAt(p, i)) {
            // "am" takes the case of the pattern's "am", "pm" that of its "pm".
            const std::size_t from = Hour < 12 ? i : i + 3;
            // With "AM/pm" in the pattern, hour 9 writes "AM" and hour 15 writes "pm".
            for (std::size_t k = 0; k < 2; ++k) {
                const char letter = (Hour < 12 ? "am" : "pm")[k];
                out += std::isupper(static_cast<unsigned char>(p[from + k]))
                           ? static_cast<char>(std::toupper(letter))
                           : letter;
            }
            i += 5;
        } else {
            out += p[i];
            i += 1;
        }
    }
    return out;
}
