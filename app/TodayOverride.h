// TodayOverride: YUELIN_TODAY=YYYY-MM-DD stands in for today's date in the
// window and its reminders, as it does in yuelin-cli (for tests and scripts),
// read by the command line's own reading of it. The clock then runs from that
// day at the system's time of day, so midnight comes when it comes and the
// next day follows.
//
//   ApplyTodayOverride("2025-10-06", TLanguage::English)  -> ""; Now() is on 6 October 2025
//   ApplyTodayOverride("2025-02-29", TLanguage::English)
//       -> "YUELIN_TODAY: 2025-02-29 does not exist: 2025-02 has 28 days"; the clock unchanged
//   ApplyTodayOverride(nullptr, ...), ApplyTodayOverride("", ...)  -> ""; the system's clock
#pragma once

#include <string>

#include "calendar/Language.h"

// The error in Language, or empty when the clock was set (or left alone).
std::string ApplyTodayOverride(const char* Value, TLanguage Language);
