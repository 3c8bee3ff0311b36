// yuelin-cli solar LUNAR-YEAR MONTH DAY [leap]: a lunar date's date.
#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "calendar/LunarDate.h"

namespace {

// Looks up the civil date of a lunar date given as words and returns it as a line of text or as
// JSON. Solar parses the words, searches the lunar table once and, when nothing is found, works
// out which error to throw. RunCli turns that error into one line on stderr with status 2.
constexpr const char* kDescription = CLI_TEXT(
    "Prints the date, YYYY-MM-DD, of a lunar date: LUNAR-YEAR of the lunar\n"
    "table (-849..2100), MONTH 1..12, DAY 1..30, and the word leap for the leap\n"
    "month of that number. A leap month the year does not have, or a day its\n"
    "month does not have, is an error.\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr, CLI_TEXT("one JSON document instead: {\"date\": \"YYYY-MM-DD\"}")},
    LangOption,
};

TCliText LunarText(const TLunarDate& L) {
    return Msg("lunar date %1", {std::to_string(L.Year) + " " + std::to_string(L.Month) + " " +
                                 std::to_string(L.Day) + (L.IsLeap ? " leap" : "")});
}

std::string Solar(const TWords& Args, const TCliOptions& Options, const TCliContext&) {
    const TLunarDate L = ParseLunarDate(Args);
    const std::optional<TCivilDate> found = CivilDateOfLunar(L);
    if (!found) {
        TLunarDate day29 = L;
        day29.Day = 29;
        // A missing day 30 has two causes, so day 29 of the same month is tried: if it has a date,
        // the month exists and is merely short. A leap month the year lacks fails both lookups and
        // gets the general message below.
        if (L.Day == 30 && CivilDateOfLunar(day29))
            throw ECliInputError(Msg("%1 does not exist: that month has 29 days", {LunarText(L)}));
        throw ECliInputError(Msg("no day has the %1 in the lunar table", {LunarText(L)}));
    }
    const TCivilDate date = *found;
    if (Options.Has("--json")) return SolarJson(date.Year, date.Month, date.Day);
    return DateText(date.Year, date.Month, date.Day) + "\n";
}

}  // namespace

constexpr TCommand SolarCommand = {
    .Name = "solar",
    .Synopsis = "LUNAR-YEAR MONTH DAY [leap]",
    .Summary = CLI_TEXT("the date of a lunar date"),
    .Description = kDescription,
    .Options = kOptions,
    .Run = Solar,
};
