#include "app/TodayOverride.h"

#include "calendar/CnCalendar.h"
#include "cli/CliArguments.h"
#include "platform/Clock.h"

std::string ApplyTodayOverride(const char* Value, TLanguage Language) {
    if (Value == nullptr || *Value == '\0') return {};
    TCivilDate day;
    try {
        day = ParseTodayOverride(Value);
    } catch (const ECliInputError& e) {
        return e.Text().In(Language);
    }
    // Whole days from the system's today; the calendar's name of a day (Julian
    // before the reform) becomes the day count through its day number.
    const double shift = DateOfStandardDay(StandardDayNumber(day.Year, day.Month, day.Day)) - DatePart(SystemNow());
    SetClockSource([shift] {
        const TDateTime now = SystemNow();
        return ComposeDateTime(DatePart(now) + shift, TimePart(now));
    });
    return {};
}
