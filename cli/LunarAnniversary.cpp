/*
 * Reads days typed by the user into rules of month, day and leap flag. Both parsers work alike:
 * take a leap sign off the front, cut the rest at its first hyphen, and check month before day,
 * throwing ECliInputError with a message that quotes the input. ParseAnniversary also splits off a
 * name, while ParseDayRule is told the calendar and fits its limits to it.
 */
#include "cli/LunarAnniversary.h"

#include "cli/ArgumentText.h"
#include "cli/Utf8.h"

namespace {

constexpr std::string_view kLeapSign = "閏";

// A number in Min..Max; OutOfRange names it in the error, NotASpec the whole word.
int Number(std::string_view Digits, int Min, int Max, const char* OutOfRange, const TCliText& NotASpec) {
    // v is only a probe that separates text that is no number from a number out of range; the
    // value returned comes from ParseNumber.
    long long v;
    if (!ReadNumber(Digits, false, v)) throw ECliInputError(NotASpec);
    return static_cast<int>(ParseNumber(Digits, Min, Max, OutOfRange, ""));
}

// Takes an L or 閏 off the front of Date.
bool TakeLeapSign(std::string_view& Date) {
    // Date is shortened in place, by one sign at most: "L4-10" leaves "4-10", and without a sign
    // it is untouched.
    if (Date.starts_with('L') || Date.starts_with('l')) {
        Date.remove_prefix(1);
        return true;
    }
    if (Date.starts_with(kLeapSign)) {
        Date.remove_prefix(kLeapSign.size());
        return true;
    }
    return false;
}

// Without the sign, find gives npos and the whole text comes back, whereas After gives an empty
// one.
std::string_view Before(std::string_view Text, char Sign) { return Text.substr(0, Text.find(Sign)); }

std::string_view After(std::string_view Text, char Sign) {
    const std::size_t at = Text.find(Sign);
    return at == std::string_view::npos ? std::string_view() : Text.substr(at + 1);
}

}  // namespace

TAnniversary ParseAnniversary(std::string_view Spec) {
    // The first colon splits, so a name may hold more of them: "4-10:a:b" is named "a:b".
    const std::size_t colon = Spec.find(':');
    if (colon == std::string_view::npos)
        throw ECliInputError(Msg("anniversary %1 has no ':' before its name: expected M-D:NAME", {Quoted(Spec)}));
    std::string_view date = Spec.substr(0, colon);
    TAnniversary a;
    a.Name = Spec.substr(colon + 1);
    a.Rule.IsLeap = TakeLeapSign(date);
    const TCliText notASpec = Msg("anniversary %1 is not M-D:NAME (e.g. L4-10:阿公生日)", {Quoted(Spec)});
    a.Rule.Month = Number(Before(date, '-'), 1, 12, CLI_TEXT("anniversary month %1 is outside %2..%3"), notASpec);
    a.Rule.Day = Number(After(date, '-'), 1, 30, CLI_TEXT("anniversary day %1 is outside %2..%3"), notASpec);
    if (a.Name.empty()) throw ECliInputError(Msg("anniversary %1 has no name after its ':'", {Quoted(Spec)}));
    // The message shows the key built from the parsed rule, since quoting Spec would put the
    // broken bytes into it; the rule must therefore be filled by now.
    if (!IsUtf8(a.Name))
        throw ECliInputError(Msg("the name of anniversary %1 is not UTF-8 text", {AnniversaryDateKey(a)}));
    return a;
}

std::string AnniversaryDateKey(const TAnniversary& A) { return DayRuleKey(A.Rule); }

TDayRule ParseDayRule(std::string_view Text, TDayCalendar Calendar) {
    TDayRule rule;
    rule.Calendar = Calendar;
    std::string_view date = Text;
    const bool lunar = Calendar == TDayCalendar::Lunar;
    // For a Gregorian day the sign is not taken off, so "L2-29" leaves "L2" as its month text.
    rule.IsLeap = lunar && TakeLeapSign(date);
    const TCliText notADay = lunar ? Msg("%1 is not a lunar day: expected [L|閏]M-D (e.g. 8-15, L6-1)", {Quoted(Text)})
                                   : Msg("%1 is not a day of the year: expected M-D (e.g. 2-29)", {Quoted(Text)});
    // Without this test "1225" would be read as month 1225 and reported as out of range.
    if (date.find('-') == std::string_view::npos) throw ECliInputError(notADay);
    rule.Month = Number(Before(date, '-'), 1, 12, CLI_TEXT("month %1 is outside %2..%3"), notADay);
    // The month must be read first, because the longest day depends on it.
    rule.Day = Number(After(date, '-'), 1, LongestDayOf(Calendar, rule.Month), CLI_TEXT("day %1 is outside %2..%3"),
                      notADay);
    if (CheckDayRule(rule) == TDayRuleFault::LeapNeverOccurs)
        throw ECliInputError(Msg("no lunar year of %1..%2 has a leap month %3",
                                 {std::to_string(FirstKeptLunarYear), std::to_string(LastKeptLunarYear),
                                  std::to_string(rule.Month)}));
    return rule;
}
