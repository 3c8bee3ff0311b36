// The straightforward form of the festivals, kept as the oracle of the fast
// form: every festival rule checked on every day, the next day's lunar date
// always looked at. It stands on the library's lunar dates and terms, which
// are compared with their own straightforward forms.
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace literal {

std::vector<std::string> FestivalsOf(int Year, int Month, int Day) {
    struct TRule { int Month, Day; } const lunarRules[] = {
        {1, 1}, {1, 15}, {2, 2}, {3, 3}, {5, 5}, {7, 7}, {7, 15}, {8, 15}, {9, 9}, {10, 1}, {10, 15}, {12, 8}, {12, 23},
    };
    std::vector<std::string> festivals;
    int ly, lm, ld;
    bool leap;
    const bool lunar = ::LunarDateOf(Year, Month, Day, ly, lm, ld, leap);
    for (int i = 0; i < 13; ++i)
        if (lunar && !leap && lm == lunarRules[i].Month && ld == lunarRules[i].Day) festivals.push_back(FestivalText(i));

    // The next civil day.
    int y = Year, m = Month, d = Day + 1;
    if (Year == 1582 && Month == 10 && Day == 4) {
        d = 15;
    } else if (Day >= MonthDayCount(Year, Month)) {
        d = 1;
        m = Month == 12 ? 1 : Month + 1;
        if (Month == 12) y = Year == -1 ? 1 : Year + 1;
    }
    int nm, nd;
    bool nl;
    if (lunar && ::LunarMonthDayOf(y, m, d, nm, nd, nl) && nm == 1 && nd == 1 && !nl) festivals.push_back(FestivalText(13));
    if (::JieQiOfDay(y, m, d) == 4) festivals.push_back(FestivalText(14));  // the day before 清明
    if (::JieQiOfDay(Year, Month, Day) == 4) festivals.push_back(FestivalText(15));
    if (::JieQiOfDay(Year, Month, Day) == 21) festivals.push_back(FestivalText(16));
    return festivals;
}

}  // namespace literal
