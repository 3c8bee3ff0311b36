// yuelin-cli moons [YYYY]: the year's new and full moons and their instants.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "calendar/CnCalendar.h"
#include "calendar/Names.h"
#include "cli/CliArguments.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"

namespace {

constexpr const char* kDescription = CLI_TEXT(
    "Prints the year's new moons (朔) and full moons (望) in the order they fall,\n"
    "one a line: the name, the date and the time (UTC+8) to the second:\n"
    "\n"
    "  朔 2025-01-29 20:35:54\n"
    "\n"
    "A new moon's day is the first of a lunar month. Without arguments: the\n"
    "current year. Years -849..2100.\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     CLI_TEXT("one JSON document instead: an array of {\"phase\" (\"new\" or \"full\"), \"name\", \"date\", \"time\"}, "
              "in the same order")},
    LangOption,
};

std::string Clock(const TMoonPhaseTime& P) {
    // Modulo 100 leaves a time as it is and bounds any int to three characters, "-99" at the
    // longest, so the text needs at most 12 of the 16 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", P.Hour % 100, P.Minute % 100, P.Second % 100);
    return text;
}

std::string Moons(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    const int year = Args.empty() ? CivilToday(Context).Year : ParseYear(Args[0], FirstLunarYear, LastLunarYear);
    // ParseYear was given the table's bounds for a typed year, so this is for the current year,
    // when the clock stands past 2100.
    if (year > LastLunarYear)
        throw ECliInputError(Msg("this year lies outside the years -849..2100 of the table of the sky"));
    const std::vector<TMoonPhaseTime> phases = MoonPhasesOf(year);
    const TNames& names = CliLanguageOf(Options, Context.Language).Names();
    if (Options.Has("--json")) {
        // ordered_json keeps the keys in the order written below, where plain json would sort
        // them. Starting from array() makes an empty list print as [] and not as null.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // The phase stays "new" or "full" in every language, so a script can test it, while the
        // name follows the chosen language.
        for (const TMoonPhaseTime& p : phases)
            list.push_back({{"phase", p.Phase == TMoonPhase::NewMoon ? "new" : "full"},
                            {"name", names.MoonPhase(p.Phase)},
                            {"date", DateText(p.Date.Year, p.Date.Month, p.Date.Day)},
                            {"time", Clock(p)}});
        return list.dump(2, ' ', false) + "\n";
    }
    std::string out;
    // The order is the one MoonPhasesOf gives; neither this form nor the JSON sorts anything.
    for (const TMoonPhaseTime& p : phases)
        out += names.MoonPhase(p.Phase) + " " + DateText(p.Date.Year, p.Date.Month, p.Date.Day) + " " + Clock(p) + "\n";
    return out;
}

}  // namespace

constexpr TCommand MoonsCommand = {
    .Name = "moons",
    .Synopsis = "[YYYY]",
    .Summary = CLI_TEXT("the year's new and full moons and their moments"),
    .Description = kDescription,
    .Options = kOptions,
    .Run = Moons,
};
