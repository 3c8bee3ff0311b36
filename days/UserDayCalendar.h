// UserDayCalendar: the user's days as a calendar asks for them: which fall on
// a date (a cell's mark, its tooltip and screen-reader name, the day's facts),
// which come soon (the today panel), and which to remind of on a date.
//
// A day's dates are those of DayOccurrences.h, never before its First. Each
// civil year asked about is worked out once and kept, so that a month's 42
// cells ask a sorted list each; the calendar is for one thread.
//
//   TUserDayCalendar days(file.Days());   // 媽媽生日 8/15 reminded 3 days before, 阿公生日 閏6/1
//   days.OwnDaysOn({2025, 10, 6})     -> {{uid, "媽媽生日"}}   (facts.OwnDays = ... in a view)
//   days.NoticesOn({2025, 10, 3})     -> {{媽媽生日, 2025-10-06, DaysAhead 3}}
//   days.Upcoming({2025, 10, 1}, 30)  -> {{媽媽生日, 2025-10-06, 5}}
//   days.ByNextOccurrence({2025, 10, 7}) -> 阿公生日 (2026-07-14), 媽媽生日 (2026-09-25)
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "calendar/CivilDate.h"
#include "calendar/OwnDay.h"
#include "days/UserDay.h"

// A day (by its place in Days()) on one of its dates, seen from a date
// DaysAhead days before.
struct TDayNotice {
    std::size_t Index = 0;
    TCivilDate Date;
    int DaysAhead = 0;

    friend bool operator==(const TDayNotice&, const TDayNotice&) = default;
};

class TUserDayCalendar {
public:
    TUserDayCalendar() = default;
    explicit TUserDayCalendar(std::vector<TUserDay> Days) : days_(std::move(Days)) {}

    const std::vector<TUserDay>& Days() const { return days_; }
    bool Empty() const { return days_.empty(); }

    // The days that fall on Date, in the order of Days().
    std::vector<TOwnDay> OwnDaysOn(const TCivilDate& Date) const;

    // What a reminder says on Date: the days that fall on it (DaysAhead 0)
    // and those whose reminder of N days before falls on it (DaysAhead N), in
    // the order of their dates, then of Days().
    std::vector<TDayNotice> NoticesOn(const TCivilDate& Date) const;

    // The days that fall on From and the Days days after it, by date.
    std::vector<TDayNotice> Upcoming(const TCivilDate& From, int Days) const;

    // Every day with its next date on or after From, by that date (a day
    // without one, past the lunar table, last, with Date {} and DaysAhead -1).
    std::vector<TDayNotice> ByNextOccurrence(const TCivilDate& From) const;

private:
    // The year's (day number, day) pairs, in order.
    const std::vector<std::pair<int, std::size_t>>& Year(int Year) const;
    // Whether day Index falls on the day of standard number Number.
    bool FallsOn(std::size_t Index, int Number) const;

    std::vector<TUserDay> days_;
    mutable std::map<int, std::vector<std::pair<int, std::size_t>>> years_;
};
