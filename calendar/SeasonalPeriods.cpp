// The nine nines after 冬至, the three Fu of high summer and the plum rains.
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"

using cal::Floor32;
using cal::Wrap32;

namespace {

int TermDay(int Year, int N) { return Floor32(JieQiDayOfYear(Year, N)); }

// The first day of Year after the term day whose Gan-Zhi passes `matches`,
// looked for over the 21 days after it; -1 when there is none.
template <typename Match>
std::int64_t FirstDayAfter(int Year, int termDay, Match matches) {
    for (std::int64_t k = std::int64_t{termDay} + 1; k <= std::int64_t{termDay} + 21; ++k) {
        int m, d, gan, zhi;
        if (MonthDayOfDayOfYear(Wrap32(k), Year, m, d) &&
            SplitGanZhi(DayGanZhiOf(Year, m, d), gan, zhi) && matches(gan, zhi))
            return k;
    }
    return -1;
}

constexpr int kGeng = 6;  // the stem 庚

// Sets the nine and its day when `offset` days from the 冬至 day lie in the 81 days.
bool InNines(std::int64_t offset, int& Nine, int& NineDay) {
    if (offset < 0 || offset > 80) return false;
    Nine = static_cast<int>(offset / 9 + 1);
    NineDay = static_cast<int>(offset % 9 + 1);
    return true;
}

// The plum-rain day after `term`. Like the search itself, a miss leaves the
// month and day of the last day looked at (-1, -1 when that is no day of Year).
template <typename Match>
bool PlumRainDay(int Year, int term, Match matches, int& Month, int& Day) {
    const int T = TermDay(Year, term);
    const std::int64_t k = FirstDayAfter(Year, T, matches);
    MonthDayOfDayOfYear(Wrap32(k != -1 ? k : std::int64_t{T} + 21), Year, Month, Day);
    return k != -1;
}

}  // namespace

bool ShuJiuOf(int Year, int Month, int Day, int& Nine, int& NineDay) {
    Nine = NineDay = -1;
    const std::int64_t d = DayOfYearOf(Year, Month, Day);
    if (InNines(d - TermDay(Year, 24), Nine, NineDay)) return true;
    // Still in the nines of the previous winter: count on from its 冬至.
    const int P = PreviousYear(Year);
    const std::int64_t dp = d + 365 + (IsCalendarLeapYear(P) ? 1 : 0);
    return InNines(dp - TermDay(P, 24), Nine, NineDay);
}

bool SanFuOf(int Year, int Month, int Day, int& Fu, int& FuDay) {
    Fu = FuDay = -1;
    const std::int64_t d = DayOfYearOf(Year, Month, Day);
    const std::int64_t X = TermDay(Year, 12);  // 夏至
    const std::int64_t Q = TermDay(Year, 15);  // 立秋
    auto isGeng = [](int gan, int) { return gan == kGeng; };
    const std::int64_t G = FirstDayAfter(Year, static_cast<int>(X), isGeng);
    if (G != -1) {
        const std::int64_t F1 = G + 20;  // 初伏: the third 庚 day
        const std::int64_t F2 = G + 30;  // 中伏: the fourth
        if (F1 <= d && d < F1 + 10) {
            Fu = 0;
            FuDay = static_cast<int>(d - F1 + 1);
            return true;
        }
        // 中伏 runs twenty days when the fifth 庚 day is not after the 立秋 day.
        if (F2 <= d && (d < F2 + 10 || (d < F2 + 20 && F2 + 10 <= Q))) {
            Fu = 1;
            FuDay = static_cast<int>(d - F2 + 1);
            return true;
        }
    }
    const std::int64_t H = FirstDayAfter(Year, static_cast<int>(Q), isGeng);  // 末伏
    if (H != -1 && H <= d && d < H + 10) {
        Fu = 2;
        FuDay = static_cast<int>(d - H + 1);
        return true;
    }
    return false;
}

bool RuMeiOf(int Year, int& Month, int& Day) {
    return PlumRainDay(Year, 11, [](int gan, int) { return gan == 2; }, Month, Day);  // 丙 after 芒種
}

bool ChuMeiOf(int Year, int& Month, int& Day) {
    return PlumRainDay(Year, 13, [](int, int zhi) { return zhi == 7; }, Month, Day);  // 未 after 小暑
}
