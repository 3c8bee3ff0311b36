// Clock: the current moment in local time, as a TDateTime.
//
// The source can be replaced (tests fix the time; a long run advances it);
// with none set, the system clock is read.
//
//   Now()       -> 46371.5184...  (moment)
//   Today()     -> 46371.0        (the whole day of Now())
//   TimeOfDay() -> 0.5184...      (the fraction of Now())
#pragma once

#include <functional>

#include "platform/DateTime.h"

using TClockSource = std::function<TDateTime()>;

TDateTime Now();
TDate Today();
TDateTime TimeOfDay();

// Replaces the clock; an empty source restores the system clock.
void SetClockSource(TClockSource Source);

// The system's local time, to the millisecond.
TDateTime SystemNow();
