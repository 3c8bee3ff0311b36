/*
 * Checks the rules and texts of user days and derives a rule's key. CheckDayRule builds on
 * LongestDayOf and LeapYearsOf, while IsDayText decodes UTF-8 by itself; nothing is kept between
 * calls.
 */
#include "days/UserDay.h"

#include "calendar/CnCalendar.h"
#include "calendar/LunarDate.h"

namespace {

constexpr int kGregorianLongest[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int LongestDayOf(TDayCalendar Calendar, int Month) {
    if (Month < 1 || Month > 12) return 0;
    return Calendar == TDayCalendar::Lunar ? 30 : kGregorianLongest[Month - 1];
}

// The month comes first, since LongestDayOf gives 0 outside 1..12 and every day would then look
// wrong: lunar 13-40 is a Month fault. The scan for leap years runs only when all else holds.
TDayRuleFault CheckDayRule(const TDayRule& Rule) {
    if (Rule.Month < 1 || Rule.Month > 12) return TDayRuleFault::Month;
    if (Rule.Day < 1 || Rule.Day > LongestDayOf(Rule.Calendar, Rule.Month)) return TDayRuleFault::Day;
    if (Rule.IsLeap && Rule.Calendar == TDayCalendar::Gregorian) return TDayRuleFault::LeapGregorian;
    if (Rule.IsLeap && LeapYearsOf(Rule.Month).empty()) return TDayRuleFault::LeapNeverOccurs;
    return TDayRuleFault::None;
}

std::vector<int> LeapYearsOf(int Month, int First, int Last) {
    std::vector<int> years;
    for (int year = First < FirstLunarYear ? FirstLunarYear : First; year <= Last && year <= LastLunarYear; ++year)
        if (LeapMonthOrZero(year) == Month) years.push_back(year);
    return years;
}

std::string DayRuleKey(const TDayRule& Rule) {
    // A leap flag on a Gregorian rule does not show in the key.
    std::string key = Rule.Calendar == TDayCalendar::Gregorian ? "G" : Rule.IsLeap ? "L" : "";
    key += std::to_string(Rule.Month);
    key += '-';
    key += std::to_string(Rule.Day);
    return key;
}

bool IsDayText(std::string_view Text, bool Lines) {
    for (std::size_t i = 0; i < Text.size();) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && !(Lines && (c == '\n' || c == '\r'))) || c == 0x7F) return false;
            ++i;
            continue;
        }
        int length;
        unsigned least;
        unsigned code;
        // The lead byte gives the length, and least is the smallest code that needs it. C3 A9
        // starts with code 3 and ends as 3 * 64 + 41 = 233, "é".
        if ((c & 0xE0) == 0xC0) {
            length = 2, least = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, least = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, least = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        // Keeps the loop below from reading past the end when the last character is cut short.
        if (i + static_cast<std::size_t>(length) > Text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(Text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms (C0 80 gives 0, below 0x80), codes beyond Unicode and surrogates.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code >= 0x80 && code < 0xA0) return false;  // C1 controls
        i += static_cast<std::size_t>(length);
    }
    return true;
}
