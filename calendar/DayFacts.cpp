// The facts of a day, each asked of the library once.
#include "calendar/DayFacts.h"

// Fills the facts in stages and returns once the asked detail is reached, so each level holds all
// of the levels before it. A date outside the civil calendar leaves before the first lookup, with
// its indices still at -1. The lunar date and the term found on the way are passed on to the
// festivals, and the lunar date also gives the lunar year's fields. FestivalOfTerm reads the
// finished facts and needs Cell detail or more, since below that the festival set is empty.
TDayFacts DayFactsOf(const TCivilDate& D, TFactsDetail Detail) {
    TDayFacts f;
    f.Date = D;
    f.Kind = CalendarKindOf(D.Year, D.Month, D.Day);
    if (!IsCivilDate(D)) return f;

    const auto [Y, M, Dd] = D;
    f.DayGanZhi = DayGanZhiOf(Y, M, Dd);
    const std::optional<TSolarTerm> term = SolarTermOfDay(D);
    if (term) f.Term = TermTimeOf(Y, *term);
    if (Detail == TFactsDetail::GanZhiCell) return f;
    f.Lunar = LunarDateOf(D);
    f.Festivals = FestivalSetOf(D, f.Lunar, term);
    if (Detail == TFactsDetail::Cell) return f;

    f.Weekday = WeekdayOf(Y, M, Dd);
    f.MoonPhase = MoonPhaseOfDay(D);
    f.YearGanZhi = YearGanZhiOf(Y, M, Dd);
    f.MonthGanZhi = MonthGanZhiOf(Y, M, Dd);
    if (f.Lunar) {
        f.LunarYearGanZhi = GanZhiOfYear(f.Lunar->Year);
        f.Animal = ShengXiaoOfYear(f.Lunar->Year);
    }
    if (Detail == TFactsDetail::Day) return f;

    TDaySigns s;
    s.Sign = XingZuoOf(M, Dd);
    s.Mansion = Xiu28Of(Y, M, Dd);
    s.NaYin = DayNaYinOf(Y, M, Dd);
    s.Officer = DayJianOf(Y, M, Dd);
    // Outside the period both fields go back to their none values, whatever the call left in them;
    // the report decides on Fu >= 0 and Nine >= 0 alone.
    if (!SanFuOf(Y, M, Dd, s.Fu, s.FuDay)) s.Fu = -1, s.FuDay = 0;
    if (!ShuJiuOf(Y, M, Dd, s.Nine, s.NineDay)) s.Nine = -1, s.NineDay = 0;
    RuMeiOf(Y, s.PlumInMonth, s.PlumInDay);
    ChuMeiOf(Y, s.PlumOutMonth, s.PlumOutDay);
    s.CalendarDayNumber = CalendarDayNumber(Y, M, Dd);
    s.StandardDayNumber = StandardDayNumber(Y, M, Dd);
    f.Signs = s;
    return f;
}

std::optional<TFestival> FestivalOfTerm(const TDayFacts& F) {
    if (!F.Term) return std::nullopt;
    if (F.Term->Term == TSolarTerm::QingMing && F.Festivals.Has(TFestival::QingMingJie)) return TFestival::QingMingJie;
    if (F.Term->Term == TSolarTerm::DongZhi && F.Festivals.Has(TFestival::DongZhiJie)) return TFestival::DongZhiJie;
    return std::nullopt;
}
