// The straightforward form of this part of the library, kept as the oracle
// that the fast library is compared with bit for bit.
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace literal {

using cal::Floor32;
using cal::PositiveMod;
using cal::Wrap32;

namespace {

// The year before Year in a numbering without year 0.
int PreviousYear(int Year) { return Year == 1 ? -1 : Wrap32(std::int64_t{Year} - 1); }

int TermDay(int Year, int N) { return Floor32(JieQiDayOfYear(Year, N)); }

}  // namespace

int DayGanZhiOf(int Year, int Month, int Day) {
    return PositiveMod(Wrap32(std::int64_t{CalendarDayNumber(Year, Month, Day)} + 12), 60);
}

int YearGanZhiOf(int Year, int Month, int Day) {
    if (DayOfYearOf(Year, Month, Day) < TermDay(Year, 3)) Year = PreviousYear(Year);  // before 立春
    return GanZhiOfYear(Year);
}

void SolarMonthOf(int& Year, int& Month, int Day) {
    const int doy = DayOfYearOf(Year, Month, Day);
    if (doy < TermDay(Year, 3)) {
        // Before 立春: month 11 until the 小寒 of the date's own year, then 12.
        Month = doy < TermDay(Year, 1) ? 11 : 12;
        Year = PreviousYear(Year);
        return;
    }
    int m = 1;
    for (int i = 1; i <= 12; ++i) {
        if (TermDay(Year, 2 * i + 1) > doy) break;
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

}  // namespace literal
