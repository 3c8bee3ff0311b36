/*
 * Collects the calendar's answers about one civil date into a plain struct, with the lunar fields
 * filled only when the date has a lunar day.
 */
#include "cli/DayFacts.h"

#include "calendar/CnCalendar.h"

TDayFacts DayFactsOf(int Year, int Month, int Day) {
    TDayFacts f;
    f.Year = Year, f.Month = Month, f.Day = Day;
    f.Weekday = WeekdayOf(Year, Month, Day);
    // The ten days of 1582 that never were have a lunar month but no lunar day.
    f.HasLunarDate = LunarDateOf(Year, Month, Day, f.LunarYear, f.LunarMonth, f.LunarDay, f.IsLeapMonth) &&
                     f.LunarDay >= 1;
    if (f.HasLunarDate) {
        f.LunarText = LunarMonthText(f.LunarMonth, f.IsLeapMonth) + LunarDayText(f.LunarDay);
        f.LunarGanZhi = GanZhiText(GanZhiOfYear(f.LunarYear));
        f.Animal = ShengXiaoText(ShengXiaoOfYear(f.LunarYear));
    } else {
        // LunarDateOf may have set a year and month for a date without a lunar day, so the fields
        // are cleared again.
        f.LunarYear = f.LunarMonth = f.LunarDay = 0, f.IsLeapMonth = false;
    }
    f.YearGanZhi = GanZhiText(YearGanZhiOf(Year, Month, Day));
    f.MonthGanZhi = GanZhiText(MonthGanZhiOf(Year, Month, Day));
    f.DayGanZhi = GanZhiText(DayGanZhiOf(Year, Month, Day));
    // The two functions number the terms two apart, and the remainder wraps the end round: 21
    // becomes 23, 22 becomes 0. A negative term means that none falls on the day.
    if (const int term = JieQiOfDay(Year, Month, Day); term >= 0) f.Term = DatedTerm(Year, (term + 2) % 24);
    f.Festivals = FestivalsOf(Year, Month, Day);
    return f;
}
