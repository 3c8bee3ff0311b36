// The traditional festivals of a civil date: lunar dates of ordinary months,
// the eve of the lunar new year, and the days of two solar terms.
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"

namespace {

struct TLunarFestival {
    int Month, Day;
    TFestival Festival;
};

using enum TFestival;
constexpr TLunarFestival kLunarFestivals[] = {
    {1, 1, ChunJie},    {1, 15, YuanXiao}, {2, 2, LongTaiTou}, {3, 3, ShangSi},   {5, 5, DuanWu},
    {7, 7, QiXi},       {7, 15, ZhongYuan}, {8, 15, ZhongQiu}, {9, 9, ChongYang}, {10, 1, HanYi},
    {10, 15, XiaYuan},  {12, 8, LaBa},     {12, 23, XiaoNian},
};
constexpr int kQingMingTerm = NameIndexOf(TSolarTerm::QingMing), kDongZhiTerm = NameIndexOf(TSolarTerm::DongZhi);

}  // namespace

namespace {

// With the day's lunar date (Found false without one) and term already known.
TFestivalSet Festivals(int Year, int Month, int Day, bool Found, int LunarMonth, int LunarDay, bool Leap, int Term) {
    TFestivalSet festivals;
    if (Found && !Leap) {
        for (const TLunarFestival& f : kLunarFestivals)
            if (f.Month == LunarMonth && f.Day == LunarDay) festivals.Add(f.Festival);
    }
    int y = Year, m = Month, d = Day;
    NextDayOf(y, m, d);
    // Only a month's last day, its 29th or 30th, is followed by a first day:
    // the next day's lunar date is looked at only then (the oracle comparison
    // of make verify checks that on every day of the table).
    if (Found && LunarDay >= 29) {
        int nextMonth, nextDay;
        bool nextLeap;
        if (LunarMonthDayOf(y, m, d, nextMonth, nextDay, nextLeap) && nextMonth == 1 && nextDay == 1 && !nextLeap)
            festivals.Add(TFestival::ChuXi);
    }
    if (JieQiOfDay(y, m, d) == kQingMingTerm) festivals.Add(TFestival::HanShi);
    if (Term == kQingMingTerm) festivals.Add(TFestival::QingMingJie);
    if (Term == kDongZhiTerm) festivals.Add(TFestival::DongZhiJie);
    return festivals;
}

}  // namespace

TFestivalSet FestivalSetOf(int Year, int Month, int Day) {
    int lunarYear = 0, lunarMonth = 0, lunarDay = 0;
    bool leap = false;  // read below even when no lunar date is found
    const bool found = LunarDateOf(Year, Month, Day, lunarYear, lunarMonth, lunarDay, leap);
    return Festivals(Year, Month, Day, found, lunarMonth, lunarDay, leap, JieQiOfDay(Year, Month, Day));
}

TFestivalSet FestivalSetOf(const TCivilDate& D, const std::optional<TLunarDate>& Lunar,
                           std::optional<TSolarTerm> Term) {
    const TLunarDate L = Lunar.value_or(TLunarDate{});
    return Festivals(D.Year, D.Month, D.Day, Lunar.has_value(), L.Month, L.Day, L.IsLeap,
                     Term ? NameIndexOf(*Term) : -1);
}

std::vector<std::string> FestivalsOf(int Year, int Month, int Day) {
    std::vector<std::string> names;
    for (TFestival f : FestivalSetOf(Year, Month, Day).All()) names.push_back(FestivalText(static_cast<int>(f)));
    return names;
}
