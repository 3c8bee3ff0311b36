/*
 * Keeps the table of commands and finds one by its exact name; an unknown word gives null, so
 * callers must test the result.
 */
#include "cli/Commands.h"

// The size must match the number of entries: a missing one would leave a null pointer, which
// FindCommand would dereference.
const std::array<const TCommand*, 12> Commands = {
    &ReportCommand,    &MonthCommand, &TermsCommand, &MoonsCommand,    &LunarCommand,   &SolarCommand,
    &FestivalsCommand, &TodayCommand, &IcsCommand,   &HolidaysCommand, &WorkdayCommand,
    &DaysCommand,
};

const TCommand* FindCommand(std::string_view Name) {
    for (const TCommand* c : Commands)
        if (Name == c->Name) return c;
    return nullptr;
}
