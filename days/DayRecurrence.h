// DayRecurrence: a day's rule as an RRULE (RFC 5545 with RFC 7529's RSCALE
// and SKIP), written as the file keeps it and read back from what the
// iCalendar library parsed. Only the days library's sources include it.
//
// Written:
//   lunar 八月十五    RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD
//   閏六月初一        RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=6L;BYMONTHDAY=1;SKIP=BACKWARD
//   Gregorian 10-31   FREQ=YEARLY (the month and day are DTSTART's)
//   29 February       RSCALE=GREGORIAN;FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;SKIP=BACKWARD
// The parts are in that order, which the library does not keep (it writes
// BYMONTHDAY first), so the text is made here.
//
// Read: a yearly rule of the Chinese or the Gregorian scale, with at most one
// month and one day (else DTSTART's, in the rule's scale), and no other
// part. SKIP matters only where the day can be missing (a leap month, day 30,
// 29 February), and must then be BACKWARD, the anniversary rules; any
// other rule is one yuelin cannot follow, and says which part.
//
//   ReadRecurrence(RSCALE=HEBREW;FREQ=YEARLY, ...)           -> {UnknownScale, "HEBREW"}
//   ReadRecurrence(FREQ=MONTHLY, ...)                        -> {Unfollowable, "FREQ=MONTHLY"}
//   ReadRecurrence(RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=6L;BYMONTHDAY=1, ...) -> {Unfollowable, "SKIP=OMIT"}
//   ReadRecurrence(RSCALE=CHINESE;FREQ=YEARLY, DTSTART 2025-10-06) -> {Lunar, 8, 15}
#pragma once

#include <libical/ical.h>

#include <string>

#include "days/DaysProblem.h"
#include "days/UserDay.h"

// The RRULE's value. FirstMonth and FirstDay are the Gregorian month and day
// that DTSTART will have: a plain Gregorian rule takes its day from them, and
// names it itself when they differ.
std::string RecurrenceText(const TDayRule& Rule, int FirstMonth, int FirstDay);

struct TRecurrenceRead {
    TDayRule Rule;
    TDaysProblemKind Problem = TDaysProblemKind::None;  // UnknownScale or Unfollowable
    std::string Detail;
};

// Start is DTSTART's value (a date, or the date of a date-time).
TRecurrenceRead ReadRecurrence(const icalrecurrencetype& Recurrence, const icaltimetype& Start);
