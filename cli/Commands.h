// Commands: the registry of the command line's commands, in the order the
// usage lists them, and the plain texts that more than their command shows.
//
//   FindCommand("lunar") -> &LunarCommand      FindCommand("moon") -> nullptr
//   TermsText(2024)      -> "小寒 2024-01-06 04:49\n大寒 ..."
//   TermsText(2024, NamesOf(TLanguage::English)) -> "Minor Cold 2024-01-06 04:49\n..."
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/Names.h"
#include "cli/Command.h"

extern const TCommand ReportCommand;
extern const TCommand MonthCommand;
extern const TCommand TermsCommand;
extern const TCommand MoonsCommand;
extern const TCommand LunarCommand;
extern const TCommand SolarCommand;
extern const TCommand FestivalsCommand;
extern const TCommand TodayCommand;
extern const TCommand IcsCommand;
extern const TCommand HolidaysCommand;
extern const TCommand WorkdayCommand;
extern const TCommand DaysCommand;

extern const std::array<const TCommand*, 12> Commands;

const TCommand* FindCommand(std::string_view Name);

// The report's lines for stdout: joined by "\n", with a final "\n". The first
// line keeps the carriage return the window's report area holds.
// In another language than Traditional Chinese, the report says one fact a
// line, each with its label in that language.
std::string ReportText(int Year, int Month, int Day, int Hour, const TNames& Names = NamesOf());

// The year's terms in calendar order, 小寒 first, one a line: "小寒 2024-01-06 04:49",
// the moment as the report's term table presents it.
std::string TermsText(int Year, const TNames& Names = NamesOf());

// The festivals whose civil date falls in Year, one a line in date order:
// "2025-10-06\t中秋節".
std::string FestivalsText(int Year, const TNames& Names = NamesOf());
