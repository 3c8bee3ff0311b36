// DaysFile: the user's days as their iCalendar file holds them (days.ics),
// read and changed without losing anything else the file holds.
//
// Each day is a VEVENT with a yearly rule (DayRecurrence.h):
//
//   BEGIN:VEVENT
//   UID:0b7e4c1a-3f52-4e0c-9a55-52d0c8d3e2a1
//   DTSTAMP:20250101T000000Z
//   DTSTART;VALUE=DATE:20251006                 the first occurrence
//   RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD
//   SUMMARY:媽媽生日
//   DESCRIPTION:a note                           when there is one
//   BEGIN:VALARM                                 a reminder three days before
//   ACTION:DISPLAY
//   DESCRIPTION:媽媽生日
//   TRIGGER:-P3D
//   END:VALARM
//   END:VEVENT
//
// A VEVENT without RRULE is no day of ours and is kept as it is, as is every
// other component (VTODO, VTIMEZONE, X-...). A day's reminder is its first
// VALARM whose TRIGGER is a whole number of days before its start (-P3D,
// -P1W, -PT48H, PT0S on the day); other alarms are kept unread.
//
// Reading checks the whole file with the iCalendar library, line by line.
// A file it cannot read wholly (bad syntax, an unknown RSCALE, a rule it
// cannot follow, a day without UID or DTSTART, two days with one UID) is
// refused: Problem() names its first faulty line, Days() holds the days it
// could read, and it cannot be changed. A file it can read is changed in
// place: a change rewrites the lines of the day it touches that say something
// new (and DTSTAMP), so every other line, parameter, property, alarm and
// component is written back byte for byte.
//
//   TDaysFile f = TDaysFile::Read(text);
//   f.Problem()                    -> none, or {Syntax, 7, "..."}
//   f.Days()[0]                    -> {uid, "媽媽生日", {Lunar, 8, 15}, 3 days before, "", 2025-10-06}
//   f.Add({.Name = "阿公生日", .Rule = {Lunar, 6, 1, true}}, now)   -> its new UID
//   f.Change(changedDay, now)      -> true; only its SUMMARY and DTSTAMP lines differ when only its name did
//   f.Remove(uid)                  -> true
//   f.Text()                       -> the file's new text
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "days/DaysProblem.h"
#include "days/IcsDocument.h"
#include "days/UserDay.h"

class TDaysFile {
public:
    // A file not written yet: a calendar without days.
    TDaysFile();
    static TDaysFile Read(std::string_view Text);

    const TDaysProblem& Problem() const { return problem_; }
    bool CanChange() const { return !problem_; }
    const std::vector<TUserDay>& Days() const { return days_; }
    const TUserDay* Find(std::string_view Uid) const;

    // The changes, of a file that can be changed; Stamp (seconds since 1970
    // UTC) is the DTSTAMP they write. A day whose First is {} gets the first
    // occurrence from 1 January of Stamp's year. A day the file could not
    // read back is refused (CanHold).
    // Adds the day, under a new UID when its own is empty: the UID, or ""
    // when the file cannot be changed or holds that UID already.
    std::string Add(TUserDay Day, std::int64_t Stamp);
    // The day of Day.Uid becomes Day: false when there is none. A new rule
    // with the old First starts from the old First's year.
    bool Change(TUserDay Day, std::int64_t Stamp);
    bool Remove(std::string_view Uid);

    std::string Text() const { return WriteIcsDocument(document_); }

private:
    TUserDay Completed(TUserDay Day, std::int64_t Stamp) const;
    TIcsNode NewComponent(const std::string& Name) const;
    TIcsNode NewAlarm(const TUserDay& Day) const;
    TIcsNode& EventOf(std::size_t Day) { return document_.Calendar.Children[events_[Day]]; }
    std::string Line(const std::string& Text) const { return WithLineEnds(Text, document_.LineEnd); }

    TIcsDocument document_;
    std::vector<TUserDay> days_;
    std::vector<std::size_t> events_;  // each day's VEVENT among the calendar's children
    TDaysProblem problem_;
};

// Whether the file can hold the day as it is: a rule of a month 1..12 and
// a day of it (a leap month that never occurs falls in the ordinary one), a
// UID, name and note that IsDayText takes (a note may break lines), and a
// reminder not after the day.
bool CanHold(const TUserDay& Day);

// A new UID for a day: a random UUID ("0b7e4c1a-3f52-4e0c-9a55-52d0c8d3e2a1").
std::string NewDayUid();
