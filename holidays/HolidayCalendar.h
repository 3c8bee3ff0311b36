// HolidayCalendar: the official schedule of days off of one region, as read
// from its files, and the questions a calendar asks of it.
//
// Each day is kept by its own date, whatever file listed it. A year is
// covered when a file for it was read; a day of a year without a file has
// no status (THolidayDay::Unknown) and is never taken for an ordinary day,
// except by a day listed in a neighbouring year's file.
//
//   THolidayCalendar c;  c.Add(ParseHolidayFile(text2026));
//   c.StatusOf({2026, 10, 1})     -> {Off, GuoQing}
//   c.StatusOf({2026, 1, 4})      -> {Work, YuanDan}   (a Sunday)
//   c.StatusOf({2026, 3, 3})      -> {Ordinary}
//   c.StatusOf({2031, 6, 3})      -> {Unknown}
//   c.IsWorkingDay({2026, 1, 4})  -> true     c.IsWorkingDay({2031, 6, 3}) -> nullopt
//   c.NextOffBlock({2026, 9, 1})  -> {2026-09-25, 2026-09-27, 中秋節}
//   c.NoticeDays(2007).front()    -> {2006-12-30, {Work, YuanDan}}   (with the 2007 file)
//   c.Years()                     -> {2026}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/CivilDate.h"
#include "calendar/Holiday.h"
#include "holidays/HolidayFile.h"

// Days off in a row (named by the first), or one make-up working day.
struct THolidayBlock {
    TCivilDate First, Last;
    THolidayStatus Status;  // of its first day
    int Days = 0;

    friend bool operator==(const THolidayBlock&, const THolidayBlock&) = default;
};

// Monday to Friday: the ordinary week's working days.
bool IsWeekdayByRule(const TCivilDate& Date);

class THolidayCalendar {
public:
    // Takes a checked file's days; a day listed before by another file
    // keeps the later notice year's flag. A refused file adds nothing.
    void Add(const THolidayFile& File);

    THolidayStatus StatusOf(const TCivilDate& Date) const;
    // Monday to Friday and not a day off, or a make-up working day;
    // nothing when no schedule covers the day.
    std::optional<bool> IsWorkingDay(const TCivilDate& Date) const;
    // The first block of days off that starts after Date, within the data.
    std::optional<THolidayBlock> NextOffBlock(const TCivilDate& Date) const;
    // The listed days of a range, in date order, as (date, status).
    std::vector<std::pair<TCivilDate, THolidayStatus>> ListedDays(const TCivilDate& First,
                                                                  const TCivilDate& Last) const;
    // The days the file of Year lists, in date order. A notice may list days of
    // the years next to its own (the 2007 file lists 2006-12-30); a day that a
    // later year's file lists too is that file's.
    std::vector<std::pair<TCivilDate, THolidayStatus>> NoticeDays(int Year) const;
    // The blocks of days off and the make-up days that start within the year.
    std::vector<THolidayBlock> BlocksOf(int Year) const;

    bool Covers(int Year) const;
    const std::vector<int>& Years() const { return years_; }
    bool Empty() const { return years_.empty(); }

private:
    struct TEntry {
        THolidayDay Day = THolidayDay::Unknown;  // Unknown: not listed
        THoliday Holiday = THoliday::Other;
        std::uint16_t Written = 0;  // index into written_ of an Other
        std::int16_t FileYear = 0;
    };
    THolidayStatus StatusOfEntry(const TEntry& Entry) const;
    const TEntry* EntryOf(int DayNumber) const;

    int first_ = 0;               // the day number of entries_[0]
    std::vector<TEntry> entries_;  // every day from the first listed to the last
    std::vector<std::string> written_;
    std::vector<int> years_;       // sorted
};
