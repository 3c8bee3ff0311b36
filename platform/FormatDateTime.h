// FormatDateTime: a moment written by a pattern.
//
// Pattern letters (lower case; every other character is copied unchanged):
//   dd two-digit day      ddd / dddd  the locale's short / full weekday name
//   m  month              mm two-digit month     mmmm the locale's full month name
//   yyyy four-digit year  nn / ss two-digit minutes / seconds
//   hh / h  hour with / without a leading zero, on the 24-hour clock unless an
//           "am/pm" follows before the next hour letter: then on the 12-hour
//           clock (0 -> 12, 13..23 -> 1..11)
//   am/pm   "am" before noon, "pm" from noon, each letter in the pattern's case
//
//   FormatDateTime("dd-mmmm-yyyy (dddd)", 40240)           -> "03-March-2010 (Wednesday)"
//   FormatDateTime("hh:nn:ss (h:nn:ss am/pm)", 13h05m09s)  -> "13:05:09 (1:05:09 pm)"
#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

std::string FormatDateTime(std::string_view Pattern, TDateTime Moment);
