/*
 * Gives commands their common ground: the help assembled from a command's table entry, argument
 * checks that throw input errors, and today's date, which an override in the context replaces
 * before the clock is consulted.
 */
#include "cli/Command.h"

#include "calendar/CnCalendar.h"
#include "cli/ArgumentText.h"

std::string CommandHelp(const TCommand& C, TLanguage Language) {
    std::string synopsis = C.Name;
    // Synopsis is dereferenced, so a command without arguments needs "" and not null; the test
    // then spares the usage line a trailing blank.
    if (*C.Synopsis != '\0') synopsis += std::string(" ") + C.Synopsis;
    std::string help = Msg("Usage: yuelin-cli %1", {synopsis}).In(Language);
    help += "\n\n";
    help += Translated(Language, C.Description);
    if (!C.Options.empty()) {
        help += '\n';
        help += OptionsHelp(C.Options, Language);
    }
    return help;
}

void AtMost(const TWords& Args, std::size_t Count) {
    // Args[Count] is the first word too many: with Count 1 and the words "list x y", the message
    // names 'x'.
    if (Args.size() > Count) throw ECliInputError(Msg("too many arguments: %1", {Quoted(Args[Count])}));
}

void NeedLunarDate(const TCivilDate& D) {
    int year, month, day;
    bool leap;
    if (!LunarDateOf(D.Year, D.Month, D.Day, year, month, day, leap))
        throw ECliInputError(
            Msg("%1 lies outside the lunar table's years -849..2100", {DateText(D.Year, D.Month, D.Day)}));
}

TCivilDate CivilToday(const TCliContext& Context) {
    // DecodeDate serves only as a check of the range; the second call overwrites all three values
    // with the calendar's own name for the day.
    int year, month, day;
    // The clock's day has one number in both counts; the calendar names it.
    if (!DecodeDate(Context.Now, year, month, day) ||
        !DateOfStandardDayNumber(StandardDayNumberOf(Context.Now), year, month, day))
        throw ECliInputError(Msg("the clock is outside the years 1..9999"));
    return {year, month, day};
}

TCivilDate TodayOf(const TCliContext& Context) {
    if (Context.TodayOverride.empty()) return CivilToday(Context);
    return ParseTodayOverride(Context.TodayOverride);
}
