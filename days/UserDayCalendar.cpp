/*
 * Answers date queries from a cache that holds, for each civil year asked about, sorted pairs of
 * day number and index into days_. The const queries fill this cache through Year, so even they
 * must not run in parallel. ByNextOccurrence alone goes past it and asks NextOccurrence for each
 * day.
 */
#include "days/UserDayCalendar.h"

#include <algorithm>

#include "days/DayOccurrences.h"

namespace {

constexpr std::size_t kYearsKept = 64;  // a window paging through the centuries keeps no more

}  // namespace

// The reference lasts only until a later call empties the cache, so use it before asking for
// another year.
const std::vector<std::pair<int, std::size_t>>& TUserDayCalendar::Year(int Year) const {
    if (const auto found = years_.find(Year); found != years_.end()) return found->second;
    if (years_.size() >= kYearsKept) years_.clear();
    std::vector<std::pair<int, std::size_t>> dates;
    // A lunar date can fall twice in one civil year, or not at all, so a day may add several pairs
    // or none.
    for (std::size_t i = 0; i < days_.size(); ++i)
        for (const TCivilDate& date : OccurrencesInYear(days_[i], Year)) dates.emplace_back(DayNumberOf(date), i);
    std::sort(dates.begin(), dates.end());
    return years_.emplace(Year, std::move(dates)).first->second;
}

// The year comes from Number, so a reminder reaching past New Year looks in the next year's list.
bool TUserDayCalendar::FallsOn(std::size_t Index, int Number) const {
    const auto& dates = Year(CivilDateOf(Number).Year);
    return std::binary_search(dates.begin(), dates.end(), std::make_pair(Number, Index));
}

std::vector<TOwnDay> TUserDayCalendar::OwnDaysOn(const TCivilDate& Date) const {
    std::vector<TOwnDay> own;
    if (days_.empty()) return own;
    const int number = DayNumberOf(Date);
    const auto& dates = Year(Date.Year);
    // Index 0 makes the smallest pair of that date, so the search lands on its first entry.
    for (auto it = std::lower_bound(dates.begin(), dates.end(), std::make_pair(number, std::size_t{0}));
         it != dates.end() && it->first == number; ++it)
        own.push_back({days_[it->second].Uid, days_[it->second].Name});
    return own;
}

std::vector<TDayNotice> TUserDayCalendar::Upcoming(const TCivilDate& From, int Days) const {
    std::vector<TDayNotice> notices;
    if (days_.empty() || Days < 0) return notices;
    const int first = DayNumberOf(From), last = first + Days;
    // A window may cross New Year: 20 December and 30 days end on 19 January. Years ascend and
    // each list is sorted, so the result needs no sorting.
    for (int year = From.Year; year <= CivilDateOf(last).Year; ++year)
        for (const auto& [number, index] : Year(year))
            if (number >= first && number <= last) notices.push_back({index, CivilDateOf(number), number - first});
    return notices;
}

std::vector<TDayNotice> TUserDayCalendar::NoticesOn(const TCivilDate& Date) const {
    std::vector<TDayNotice> notices;
    const int number = DayNumberOf(Date);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        // On the day itself, whatever its reminder; else on its reminder's day.
        const int ahead = days_[i].RemindDaysBefore.value_or(0);
        if (FallsOn(i, number))
            notices.push_back({i, CivilDateOf(number), 0});
        else if (ahead != 0 && FallsOn(i, number + ahead))
            notices.push_back({i, CivilDateOf(number + ahead), ahead});
    }
    // Notices were added in index order, which a stable sort keeps for equal dates.
    std::stable_sort(notices.begin(), notices.end(),
                     [](const TDayNotice& a, const TDayNotice& b) { return a.Date < b.Date; });
    return notices;
}

std::vector<TDayNotice> TUserDayCalendar::ByNextOccurrence(const TCivilDate& From) const {
    std::vector<TDayNotice> notices;
    const int first = DayNumberOf(From);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        const std::optional<TCivilDate> next = NextOccurrence(days_[i], From);
        notices.push_back({i, next.value_or(TCivilDate{}), next ? DayNumberOf(*next) - first : -1});
    }
    std::stable_sort(notices.begin(), notices.end(), [](const TDayNotice& a, const TDayNotice& b) {
        // Undated days go last by this test; their year 0 would otherwise put them first.
        if ((a.DaysAhead < 0) != (b.DaysAhead < 0)) return b.DaysAhead < 0;
        return a.Date < b.Date;
    });
    return notices;
}
