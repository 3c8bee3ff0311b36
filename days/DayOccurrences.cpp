#include "days/DayOccurrences.h"

#include <algorithm>

#include "calendar/CnCalendar.h"
#include "calendar/LunarDate.h"
#include "platform/DateTime.h"

std::optional<TCivilDate> CivilDateOfGregorian(int Year, int Month, int Day) {
    TDate date;
    if (!TryEncodeDate(Year, Month, Day, date)) return std::nullopt;
    return CivilDateOf(StandardDayNumberOf(date));
}

namespace {

// The Gregorian rule's day in a Gregorian year 1..9999, as the calendar names it.
std::optional<TCivilDate> GregorianOccurrence(const TDayRule& Rule, int GregorianYear) {
    const bool skipped = Rule.Month == 2 && Rule.Day == 29 && !IsGregorianLeapYear(GregorianYear);
    return CivilDateOfGregorian(GregorianYear, Rule.Month, skipped ? 28 : Rule.Day);
}

// The rule's days in the years of its own calendar that may reach into civil
// years Year..Year + Extra: a lunar year begins in its civil year (or the one
// before) and ends in the next, and before the reform a Gregorian date names
// another day than the calendar does.
std::vector<TCivilDate> Candidates(const TDayRule& Rule, int Year, int Extra) {
    std::vector<TCivilDate> dates;
    const bool lunar = Rule.Calendar == TDayCalendar::Lunar;
    // A lunar year may also begin in the December before its civil year (the
    // Xin's years), and there is no year 0 in either count.
    const int first = lunar || Year <= 1583 ? PreviousYear(Year) : Year;
    const int last = lunar || Year <= 1583 ? NextYear(Year + Extra) : Year + Extra;
    for (int year = first; year <= last; year = NextYear(year))
        if (const std::optional<TCivilDate> date = lunar ? LunarOccurrence(Rule, year) : GregorianOccurrence(Rule, year))
            dates.push_back(*date);
    return dates;
}

}  // namespace

std::optional<TCivilDate> LunarOccurrence(const TDayRule& Rule, int LunarYear) {
    if (Rule.Calendar != TDayCalendar::Lunar || Rule.Month < 1 || Rule.Month > 12 || Rule.Day < 1 || Rule.Day > 30)
        return std::nullopt;
    const bool leap = Rule.IsLeap && LeapMonthOrZero(LunarYear) == Rule.Month;
    // Day 30 of a short month falls on its 29th.
    if (const std::optional<TCivilDate> found = CivilDateOfLunar({LunarYear, Rule.Month, Rule.Day, leap})) return found;
    if (Rule.Day == 30) return CivilDateOfLunar({LunarYear, Rule.Month, 29, leap});
    return std::nullopt;
}

std::vector<TCivilDate> OccurrencesInYear(const TDayRule& Rule, int Year) {
    std::vector<TCivilDate> dates = Candidates(Rule, Year, 0);
    std::erase_if(dates, [Year](const TCivilDate& Date) { return Date.Year != Year; });
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

std::vector<TCivilDate> OccurrencesInYear(const TUserDay& Day, int Year) {
    std::vector<TCivilDate> dates = OccurrencesInYear(Day.Rule, Year);
    std::erase_if(dates, [&](const TCivilDate& Date) { return Date < Day.First; });
    return dates;
}

std::optional<TCivilDate> NextOccurrence(const TDayRule& Rule, const TCivilDate& From) {
    // Every year of the rule's calendar has its day, so the next one lies
    // within a year of From.
    std::optional<TCivilDate> best;
    for (const TCivilDate& date : Candidates(Rule, From.Year, 1))
        if (date >= From && (!best || date < *best)) best = date;
    return best;
}

std::optional<TCivilDate> NextOccurrence(const TUserDay& Day, const TCivilDate& From) {
    return NextOccurrence(Day.Rule, std::max(From, Day.First));
}

std::optional<TCivilDate> FirstOccurrenceFrom(const TDayRule& Rule, int Year) {
    return NextOccurrence(Rule, TCivilDate{Year, 1, 1});
}
