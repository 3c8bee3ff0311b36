/*
 * Builds the holiday calendar for a command in steps: the context's environment with --region laid
 * over it, the region which that yields, then the files of the years asked for. An empty region
 * ends the steps early, with an empty calendar and no warnings. Errors that the load reports do
 * not throw but are gathered as warning lines beside whatever calendar it gave.
 */
#include "cli/CliHolidays.h"

#include <algorithm>

#include "cli/ArgumentText.h"
#include "cli/CliArguments.h"

namespace {

// A region names a folder: letters, digits and '-'.
bool IsRegionWord(const std::string& Word) {
    // The word becomes part of a path, so '.' and '/' must stay out: "cn" passes, "../x" does not,
    // nor does an empty word or one of 17 characters.
    return !Word.empty() && Word.size() <= 16 && std::all_of(Word.begin(), Word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

THolidayEnvironment CliHolidayEnvironment(const TCliOptions& Options, const TCliContext& Context) {
    THolidayEnvironment environment = Context.Holidays;
    const std::vector<std::string> regions = Options.ValuesOf(RegionOption.Name);
    if (!regions.empty()) {
        const std::string& region = regions.back();  // given twice, the last counts
        // "none" passes this test like a country code; RegionOf is what gives an empty region for
        // it.
        if (!IsRegionWord(region))
            throw ECliInputError(
                Msg("--region: %1 is not a region: expected a country code such as cn, or none", {Quoted(region)}));
        environment.Region = region;
    }
    return environment;
}

TCliHolidays LoadCliHolidays(const TCliOptions& Options, const TCliContext& Context, int FirstYear, int LastYear) {
    TCliHolidays holidays;
    holidays.Environment = CliHolidayEnvironment(Options, Context);
    holidays.Region = RegionOf(holidays.Environment);
    if (holidays.Region.empty()) return holidays;
    THolidayLoad load = LoadHolidays(HolidayFolders(holidays.Region, holidays.Environment), FirstYear, LastYear);
    holidays.Calendar = std::move(load.Calendar);
    for (const std::string& error : load.Errors) holidays.Warnings += "yuelin-cli: " + Escaped(error) + "\n";
    return holidays;
}

TCliHolidays LoadCliHolidaysAround(const TCliOptions& Options, const TCliContext& Context, int Year) {
    return LoadCliHolidays(Options, Context, Year - 1, Year + 1);
}

TCliText NoScheduleText(const TCliHolidays& Holidays, int Year) {
    if (Holidays.Region.empty())
        return Msg("no region for the schedule of days off (--region none, or a locale without a country)");
    return Msg("no schedule of days off for %1 in region %2", {std::to_string(Year), Holidays.Region});
}
