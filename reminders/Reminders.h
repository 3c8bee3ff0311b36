// Reminders: what a day tells its user, as desktop notifications say it.
//
// A day's reminders are, in this order: each of its festivals; its solar term
// with the moment it begins (on 清明 and 冬至 the festival named after the
// term stands for both, with the term's moment); tomorrow's place in the
// schedule of days off where it breaks the ordinary week, a make-up working
// day ("明天補班") or the first of days off in a row ("明天起休假 8 天
// (國慶節)"); and the user's own days that remind on this day, on the day
// itself or a chosen number of days before. Each has a title, a body and a
// key naming it uniquely among all days' reminders, so that a sender can
// keep what it sent and send each once (SentReminders.h). RemindersOf is
// pure: it reads nothing but its input and speaks the language of Names.
//
// ReminderDayOf gathers the input from a day's facts and the schedule; the
// user's own days come as entries of a name and an offset, from whoever
// keeps them.
//
//   const TReminderDay day = ReminderDayOf(DayFactsOf({2025, 10, 6}), schedule);
//   RemindersOf(day, NamesOf())
//     -> {{"2025-10-06 festival 7", "中秋節", "2025年10月6日 星期一\n農曆乙巳(蛇)年八月十五"}}
//   RemindersOf(ReminderDayOf(DayFactsOf({2025, 9, 30}), schedule), NamesOf())
//     -> {{"2025-09-30 tomorrow off", "明天起休假 8 天 (國慶節)", "2025年10月1日 至 2025年10月8日"}}
//   ReminderDayOf(facts, schedule, {{"媽媽生日", 3}})   // + "3 天後：媽媽生日", the day's date below
#pragma once

#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/Holiday.h"
#include "calendar/Names.h"

class THolidayCalendar;

// One of the user's own days that reminds on the day in question: its name,
// how many days before it the reminder comes (0: on the day), and what tells
// two days of one name apart (their UID; the name when empty).
struct TOwnDayEntry {
    std::string Name;
    int DaysBefore = 0;
    std::string Id;
};

// Everything a day's reminders are made of.
struct TReminderDay {
    TDayFacts Today;  // with the schedule's status filled in
    // Tomorrow's place in the schedule, and when it starts days off in a
    // row, how many (0 otherwise).
    THolidayStatus Tomorrow;
    int TomorrowOffDays = 0;
    std::vector<TOwnDayEntry> OwnDays;
};

struct TReminder {
    std::string Key;  // "YYYY-MM-DD kind ...", one line, unique among every day's reminders
    std::string Title;
    std::string Body;

    friend bool operator==(const TReminder&, const TReminder&) = default;
};

// Today's facts (of any detail from Cell on) with the schedule's word on today and tomorrow.
TReminderDay ReminderDayOf(TDayFacts Today, const THolidayCalendar& Schedule, std::vector<TOwnDayEntry> OwnDays = {});

std::vector<TReminder> RemindersOf(const TReminderDay& Day, const TNames& Names);
