/*
 * Builds Chinese names for lunar months and years and picks the one text a day's cell shows, using
 * the calendar library's conversions.
 */
#include "tools/LunarNames.h"

#include <array>

#include "calendar/CnCalendar.h"

namespace {
// The empty entry at 0 makes each index equal its number.
const std::array<const char*, 11> kDigits = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
}

std::string LunarMonthName(int Month, bool IsLeap) {
    std::string s;
    // Month 11 becomes 十 + 一; a month outside 1 to 12 leaves only 月.
    if (Month >= 1 && Month <= 10)
        s = kDigits[Month];
    else if (Month == 11 || Month == 12)
        s = std::string(kDigits[10]) + kDigits[Month - 10];
    return (IsLeap ? "閏" : "") + s + "月";
}

std::string LunarYearName(int LunarYear) {
    return GanZhiText(GanZhiOfYear(LunarYear)) + "(" + ShengXiaoText(ShengXiaoOfYear(LunarYear)) + ")年";
}

std::string DayCellText(int Year, int Month, int Day, bool* IsTerm) {
    // A negative result means no term.
    const int term = JieQiOfDay(Year, Month, Day);
    if (IsTerm != nullptr) *IsTerm = term >= 0;
    if (term >= 0) return JieQiText(term);
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
    if (!LunarDateOf(Year, Month, Day, lunarYear, lunarMonth, lunarDay, leap)) return {};
    return lunarDay == 1 ? LunarMonthName(lunarMonth, leap) : LunarDayText(lunarDay);
}
