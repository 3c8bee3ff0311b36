/*
 * Turns the facts of one day into text in two ways, by walking a format and replacing each percent
 * pair or by a fixed order of parts, and picks one word for a style sheet. Both text makers draw
 * on the same festival list and the same joining, which skips empty parts, so a missing fact
 * leaves no stray separator. Nothing is kept between calls.
 */
#include "cli/TodayLine.h"

#include <algorithm>
#include <cstdio>

#include "cli/ArgumentText.h"
#include "cli/CliArguments.h"
#include "cli/Utf8.h"

namespace {

// Used only in the error for an unknown placeholder; nothing ties it to the switch in TodayLine,
// so a new case there has to be added here by hand.
const char* const kKnown = "%Y %m %d %L %G %A %T %F %H %%";

// Between the parts of a line: a blank in Chinese, whose names have none
// inside them; a comma in English, whose names do ("Mid-Autumn Festival").
const char* PartSeparator(const TNames& Names) { return Names.Language() == TLanguage::English ? ", " : " "; }

std::string Joined(const std::vector<std::string>& Parts, const TNames& Names) {
    // The separator goes in only once text holds something: {"", "大雪"} gives "大雪" with no blank
    // before it.
    std::string text;
    for (const std::string& p : Parts)
        if (!p.empty()) text += (text.empty() ? "" : PartSeparator(Names)) + p;
    return text;
}

std::vector<std::string> FestivalNames(const TDayFacts& F, const TNames& Names) {
    std::vector<std::string> names;
    for (TFestival f : F.Festivals.All()) names.push_back(Names.Festival(f));
    return names;
}

// Width is a minimum that counts the sign: 7 at width 2 gives "07", and -849 at width 4 stays
// "-849".
std::string Digits(int Value, int Width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", Width, Value);
    return text;
}

// The whole UTF-8 character that starts at Text[At], for the error line.
std::string CharacterAt(const std::string& Text, std::size_t At) {
    // Bytes of the form 10xxxxxx continue a character, so the end moves past them; At must be on a
    // first byte, which the UTF-8 check in TodayLine ensures.
    std::size_t end = At + 1;
    while (end < Text.size() && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80) ++end;
    return Text.substr(At, end - At);
}

}  // namespace

std::string TodayLine(const std::string& Format, const TDayFacts& F, const TNames& Names) {
    // This comes before the loop, which copies single bytes: in valid UTF-8 the byte '%' is never
    // part of a longer character.
    if (!IsUtf8(Format)) throw ECliInputError(Msg("the format is not UTF-8 text"));
    std::string line;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        if (Format[i] != '%') {
            line += Format[i];
            continue;
        }
        // This step moves to the letter and the loop's own step moves past it, so "%%" uses up
        // both bytes and gives one sign.
        if (++i == Format.size())
            throw ECliInputError(Msg("the format ends in a lone '%' (write '%%' for a percent sign)"));
        switch (Format[i]) {
        case 'Y': line += Digits(F.Date.Year, 4); break;
        case 'm': line += Digits(F.Date.Month, 2); break;
        case 'd': line += Digits(F.Date.Day, 2); break;
        case 'L': line += F.Lunar ? Names.LunarDate(*F.Lunar) : ""; break;
        case 'G': line += Names.GanZhi(F.LunarYearGanZhi); break;
        case 'A': line += Names.Animal(F.Animal); break;
        case 'T': line += F.Term ? Names.Term(F.Term->Term) : ""; break;
        case 'F': line += Joined(FestivalNames(F, Names), Names); break;
        case 'H': line += Names.HolidayStatusText(F.Holiday); break;
        case '%': line += '%'; break;
        default:
            throw ECliInputError(Msg("unknown placeholder %1 in the format (known: %2)",
                                     {Quoted("%" + CharacterAt(Format, i)), std::string(kKnown)}));
        }
    }
    return line;
}

std::string DefaultTodayLine(const TDayFacts& F, const TNames& Names) {
    std::string term = F.Term ? Names.Term(F.Term->Term) : "";
    // Clearing is enough, since Joined drops the empty part.
    if (FestivalOfTerm(F)) term.clear();  // the festival says the term already
    std::vector<std::string> parts = {F.Lunar ? Names.LunarDate(*F.Lunar) : "", term};
    const std::vector<std::string> festivals = FestivalNames(F, Names);
    parts.insert(parts.end(), festivals.begin(), festivals.end());
    return Joined(parts, Names);
}

std::string TodayClass(const TDayFacts& F) {
    if (F.Holiday.Day == THolidayDay::Off) return "holiday";
    if (!F.Festivals.Empty()) return "festival";
    return F.Term ? "term" : "plain";
}
