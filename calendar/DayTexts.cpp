// What the calendar says of one civil date: the short text of a month
// calendar's cell and the day's description in full.
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"

namespace {
const std::string kNone;
}

const std::string& DayCellText(int Year, int Month, int Day, bool ShowGanZhi, bool* IsTerm) {
    const int term = JieQiOfDay(Year, Month, Day);
    if (IsTerm != nullptr) *IsTerm = term >= 0;
    if (term >= 0) return JieQiText(term);
    if (ShowGanZhi) return GanZhiText(DayGanZhiOf(Year, Month, Day));
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
    if (!LunarDateOf(Year, Month, Day, lunarYear, lunarMonth, lunarDay, leap)) return kNone;
    return lunarDay == 1 ? LunarMonthText(lunarMonth, leap) : LunarDayText(lunarDay);
}

std::vector<std::string> DayDescriptionLines(int Year, int Month, int Day) {
    std::vector<std::string> lines;
    lines.push_back(std::to_string(Year) + "年" + std::to_string(Month) + "月" + std::to_string(Day) + "日 星期" +
                    WeekdayText(WeekdayOf(Year, Month, Day)));
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
    // The ten days of 1582 that never were have no lunar day.
    if (LunarDateOf(Year, Month, Day, lunarYear, lunarMonth, lunarDay, leap) && lunarDay >= 1)
        lines.push_back("農曆" + LunarYearText(lunarYear) + LunarMonthText(lunarMonth, leap) + LunarDayText(lunarDay));
    lines.push_back(GanZhiText(DayGanZhiOf(Year, Month, Day)) + "日");
    const int term = JieQiOfDay(Year, Month, Day);
    if (term >= 0) {
        TTermMoment m{};
        JieQiMoment(Year, (term + 2) % 24, m.Month, m.Day, m.Hour, m.Minute);
        lines.push_back(JieQiText(term) + " " + TermTimeText(PresentedTermMoment(m)));
    }
    std::string festivals;
    for (const std::string& f : FestivalsOf(Year, Month, Day)) festivals += (festivals.empty() ? "" : "、") + f;
    if (!festivals.empty()) lines.push_back(festivals);
    return lines;
}

std::string DayDescription(int Year, int Month, int Day, const std::string& Separator) {
    std::string text;
    for (const std::string& line : DayDescriptionLines(Year, Month, Day))
        text += (text.empty() ? "" : Separator) + line;
    return text;
}
