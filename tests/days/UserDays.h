// A user's day as a test writes one, every field but the rule optional
// (GCC 12 warns of designated initializers that leave members out).
//
//   Day("mom", "媽媽生日", {TDayCalendar::Lunar, 8, 15}, 3)   // reminded 3 days before
//   Day("", "結婚紀念日", {TDayCalendar::Gregorian, 9, 18})   // no UID yet: a file gives one
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "days/UserDay.h"

inline TUserDay Day(std::string Uid, std::string Name, TDayRule Rule, std::optional<int> Remind = {},
                    std::string Note = "", TCivilDate First = {}) {
    TUserDay day;
    day.Uid = std::move(Uid);
    day.Name = std::move(Name);
    day.Rule = Rule;
    day.RemindDaysBefore = Remind;
    day.Note = std::move(Note);
    day.First = First;
    return day;
}
