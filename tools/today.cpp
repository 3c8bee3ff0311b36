// Prints what the library knows of today: the figures of the date report that
// need no window.
#include <cstdio>

#include "calendar/CnCalendar.h"
#include "platform/Clock.h"
#include "platform/FormatDateTime.h"

int main() {
    const TDateTime now = Now();
    int y, m, d;
    DecodeDate(now, y, m, d);
    std::printf("陽曆: %s\n", FormatDateTime("dd-mmmm-yyyy (dddd) hh:nn:ss", now).c_str());
    std::printf("公曆日數：%d\n", CalendarDayNumber(y, m, d));
    std::printf("等效標準日數：%d\n", StandardDayNumber(y, m, d));
    std::printf("星期：%d\n", WeekdayOf(y, m, d));
    return 0;
}
