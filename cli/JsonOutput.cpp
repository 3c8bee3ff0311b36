/*
 * Turns facts already worked out elsewhere into JSON text: each public function builds one
 * document tree from its arguments and returns it as a string. The object's fields come out in the
 * order they are written in the code, so moving a line changes the output. Every result passes
 * through Dumped, directly for the one-line form or by way of Indented for the others, which keeps
 * encoding and the final line break in one place. Nothing is stored between calls.
 */
#include "cli/JsonOutput.h"

#include <nlohmann/json.hpp>

#include "calendar/CnCalendar.h"
#include "calendar/DayTexts.h"
#include "cli/CliArguments.h"

namespace {

using TJson = nlohmann::ordered_json;  // fields in the documented order, not sorted

// Text that is not valid UTF-8 (a locale's odd name) is replaced, never fatal.
std::string Dumped(const TJson& Document, int Indent) {
    return Document.dump(Indent, ' ', false, TJson::error_handler_t::replace) + "\n";
}

std::string Indented(const TJson& Document) { return Dumped(Document, 2); }

// Everything but Off becomes "work", so a caller must pass a listed day: HolidayJson tests for
// that first, while HolidaysJson relies on its list.
const char* StatusWord(THolidayDay Day) { return Day == THolidayDay::Off ? "off" : "work"; }

// An index beside a name, null where there is none (no lunar date after 2100).
TJson IndexOrNull(int Index) { return Index < 0 ? TJson(nullptr) : TJson(Index); }

// A holiday's index, the same in every language: null for a name as a file writes it.
TJson HolidayIndex(const THolidayStatus& S) {
    return S.Holiday == THoliday::Other ? TJson(nullptr) : TJson(static_cast<int>(S.Holiday));
}

// null for an ordinary day and for one no schedule covers: only a listed day has a status.
TJson HolidayJson(const THolidayStatus& S, const TNames& Names) {
    if (S.Day != THolidayDay::Off && S.Day != THolidayDay::Work) return nullptr;
    // A braced list whose elements are all pairs starting with a string becomes an object, not an
    // array; the builders below depend on this too.
    return {{"status", StatusWord(S.Day)}, {"name", Names.HolidayOf(S)}, {"index", HolidayIndex(S)}};
}

}  // namespace

std::string LunarJson(const TDayFacts& F, const TNames& Names) {
    // A day without a lunar date still gets the whole "lunar" object, so a script finds the same
    // fields on any day: the numbers are those of a default TLunarDate and the text is empty.
    const TLunarDate L = F.Lunar.value_or(TLunarDate{});
    TJson lunar = {{"year", L.Year},
                   {"month", L.Month},
                   {"day", L.Day},
                   {"leap", L.IsLeap},
                   {"text", F.Lunar ? Names.LunarDate(L) : std::string()},
                   {"ganzhi", Names.GanZhi(F.LunarYearGanZhi)},
                   {"ganzhi_index", IndexOrNull(F.LunarYearGanZhi)}};
    // The year here is YearGanZhi, a fact separate from the LunarYearGanZhi written under "lunar";
    // one must not be replaced by the other.
    TJson ganzhi = {{"year", Names.GanZhi(F.YearGanZhi)},
                    {"month", Names.GanZhi(F.MonthGanZhi)},
                    {"day", Names.GanZhi(F.DayGanZhi)},
                    {"year_index", F.YearGanZhi},
                    {"month_index", F.MonthGanZhi},
                    {"day_index", F.DayGanZhi}};
    // Two parallel arrays: position i in both is the same festival, so they must be filled
    // together. Starting from array() makes a day without festivals give [] where a default value
    // would give null.
    TJson festivals = TJson::array(), festivalIndices = TJson::array();
    for (TFestival f : F.Festivals.All()) {
        festivals.push_back(Names.Festival(f));
        festivalIndices.push_back(static_cast<int>(f));
    }
    // Both branches of each conditional are wrapped in TJson because null and a string or number
    // have no common type. The three term fields are null together.
    TJson document = {
        {"date", DateText(F.Date.Year, F.Date.Month, F.Date.Day)},
        {"weekday", F.Weekday},
        {"lunar", lunar},
        {"ganzhi", ganzhi},
        {"animal", Names.Animal(F.Animal)},
        {"animal_index", IndexOrNull(F.Animal)},
        {"term", F.Term ? TJson(Names.Term(F.Term->Term)) : TJson(nullptr)},
        {"term_index", F.Term ? TJson(NameIndexOf(F.Term->Term)) : TJson(nullptr)},
        {"term_time", F.Term ? TJson(TermTime(*F.Term)) : TJson(nullptr)},
        {"festivals", festivals},
        {"festival_indices", festivalIndices},
        {"holiday", HolidayJson(F.Holiday, Names)},
        {"description", DayDescription(F, Names)},
    };
    return Indented(document);
}

std::string SolarJson(int Year, int Month, int Day) { return Indented({{"date", DateText(Year, Month, Day)}}); }

// Entries keep the order of Terms, and an empty list gives []. The index is the term's own and not
// its position: 大雪 is entry 22 of 2020 but has index 20.
std::string TermsJson(const std::vector<TTermTime>& Terms, const TNames& Names) {
    TJson list = TJson::array();
    for (const TTermTime& t : Terms)
        list.push_back({{"name", Names.Term(t.Term)},
                        {"index", NameIndexOf(t.Term)},
                        {"date", DateText(t.Date.Year, t.Date.Month, t.Date.Day)},
                        {"time", TermTime(t)}});
    return Indented(list);
}

std::string FestivalsJson(const std::vector<TDatedFestival>& Festivals, const THolidayCalendar& Holidays,
                          const TNames& Names) {
    TJson list = TJson::array();
    // Two festivals on one date make two entries, each with that day's status looked up again.
    for (const TDatedFestival& f : Festivals)
        list.push_back({{"date", DateText(f.Date.Year, f.Date.Month, f.Date.Day)},
                        {"name", Names.Festival(f.Festival)},
                        {"index", static_cast<int>(f.Festival)},
                        {"holiday", HolidayJson(Holidays.StatusOf(f.Date), Names)}});
    return Indented(list);
}

std::string HolidaysJson(const std::vector<std::pair<TCivilDate, THolidayStatus>>& Days, const TNames& Names) {
    TJson list = TJson::array();
    for (const auto& [date, status] : Days)
        list.push_back({{"date", DateText(date.Year, date.Month, date.Day)},
                        {"status", StatusWord(status.Day)},
                        {"holiday", Names.HolidayOf(status)},
                        {"index", HolidayIndex(status)}});
    return Indented(list);
}

std::string DaysJson(const std::vector<TDaysListEntry>& Days) {
    TJson list = TJson::array();
    for (const TDaysListEntry& e : Days) {
        const TUserDay& d = e.Day;
        // Optional values are tested for presence, not for zero: a reminder of 0 days stays 0, and
        // only a missing one is null. DaysUntil is written only when Next exists, so its -1
        // placeholder doesn't reach a script as a count.
        list.push_back({{"uid", d.Uid},
                        {"name", d.Name},
                        {"calendar", d.Rule.Calendar == TDayCalendar::Lunar ? "lunar" : "gregorian"},
                        {"month", d.Rule.Month},
                        {"day", d.Rule.Day},
                        {"leap", d.Rule.IsLeap},
                        {"key", DayRuleKey(d.Rule)},
                        {"text", e.Text},
                        {"remind", d.RemindDaysBefore ? TJson(*d.RemindDaysBefore) : TJson(nullptr)},
                        {"note", d.Note.empty() ? TJson(nullptr) : TJson(d.Note)},
                        {"first", DateText(d.First.Year, d.First.Month, d.First.Day)},
                        {"next", e.Next ? TJson(DateText(e.Next->Year, e.Next->Month, e.Next->Day)) : TJson(nullptr)},
                        {"days_until", e.Next ? TJson(e.DaysUntil) : TJson(nullptr)}});
    }
    return Indented(list);
}

std::string ReportJson(int Year, int Month, int Day, int Hour, const std::vector<std::string>& Lines) {
    TJson lines = TJson::array();
    // Each line is checked, and at most one carriage return is dropped: "abc\r" has size 4 and
    // becomes substr(0, 3), "abc". The empty test must come first, since back() on an empty string
    // is undefined.
    for (const std::string& line : Lines)
        lines.push_back(!line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line);
    return Indented({{"date", DateText(Year, Month, Day)}, {"hour", Hour}, {"lines", lines}});
}

std::string WaybarJson(const std::string& Text, const std::string& Tooltip, const std::string& Class) {
    // Line breaks inside the tooltip are escaped as \n by the dump, so the only real line break is
    // the one that ends the document.
    return Dumped({{"text", Text}, {"tooltip", Tooltip}, {"class", Class}}, -1);
}
