/*
 * Reads the current moment through one replaceable source kept in a function-local static, so Now,
 * Today and TimeOfDay all follow a replaced clock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace {
TClockSource& Source() {
    static TClockSource source;
    return source;
}
}  // namespace

TDateTime SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    const TDate day = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // A leap second (tm_sec 60) is shown as the last millisecond of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return ComposeDateTime(day, EncodeTime(local.tm_hour, local.tm_min, second,
                                           static_cast<int>(ms < 0 ? ms + 1000 : ms)));
}

TDateTime Now() { return Source() ? Source()() : SystemNow(); }

// Today and TimeOfDay each read the clock anew, so two calls around midnight can fall on different
// days; where both parts must agree, split a single Now().
TDate Today() { return DatePart(Now()); }

TDateTime TimeOfDay() { return TimePart(Now()); }

void SetClockSource(TClockSource NewSource) { Source() = std::move(NewSource); }
