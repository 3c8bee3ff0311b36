// The sexagenary (Gan-Zhi) cycles of the year, the solar month, the day and
// the double hour.
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"
#include "calendar/SolarTermYear.h"

using cal::PositiveMod;
using cal::Wrap32;

int CombineGanZhi(int Gan, int Zhi) {
    if (Gan < 0 || Gan > 9 || Zhi < 0 || Zhi > 11) return -1;
    for (int i = 0; i <= 6; ++i)
        if ((Gan + 10 * i) % 12 == Zhi) return Gan + 10 * i;
    return -1;
}

bool SplitGanZhi(int GanZhi, int& Gan, int& Zhi) {
    if (GanZhi < 0 || GanZhi > 59) {
        Gan = Zhi = -1;
        return false;
    }
    Gan = GanZhi % 10;
    Zhi = GanZhi % 12;
    return true;
}

// Year 4 was 甲子; without a year 0 the years before 1 sit one step further on.
int GanZhiOfYear(int Year) {
    return PositiveMod(Year > 0 ? std::int64_t{Year} - 4 : std::int64_t{Year} - 3, 60);
}

int ZhiOfYear(int Year) {
    return PositiveMod(Year > 0 ? std::int64_t{Year} - 4 : std::int64_t{Year} - 3, 12);
}

int ShengXiaoOfYear(int Year) { return ZhiOfYear(Year); }

int DayGanZhiOf(int Year, int Month, int Day) {
    return PositiveMod(Wrap32(std::int64_t{CalendarDayNumber(Year, Month, Day)} + 12), 60);
}

int YearGanZhiOf(int Year, int Month, int Day) {
    const int doy = DayOfYearOf(Year, Month, Day);
    if (!TSolarTermYear(Year).TermDayAtMost(3, doy)) Year = PreviousYear(Year);  // before 立春
    return GanZhiOfYear(Year);
}

void SolarMonthOf(int& Year, int& Month, int Day) {
    const int doy = DayOfYearOf(Year, Month, Day);
    const TSolarTermYear terms(Year);
    if (!terms.TermDayAtMost(3, doy)) {
        // Before 立春: month 11 until the 小寒 of the date's own year, then 12.
        Month = terms.TermDayAtMost(1, doy) ? 12 : 11;
        Year = PreviousYear(Year);
        return;
    }
    int m = 1;
    for (int i = 1; i <= 12; ++i) {
        if (!terms.TermDayAtMost(2 * i + 1, doy)) break;
        m = i;  // i = 12 tests N = 25, the next 小寒, which may fall in December
    }
    Month = m;
}

int MonthGanZhiOf(int Year, int Month, int Day) {
    int y = Year, m = Month;
    SolarMonthOf(y, m, Day);
    const int s = GanZhiOfYear(y) % 10;
    const int f = ((s % 5) * 2 + 2) % 10;  // month 1's stem: 甲己 -> 丙, 乙庚 -> 戊, ... 戊癸 -> 甲
    int stem = f + (m - 1) % 10;
    if (stem > 9) stem -= 10;
    return CombineGanZhi(stem, (m + 1) % 12);
}

int HourGanZhiOf(int Year, int Month, int Day, int Hour) {
    const int h = Hour % 24;
    int s = DayGanZhiOf(Year, Month, Day) % 10;
    int branch;
    if (h == 23) {
        s = (s + 1) % 10;  // from 23 o'clock the 子 hour belongs to the next day
        branch = 0;
    } else {
        branch = (h + 1) / 2;  // 0 -> 子, 1..2 -> 丑, ..., 21..22 -> 亥
    }
    if (s >= 5) s -= 5;
    return CombineGanZhi((2 * s + branch) % 10, branch);
}
