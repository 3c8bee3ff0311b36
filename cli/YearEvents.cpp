/*
 * Collects a year's terms and festivals by asking the calendar for each term and each day in turn,
 * and formats a term's time.
 */
#include "cli/YearEvents.h"

#include "calendar/DayFacts.h"

std::vector<TTermTime> YearTerms(int Year) {
    std::vector<TTermTime> terms;
    for (int k = 0; k < SolarTermCount; ++k) terms.push_back(TermTimeOf(Year, TermOfIndex(k)));
    return terms;
}

std::vector<TDatedFestival> YearFestivals(int Year) {
    // Months and days are walked upwards, so the list is in date order without a sort.
    std::vector<TDatedFestival> festivals;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1, n = MonthDayCount(Year, m); d <= n; ++d)
            for (TFestival f : DayFactsOf({Year, m, d}, TFactsDetail::Cell).Festivals.All())
                festivals.push_back({{Year, m, d}, f});
    return festivals;
}

std::string TermTime(const TTermTime& T) { return TermTimeText({T.Date.Month, T.Date.Day, T.Hour, T.Minute}); }
