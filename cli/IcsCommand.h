// IcsCommand: `yuelin-cli ics`, the command line's iCalendar feed (IcsFeed):
// its help, and the reading of its options into a request. Every option is
// checked before the writer is handed back, so that bad input leaves nothing
// on stdout.
//
//   IcsCommand({}, {--years 2025 --festivals}, context)  -> writes 2025's festivals
//   IcsCommand({}, {--years 2026-2025}, context)  throws "years 2026-2025 run backwards: ..."
#pragma once

#include <string>
#include <vector>

#include "cli/CliCommands.h"

extern const char* const IcsHelp;

TCliWriter IcsCommand(const std::vector<std::string>& Args, const TCliOptions& Options, const TCliContext& Context);
