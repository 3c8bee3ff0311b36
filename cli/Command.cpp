#include "cli/Command.h"

#include "calendar/CnCalendar.h"
#include "cli/ArgumentText.h"

std::string CommandHelp(const TCommand& C) {
    std::string help = std::string("Usage: yuelin-cli ") + C.Name;
    if (*C.Synopsis != '\0') help += std::string(" ") + C.Synopsis;
    help += "\n\n";
    help += C.Description;
    if (!C.Options.empty()) {
        help += '\n';
        help += OptionsHelp(C.Options);
    }
    return help;
}

void AtMost(const TWords& Args, std::size_t Count) {
    if (Args.size() > Count) throw ECliInputError("too many arguments: " + Quoted(Args[Count]));
}

void NeedLunarDate(const TCivilDate& D) {
    int year, month, day;
    bool leap;
    if (!LunarDateOf(D.Year, D.Month, D.Day, year, month, day, leap))
        throw ECliInputError(DateText(D.Year, D.Month, D.Day) + " lies outside the lunar table's years -849..2100");
}

TCivilDate CivilToday(const TCliContext& Context) {
    int year, month, day;
    // The clock's day has one number in both counts; the calendar names it.
    if (!DecodeDate(Context.Now, year, month, day) ||
        !DateOfStandardDayNumber(StandardDayNumberOf(Context.Now), year, month, day))
        throw ECliInputError("the clock is outside the years 1..9999");
    return {year, month, day};
}

TCivilDate TodayOf(const TCliContext& Context) {
    if (Context.TodayOverride.empty()) return CivilToday(Context);
    try {
        return ParseCivilDate(Context.TodayOverride);
    } catch (const ECliInputError& e) {
        throw ECliInputError(std::string("YUELIN_TODAY: ") + e.what());
    }
}
