// OwnDay: one of the user's own days (a lunar birthday, a memorial day) that
// falls on a date, as plain values.
//
// The user's days are data, not calendar arithmetic: the days library reads
// them from the user's file and tells which fall on a date; the calendar
// itself leaves a day's list empty. A view names each by its Name, as the
// user wrote it, in any language.
//
//   {"3f2a9c1e-...", "媽媽生日"}   -> a cell's mark, "媽媽生日" in its tooltip
#pragma once

#include <string>

struct TOwnDay {
    std::string Uid;   // the day's UID in the user's file, the same from run to run
    std::string Name;  // as the user wrote it (UTF-8)

    friend bool operator==(const TOwnDay&, const TOwnDay&) = default;
};
