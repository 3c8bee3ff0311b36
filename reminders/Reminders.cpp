/*
 * Turns a day's facts, the schedule's word on tomorrow and the user's own days into titled
 * reminders. ReminderDayOf makes all the schedule lookups, and RemindersOf only words the result.
 * Keys are built without Names, from the ISO date, a kind and numbers or ids, so a change of
 * language leaves them the same.
 */
#include "reminders/Reminders.h"

#include <cstdio>

#include "calendar/CnCalendar.h"
#include "holidays/HolidayCalendar.h"

namespace {

// A key stays one line, whatever a user's id holds.
std::string OneLine(std::string Text) {
    for (char& c : Text)
        if (c == '\n' || c == '\r') c = ' ';
    return Text;
}

std::string DateLine(const TCivilDate& D, const TNames& Names) {
    return Names.DateAndWeekday(D, WeekdayOf(D.Year, D.Month, D.Day));
}

}  // namespace

TReminderDay ReminderDayOf(TDayFacts Today, const THolidayCalendar& Schedule, std::vector<TOwnDayEntry> OwnDays) {
    TReminderDay day;
    const TCivilDate date = Today.Date;
    const TCivilDate tomorrow = DaysAfter(date, 1);
    Today.Holiday = Schedule.StatusOf(date);
    day.Tomorrow = Schedule.StatusOf(tomorrow);
    // Counts the days only on the eve of a block. On 30 September, with days off from 1 to 8
    // October, the count is 8; on 1 October today is itself off, so it stays 0 and RemindersOf
    // says nothing about the 2nd. The test of First skips a block that does not start tomorrow.
    if (day.Tomorrow.Day == THolidayDay::Off && Today.Holiday.Day != THolidayDay::Off)
        if (const std::optional<THolidayBlock> block = Schedule.NextOffBlock(date); block && block->First == tomorrow)
            day.TomorrowOffDays = block->Days;
    // Moved last, since the test above still reads Today.Holiday.
    day.Today = std::move(Today);
    day.OwnDays = std::move(OwnDays);
    return day;
}

std::vector<TReminder> RemindersOf(const TReminderDay& Day, const TNames& Names) {
    std::vector<TReminder> reminders;
    const TDayFacts& f = Day.Today;
    // Such a date gives no reminders at all, the user's own days included.
    if (f.NeverWas()) return reminders;
    const std::string date = IsoDateText(f.Date);
    const std::string today = DateLine(f.Date, Names);
    std::string todayInFull = today;
    if (f.Lunar) todayInFull.append("\n").append(Names.LunarDateInFull(*f.Lunar));

    // 清明節 on 清明 is one reminder, the term's, under the festival's name.
    const std::optional<TFestival> merged = FestivalOfTerm(f);
    for (TFestival festival : f.Festivals.All()) {
        // With no merged festival the optional is empty and equals none, so nothing is skipped.
        if (festival == merged) continue;
        // The key holds the enumerator's number, so reordering TFestival would change the keys a
        // sender has kept.
        reminders.push_back({date + " festival " + std::to_string(static_cast<int>(festival)),
                             Names.Festival(festival), todayInFull});
    }
    if (f.Term) {
        const std::string moment = Names.BeijingTime(TermTimeText({0, 0, f.Term->Hour, f.Term->Minute}));
        const std::string title = merged ? Names.Festival(*merged) : Names.Term(f.Term->Term);
        // The term's name stays in the body, because the title may carry the festival's name
        // instead.
        reminders.push_back({date + " term " + std::to_string(NameIndexOf(f.Term->Term)), title,
                             today + "\n" + Names.Term(f.Term->Term) + " " + moment});
    }

    const TCivilDate tomorrow = DaysAfter(f.Date, 1);
    if (Day.Tomorrow.Day == THolidayDay::Work) {
        reminders.push_back({date + " tomorrow work", Names.TomorrowMakeUp(),
                             DateLine(tomorrow, Names) + "\n" + Names.HolidayStatusText(Day.Tomorrow)});
    } else if (Day.Tomorrow.Day == THolidayDay::Off && Day.TomorrowOffDays > 0) {
        // The range includes both ends, hence the - 1: 8 days from 1 October end on the 8th.
        reminders.push_back({date + " tomorrow off", Names.TomorrowOffText(Day.Tomorrow, Day.TomorrowOffDays),
                             Names.DateRange(tomorrow, DaysAfter(tomorrow, Day.TomorrowOffDays - 1))});
    }

    for (const TOwnDayEntry& own : Day.OwnDays) {
        const std::string& id = own.Id.empty() ? own.Name : own.Id;
        // The body gives the day itself, not the day of the reminder: 3 days before, seen on 6
        // October, is the 9th.
        reminders.push_back({date + " own " + std::to_string(own.DaysBefore) + " " + OneLine(id),
                             Names.DaysAheadText(own.Name, own.DaysBefore),
                             DateLine(DaysAfter(f.Date, own.DaysBefore), Names)});
    }
    return reminders;
}
