/*
 * Lays out one month as lines of text for a terminal. MonthGridText first collects a cell for each
 * day, with empty cells filling up the first and last week, then writes the title, the header and
 * each week's numbers and texts. The helpers turn one cell into a string of fixed column width.
 * Colour goes on inside that width, and today's reverse video goes round the finished cell last.
 */
#include "cli/MonthGrid.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/DayFacts.h"
#include "calendar/DayTexts.h"
#include "cli/TextWidth.h"

namespace {

const char* const kReverse = "\x1b[7m";
// Codes 27 and 39 end just the reverse video and just the text colour. A full reset after a red
// number would also end today's reverse video in the middle of its cell.
const char* const kReverseOff = "\x1b[27m";
const char* const kRed = "\x1b[31m";
const char* const kGreen = "\x1b[32m";
const char* const kColourOff = "\x1b[39m";

// A cell left at its defaults is an empty place before the first day or after the last. At most
// one of IsTerm and IsFestival is set, as a festival's name replaces the term.
struct TCell {
    int Day = 0;  // 0: no day here
    std::string Text;
    bool IsTerm = false;
    bool IsFestival = false;
    bool IsToday = false;
};

std::string Coloured(const std::string& Text, const char* Colour, bool On) {
    return On && !Text.empty() ? Colour + Text + kColourOff : Text;
}

// The day number: two places ending in the cell's fifth column, with the
// bracket marker of today on both sides when there is no colour.
std::string NumberCell(const TCell& c, int Column, bool Colour, int Width) {
    if (c.Day == 0) return std::string(static_cast<std::size_t>(Width), ' ');
    const std::string digits = std::to_string(c.Day);
    const bool bracket = c.IsToday && !Colour;
    const std::string marked = bracket ? "[" + digits + "]" : digits;
    // The bracketed form gets one column more for its closing bracket, so the digits do not move:
    // day 18 has three blanks before it, "[18]" has two, and the 8 is in the fifth column both
    // times.
    std::string cell = PadLeft(marked, bracket ? 6 : 5);
    const bool weekend = Column == 0 || Column == 6;
    const std::size_t lead = cell.size() - marked.size();
    cell = cell.substr(0, lead) + Coloured(marked, kRed, Colour && weekend);
    // Measured after the colouring, so this relies on DisplayWidth giving the escape sequences no
    // columns.
    return cell + std::string(static_cast<std::size_t>(Width - DisplayWidth(cell)), ' ');
}

// A cell's text in lines of at most Width columns: one, or two broken at the
// last blank that lets the first fit.
std::vector<std::string> TextLines(const std::string& Text, int Width) {
    if (DisplayWidth(Text) <= Width) return {Text};
    // Tries the blanks from the right: "Insects Wake" takes 12 columns, so in width 10 it breaks
    // into "Insects" and "Wake". Testing blank > 0 also keeps blank - 1 from wrapping round.
    for (std::size_t blank = Text.rfind(' '); blank != std::string::npos && blank > 0;
         blank = Text.rfind(' ', blank - 1))
        if (DisplayWidth(Text.substr(0, blank)) <= Width) return {Text.substr(0, blank), Text.substr(blank + 1)};
    return {Text};
}

std::string TextCell(const TCell& c, const std::string& Line, bool Colour, int Width) {
    // Held at 0 or more, since a negative number would turn into a huge count of blanks below. An
    // odd blank goes to the right: 3 spare columns give 1 and 2.
    const int spare = std::max(Width - DisplayWidth(Line), 0);
    const std::string left(static_cast<std::size_t>(spare / 2), ' ');
    const std::string right(static_cast<std::size_t>(spare - spare / 2), ' ');
    const char* colour = c.IsFestival ? kRed : kGreen;
    return left + Coloured(Line, colour, Colour && (c.IsTerm || c.IsFestival)) + right;
}

std::string Today(const std::string& Cell, const TCell& c, bool Colour) {
    return Colour && c.IsToday ? kReverse + Cell + kReverseOff : Cell;
}

std::string Title(int Year, int Month, int FirstDay, int LastDay, const TNames& Names) {
    std::string title = Names.CivilMonth(Year, Month);
    int y1, y2, m, d;
    bool leap;
    // February 2024 begins in 癸卯 and ends in 甲辰, so both years are named. If either end of the
    // month has no lunar date, the title is the civil month alone.
    if (LunarDateOf(Year, Month, FirstDay, y1, m, d, leap) && LunarDateOf(Year, Month, LastDay, y2, m, d, leap))
        title += "  " + Names.LunarYear(y1) + (y1 == y2 ? "" : " / " + Names.LunarYear(y2));
    return title;
}

}  // namespace

std::string MonthGridText(int Year, int Month, const TGridStyle& Style) {
    // Zeros mean no mark, as days count from 1. The date is decoded, then named anew from its day
    // number, and goes back to zeros if that fails.
    int todayYear = 0, todayMonth = 0, todayDay = 0;
    // The day's own number names it as the calendar does (Julian before the reform).
    if (Style.Today && DecodeDate(*Style.Today, todayYear, todayMonth, todayDay) &&
        !DateOfStandardDayNumber(StandardDayNumberOf(*Style.Today), todayYear, todayMonth, todayDay))
        todayYear = todayMonth = todayDay = 0;

    const TNames& names = *Style.Names;
    const bool english = names.Language() == TLanguage::English;
    const int width = english ? EnglishCellWidth : CellWidth;
    const int gridWidth = 7 * width + 6;

    // The days in their places, seven to a week.
    std::vector<TCell> cells;
    int firstDay = 0, lastDay = 0;
    for (int d = 1, n = MonthDayCount(Year, Month); d <= n; ++d) {
        // The gap needs no filler: Thursday 1582-10-04 is followed by Friday the 15th, which
        // simply takes the next cell.
        if (CalendarKindOf(Year, Month, d) == TCalendarKind::Gap) continue;
        if (cells.empty()) cells.resize(static_cast<std::size_t>(WeekdayOf(Year, Month, d)));
        if (firstDay == 0) firstDay = d;
        lastDay = d;
        TCell c;
        c.Day = d;
        // A festival takes the place of the day's text: a terminal may say
        // what the window's cells leave to their tooltip.
        const TDayFacts facts = DayFactsOf({Year, Month, d}, TFactsDetail::Cell);
        c.IsFestival = !facts.Festivals.Empty();
        if (c.IsFestival) {
            // A terminal has room for the whole name in Chinese; English takes the cell's form.
            const TFestival first = facts.Festivals.First();
            c.Text = english ? names.FestivalShort(first) : names.Festival(first);
        } else {
            const TCellText cell = CellTextOf(facts, TCellMode::Lunar, names);
            c.Text = *cell.Text;
            c.IsTerm = cell.Kind == TCellTextKind::Term;
        }
        c.IsToday = Year == todayYear && Month == todayMonth && d == todayDay;
        cells.push_back(std::move(c));
    }
    // Rounds up to whole weeks, so that the loops below can read seven cells at a time: February
    // 2024 has 4 empty cells and 29 days, 33 in all, and 39 / 7 * 7 gives 35.
    cells.resize((cells.size() + 6) / 7 * 7);

    std::string out = TrimRight(PadCentre(Title(Year, Month, firstDay, lastDay, names), gridWidth)) + "\n";
    std::string header;
    for (int w = 0; w < 7; ++w) {
        if (w > 0) header += ' ';
        header += PadCentre(names.Weekday(w), width);
    }
    out += TrimRight(header) + "\n";
    for (std::size_t week = 0; week < cells.size(); week += 7) {
        std::string numbers;
        std::vector<std::vector<std::string>> lines(7);
        std::size_t rows = 1;
        for (int w = 0; w < 7; ++w) {
            const TCell& c = cells[week + static_cast<std::size_t>(w)];
            if (w > 0) numbers += ' ';
            numbers += Today(NumberCell(c, w, Style.Colour, width), c, Style.Colour);
            lines[static_cast<std::size_t>(w)] = TextLines(c.Text, width);
            rows = std::max(rows, lines[static_cast<std::size_t>(w)].size());
        }
        out += TrimRight(numbers) + "\n";
        for (std::size_t row = 0; row < rows; ++row) {
            std::string texts;
            for (int w = 0; w < 7; ++w) {
                const TCell& c = cells[week + static_cast<std::size_t>(w)];
                const std::vector<std::string>& cellLines = lines[static_cast<std::size_t>(w)];
                if (w > 0) texts += ' ';
                // A cell with no line for this row is written as blanks of full width, which keeps
                // the columns in place and lets today's reverse video cover each row of the week.
                texts += Today(TextCell(c, row < cellLines.size() ? cellLines[row] : "", Style.Colour, width), c,
                               Style.Colour);
            }
            out += TrimRight(texts) + "\n";
        }
    }
    return out;
}
