#include "cli/LunarAnniversary.h"

#include "calendar/CnCalendar.h"
#include "cli/ArgumentText.h"
#include "calendar/LunarDate.h"
#include "cli/Utf8.h"

namespace {

constexpr std::string_view kLeapSign = "閏";

// A number in Min..Max; OutOfRange names it in the error.
int Number(std::string_view Digits, int Min, int Max, const char* OutOfRange, std::string_view Spec) {
    long long v;
    if (!ReadNumber(Digits, false, v))
        throw ECliInputError(Msg("anniversary %1 is not M-D:NAME (e.g. L4-10:阿公生日)", {Quoted(Spec)}));
    return static_cast<int>(ParseNumber(Digits, Min, Max, OutOfRange, ""));
}

}  // namespace

TAnniversary ParseAnniversary(std::string_view Spec) {
    const std::size_t colon = Spec.find(':');
    if (colon == std::string_view::npos)
        throw ECliInputError(Msg("anniversary %1 has no ':' before its name: expected M-D:NAME", {Quoted(Spec)}));
    std::string_view date = Spec.substr(0, colon);
    TAnniversary a;
    a.Name = Spec.substr(colon + 1);
    if (date.starts_with('L') || date.starts_with('l')) {
        a.IsLeap = true;
        date.remove_prefix(1);
    } else if (date.starts_with(kLeapSign)) {
        a.IsLeap = true;
        date.remove_prefix(kLeapSign.size());
    }
    const std::size_t dash = date.find('-');
    a.Month = Number(date.substr(0, dash), 1, 12, CLI_TEXT("anniversary month %1 is outside %2..%3"), Spec);
    a.Day = Number(dash == std::string_view::npos ? std::string_view() : date.substr(dash + 1), 1, 30,
                   CLI_TEXT("anniversary day %1 is outside %2..%3"), Spec);
    if (a.Name.empty()) throw ECliInputError(Msg("anniversary %1 has no name after its ':'", {Quoted(Spec)}));
    if (!IsUtf8(a.Name))
        throw ECliInputError(Msg("the name of anniversary %1 is not UTF-8 text", {AnniversaryDateKey(a)}));
    return a;
}

std::string AnniversaryDateKey(const TAnniversary& A) {
    std::string key = A.IsLeap ? "L" : "";
    key += std::to_string(A.Month);
    key += '-';
    key += std::to_string(A.Day);
    return key;
}

bool AnniversaryDate(const TAnniversary& A, int LunarYear, TCivilDate& Date) {
    const bool leap = A.IsLeap && LeapMonthOrZero(LunarYear) == A.Month;
    // Day 30 of a month of 29 days falls on the 29th.
    std::optional<TCivilDate> found = CivilDateOfLunar({LunarYear, A.Month, A.Day, leap});
    if (!found && A.Day == 30) found = CivilDateOfLunar({LunarYear, A.Month, 29, leap});
    if (!found) return false;
    Date = *found;
    return true;
}
