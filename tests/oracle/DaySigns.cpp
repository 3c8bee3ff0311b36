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

int TermDay(int Year, int N) { return Floor32(JieQiDayOfYear(Year, N)); }

}  // namespace

int Xiu28Of(int Year, int Month, int Day) {
    return PositiveMod(Wrap32(std::int64_t{CalendarDayNumber(Year, Month, Day)} + 22), 28);
}

int DayJianOf(int Year, int Month, int Day) {
    // 建 falls on the first 寅 day after 立春; the officer advances daily and
    // repeats on each month-opening term day.
    const int L = TermDay(Year, 3);
    std::int64_t A = -1;
    for (std::int64_t k = std::int64_t{L} + 1; k <= std::int64_t{L} + 13; ++k) {
        int m, d;
        if (MonthDayOfDayOfYear(Wrap32(k), Year, m, d) && DayGanZhiOf(Year, m, d) % 12 == 2) {
            A = Wrap32(k);
            break;
        }
    }
    if (A == -1) return -1;
    const int doy = DayOfYearOf(Year, Month, Day);
    if (doy == A) return 0;
    std::int64_t r = doy - A;
    if (doy < A) {
        for (int N : {3, 1})
            if (TermDay(Year, N) > doy) ++r;
    } else {
        for (int N = 5; N <= 23; N += 2)
            if (TermDay(Year, N) <= doy) --r;
    }
    return PositiveMod(r, 12);
}

}  // namespace literal
