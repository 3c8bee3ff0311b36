// What the calendar says of one civil date, rendered from its facts: the short
// text of a month calendar's cell and the day's description in full.
#include "calendar/DayTexts.h"

#include <string>
#include <vector>

namespace {
// Lives as long as the program: CellTextOf hands out its address and DayCellText a reference to
// it, which a local string could not survive.
const std::string kNone;
}

// The order of the tests is the priority. Gan-Zhi mode is answered before festivals and lunar date
// are read, so facts of GanZhiCell detail, which lack both, are enough for it.
TCellText CellTextOf(const TDayFacts& F, TCellMode Mode, const TNames& Names) {
    if (F.Term) return {&Names.TermShort(F.Term->Term), TCellTextKind::Term};
    if (Mode == TCellMode::GanZhi) return {&Names.GanZhiShort(F.DayGanZhi), TCellTextKind::GanZhi};
    // First gives the festival listed earliest in TFestival: when 寒食節 falls on lunar 3/3, the cell
    // shows 上巳節. It must not be asked of an empty set.
    if (!F.Festivals.Empty()) return {&Names.FestivalShort(F.Festivals.First()), TCellTextKind::Festival};
    if (!F.Lunar) return {&kNone, TCellTextKind::None};
    if (F.Lunar->Day == 1) return {&Names.LunarMonthShort(F.Lunar->Month, F.Lunar->IsLeap), TCellTextKind::Lunar};
    return {&Names.LunarDayShort(F.Lunar->Day), TCellTextKind::Lunar};
}

// IsTerm may be null; otherwise it is set before any return, so the caller can read it whichever
// text comes back.
const std::string& DayCellText(int Year, int Month, int Day, bool ShowGanZhi, bool* IsTerm) {
    const int term = JieQiOfDay(Year, Month, Day);
    if (IsTerm != nullptr) *IsTerm = term >= 0;
    if (term >= 0) return JieQiText(term);
    if (ShowGanZhi) return GanZhiText(DayGanZhiOf(Year, Month, Day));
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
    if (!LunarDateOf(Year, Month, Day, lunarYear, lunarMonth, lunarDay, leap)) return kNone;
    return lunarDay == 1 ? LunarMonthText(lunarMonth, leap) : LunarDayText(lunarDay);
}

std::vector<std::string> DayDescriptionLines(const TDayFacts& F, const TNames& Names) {
    std::vector<std::string> lines;
    // Such a day has only its date and kind, so this must come before the lines that use the
    // weekday and the Gan-Zhi, both still -1.
    if (F.NeverWas()) {
        lines.push_back(Names.CivilDate(F.Date));
        lines.push_back(Names.NeverWas());
        return lines;
    }
    lines.push_back(Names.DateAndWeekday(F.Date, F.Weekday));
    if (F.Lunar) lines.push_back(Names.LunarDateInFull(*F.Lunar));
    lines.push_back(Names.DayOfGanZhi(F.DayGanZhi));
    if (F.Term) lines.push_back(Names.Term(F.Term->Term) + " " + TermTimeText({0, 0, F.Term->Hour, F.Term->Minute}));
    if (F.MoonPhase) {
        // To the nearest minute, as the terms: 23:59:30 and later is 24:00 of the day.
        const TMoonPhaseTime& p = *F.MoonPhase;
        // The added 30 turns the truncating division into rounding: 10:15:29 gives 36959 / 60 =
        // 615, or 10:15, and 10:15:30 gives 36960 / 60 = 616, or 10:16.
        const int minutes = (p.Hour * 3600 + p.Minute * 60 + p.Second + 30) / 60;  // 0..1440
        lines.push_back(Names.MoonPhase(p.Phase) + " " + TermTimeText({0, 0, minutes / 60, minutes % 60}));
    }
    std::string festivals;
    for (TFestival f : F.Festivals.All()) festivals += (festivals.empty() ? "" : Names.ListSeparator()) + Names.Festival(f);
    if (!festivals.empty()) lines.push_back(festivals);
    // Any other status adds no line, including the Unknown that DayFactsOf leaves when no view has
    // filled in the schedule.
    if (F.Holiday.Day == THolidayDay::Off || F.Holiday.Day == THolidayDay::Work)
        lines.push_back(Names.HolidayStatusText(F.Holiday));
    std::string own;
    for (const TOwnDay& day : F.OwnDays) own += (own.empty() ? "" : Names.ListSeparator()) + day.Name;
    if (!own.empty()) lines.push_back(own);
    return lines;
}

std::string DayDescription(const TDayFacts& F, const TNames& Names, const std::string& Separator) {
    std::string text;
    for (const std::string& line : DayDescriptionLines(F, Names)) text += (text.empty() ? "" : Separator) + line;
    return text;
}

// Default Day detail covers every calculated line; the schedule and the user's own days are not
// filled in here, so their lines do not appear.
std::vector<std::string> DayDescriptionLines(int Year, int Month, int Day) {
    return DayDescriptionLines(DayFactsOf({Year, Month, Day}), NamesOf());
}

std::string DayDescription(int Year, int Month, int Day, const std::string& Separator) {
    return DayDescription(DayFactsOf({Year, Month, Day}), NamesOf(), Separator);
}
