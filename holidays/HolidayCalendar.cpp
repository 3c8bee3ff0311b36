/*
 * Merges schedule files into one array with a slot for every date from the first listed to the
 * last, and answers questions about days from it. Add grows the array at either end and records
 * the file's year as covered; dates that no file listed stay as Unknown slots. Lookups turn a date
 * into a day number and go through EntryOf, which hides those blank slots, while the block queries
 * join neighbouring days off. The coverage list is what separates an ordinary day from one nothing
 * is known about.
 */
#include "holidays/HolidayCalendar.h"

#include <algorithm>

#include "holidays/HolidayName.h"

namespace {
constexpr int Day20000101 = 730120;  // a Saturday

int WeekdayOfNumber(int DayNumber) {
    // Counts from Sunday as 0: the known Saturday gives (0 + 7 + 6) % 7 = 6, and the day after
    // gives 0. The inner + 7 keeps earlier days, whose remainder is negative, in range.
    return ((DayNumber - Day20000101) % 7 + 7 + 6) % 7;
}
}  // namespace

bool IsWeekdayByRule(const TCivilDate& Date) {
    const int weekday = WeekdayOfNumber(DayNumberOf(Date));
    return weekday >= 1 && weekday <= 5;
}

void THolidayCalendar::Add(const THolidayFile& File) {
    if (!File.Ok())
        return;
    for (const THolidayFileDay& day : File.Days) {
        const int number = DayNumberOf(day.Date);
        if (entries_.empty()) {
            first_ = number;
            entries_.resize(1);
        } else if (number < first_) {
            // Blank slots go in front and first_ moves back by the same count, so entries_[i]
            // still stands for day first_ + i.
            entries_.insert(entries_.begin(), static_cast<std::size_t>(first_ - number), TEntry{});
            first_ = number;
        } else if (number - first_ >= static_cast<int>(entries_.size())) {
            entries_.resize(static_cast<std::size_t>(number - first_ + 1));
        }
        TEntry& entry = entries_[static_cast<std::size_t>(number - first_)];
        // Only a later notice year blocks the write, so files may be added in any order; a file of
        // the same year overwrites the day.
        if (entry.Day != THolidayDay::Unknown && entry.FileYear > File.Year)
            continue;
        entry.Day = day.IsOffDay ? THolidayDay::Off : THolidayDay::Work;
        entry.Holiday = CanonicalHoliday(day.Name);
        entry.FileYear = static_cast<std::int16_t>(File.Year);
        if (entry.Holiday == THoliday::Other) {
            auto it = std::find(written_.begin(), written_.end(), day.Name);
            // The index is taken before push_back, which may invalidate the iterator; for a new
            // name it equals the old size, the place the name then gets.
            entry.Written = static_cast<std::uint16_t>(it - written_.begin());
            if (it == written_.end())
                written_.push_back(day.Name);
        }
    }
    // Keeps years_ sorted and without duplicates, as the binary search in Covers needs. A file
    // with no days still makes its year covered.
    auto at = std::lower_bound(years_.begin(), years_.end(), File.Year);
    if (at == years_.end() || *at != File.Year)
        years_.insert(at, File.Year);
}

bool THolidayCalendar::Covers(int Year) const {
    return std::binary_search(years_.begin(), years_.end(), Year);
}

const THolidayCalendar::TEntry* THolidayCalendar::EntryOf(int DayNumber) const {
    // An empty calendar fails the range test for any day number, so callers need no check of their
    // own. The pointer points into entries_ and lasts only until the next Add.
    const long long at = static_cast<long long>(DayNumber) - first_;
    if (at < 0 || at >= static_cast<long long>(entries_.size()))
        return nullptr;
    const TEntry& entry = entries_[static_cast<std::size_t>(at)];
    return entry.Day == THolidayDay::Unknown ? nullptr : &entry;
}

THolidayStatus THolidayCalendar::StatusOfEntry(const TEntry& Entry) const {
    THolidayStatus status{Entry.Day, Entry.Holiday, {}};
    if (Entry.Holiday == THoliday::Other && Entry.Written < written_.size())
        status.Written = written_[Entry.Written];
    return status;
}

THolidayStatus THolidayCalendar::StatusOf(const TCivilDate& Date) const {
    if (const TEntry* entry = EntryOf(DayNumberOf(Date)))
        return StatusOfEntry(*entry);
    // Reached only for unlisted days. With just a 2007 file that lists 2006-12-30, that day has a
    // status, but 2006-12-29 is Unknown because 2006 is not covered.
    return {Covers(Date.Year) ? THolidayDay::Ordinary : THolidayDay::Unknown, THoliday::Other, {}};
}

std::optional<bool> THolidayCalendar::IsWorkingDay(const TCivilDate& Date) const {
    switch (StatusOf(Date).Day) {
    case THolidayDay::Off: return false;
    case THolidayDay::Work: return true;
    case THolidayDay::Ordinary: return IsWeekdayByRule(Date);
    case THolidayDay::Unknown: break;
    }
    return std::nullopt;
}

std::vector<std::pair<TCivilDate, THolidayStatus>> THolidayCalendar::ListedDays(const TCivilDate& First,
                                                                                const TCivilDate& Last) const {
    std::vector<std::pair<TCivilDate, THolidayStatus>> days;
    const int from = std::max(DayNumberOf(First), first_);
    // With no entries this is at most -1 while from is at least 0, so the loop does not run.
    const int to = std::min(DayNumberOf(Last), first_ + static_cast<int>(entries_.size()) - 1);
    for (int n = from; n <= to; ++n)
        if (const TEntry* entry = EntryOf(n))
            days.emplace_back(CivilDateOf(n), StatusOfEntry(*entry));
    return days;
}

std::vector<std::pair<TCivilDate, THolidayStatus>> THolidayCalendar::NoticeDays(int Year) const {
    std::vector<std::pair<TCivilDate, THolidayStatus>> days;
    if (!Covers(Year))
        return days;
    // Scans every slot, since a notice's days may lie outside its own year; FileYear, not the
    // date, decides.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].Day != THolidayDay::Unknown && entries_[i].FileYear == Year)
            days.emplace_back(CivilDateOf(first_ + static_cast<int>(i)), StatusOfEntry(entries_[i]));
    return days;
}

std::vector<THolidayBlock> THolidayCalendar::BlocksOf(int Year) const {
    std::vector<THolidayBlock> blocks;
    // A block may run into the next year (2016-12-31 to 2017-01-02): it is the year's where it starts.
    for (const auto& [date, status] : ListedDays({Year - 1, 12, 1}, {Year + 1, 1, 31})) {
        THolidayBlock* last = blocks.empty() ? nullptr : &blocks.back();
        // Neighbouring days off join even when their holidays differ, and the block keeps the
        // first day's status. A make-up day always stands alone.
        const bool continues = last && status.Day == THolidayDay::Off && last->Status.Day == THolidayDay::Off &&
                               NextDay(last->Last) == date;
        if (continues) {
            last->Last = date;
            ++last->Days;
        } else {
            blocks.push_back({date, date, status, 1});
        }
    }
    // Starting the scan in the December before lets a block be seen from its real start:
    // 2016-12-31 to 2017-01-02 is dropped here for 2017 and kept whole for 2016.
    std::erase_if(blocks, [Year](const THolidayBlock& b) { return b.First.Year != Year; });
    return blocks;
}

std::optional<THolidayBlock> THolidayCalendar::NextOffBlock(const TCivilDate& Date) const {
    if (entries_.empty())
        return std::nullopt;
    const int last = first_ + static_cast<int>(entries_.size()) - 1;
    int n = std::max(DayNumberOf(Date) + 1, first_);
    // A block already under way on Date is not the next one.
    if (const TEntry* today = EntryOf(DayNumberOf(Date)); today && today->Day == THolidayDay::Off)
        while (n <= last && EntryOf(n) && EntryOf(n)->Day == THolidayDay::Off)
            ++n;
    for (; n <= last; ++n) {
        const TEntry* entry = EntryOf(n);
        // Make-up days and unlisted days are both passed over, and either one also ends the block
        // gathered below.
        if (!entry || entry->Day != THolidayDay::Off)
            continue;
        THolidayBlock block{CivilDateOf(n), CivilDateOf(n), StatusOfEntry(*entry), 1};
        while (n + 1 <= last && EntryOf(n + 1) && EntryOf(n + 1)->Day == THolidayDay::Off) {
            ++n;
            block.Last = CivilDateOf(n);
            ++block.Days;
        }
        return block;
    }
    return std::nullopt;
}
