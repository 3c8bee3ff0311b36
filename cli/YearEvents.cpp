#include "cli/YearEvents.h"

#include "calendar/CnCalendar.h"
#include "cli/CliArguments.h"

std::string TDatedTerm::Date() const { return DateText(Year, Month, Day); }

std::string TDatedTerm::Time() const { return TermTimeText({Month, Day, Hour, Minute}); }

std::string TDatedFestival::Date() const { return DateText(Year, Month, Day); }

TDatedTerm DatedTerm(int Year, int Index) {
    TTermMoment m{};
    JieQiMoment(Year, Index, m.Month, m.Day, m.Hour, m.Minute);
    const TTermMoment shown = PresentedTermMoment(m);
    // A term shown in another month than it was found in lies in the year before or after.
    int year = Year;
    if (shown.Month == 12 && m.Month == 1) year = Year == 1 ? -1 : Year - 1;
    if (shown.Month == 1 && m.Month == 12) year = Year == -1 ? 1 : Year + 1;
    return {JieQiText((Index + 22) % 24), year, shown.Month, shown.Day, shown.Hour, shown.Minute};
}

std::vector<TDatedTerm> YearTerms(int Year) {
    std::vector<TDatedTerm> terms;
    for (int k = 0; k < 24; ++k) terms.push_back(DatedTerm(Year, k));
    return terms;
}

std::vector<TDatedFestival> YearFestivals(int Year) {
    std::vector<TDatedFestival> festivals;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1, n = MonthDayCount(Year, m); d <= n; ++d) {
            if (CalendarKindOf(Year, m, d) == TCalendarKind::Gap) continue;
            for (std::string& name : FestivalsOf(Year, m, d)) festivals.push_back({Year, m, d, std::move(name)});
        }
    return festivals;
}
