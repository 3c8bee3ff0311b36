#include "cli/JsonOutput.h"

#include <nlohmann/json.hpp>

#include "calendar/CnCalendar.h"
#include "cli/CliArguments.h"

namespace {

using TJson = nlohmann::ordered_json;  // fields in the documented order, not sorted

// Text that is not valid UTF-8 (a locale's odd name) is replaced, never fatal.
std::string Dumped(const TJson& Document, int Indent) {
    return Document.dump(Indent, ' ', false, TJson::error_handler_t::replace) + "\n";
}

std::string Indented(const TJson& Document) { return Dumped(Document, 2); }

}  // namespace

std::string LunarJson(const TDayFacts& F) {
    TJson lunar = {{"year", F.LunarYear},   {"month", F.LunarMonth},       {"day", F.LunarDay},
                   {"leap", F.IsLeapMonth}, {"text", F.LunarText}, {"ganzhi", F.LunarGanZhi}};
    TJson ganzhi = {{"year", F.YearGanZhi}, {"month", F.MonthGanZhi}, {"day", F.DayGanZhi}};
    TJson document = {
        {"date", DateText(F.Year, F.Month, F.Day)},
        {"weekday", F.Weekday},
        {"lunar", lunar},
        {"ganzhi", ganzhi},
        {"animal", F.Animal},
        {"term", F.Term ? TJson(F.Term->Name) : TJson(nullptr)},
        {"term_time", F.Term ? TJson(F.Term->Time()) : TJson(nullptr)},
        {"festivals", F.Festivals},
        {"description", DayDescription(F.Year, F.Month, F.Day)},
    };
    return Indented(document);
}

std::string SolarJson(int Year, int Month, int Day) { return Indented({{"date", DateText(Year, Month, Day)}}); }

std::string TermsJson(const std::vector<TDatedTerm>& Terms) {
    TJson list = TJson::array();
    for (const TDatedTerm& t : Terms) list.push_back({{"name", t.Name}, {"date", t.Date()}, {"time", t.Time()}});
    return Indented(list);
}

std::string FestivalsJson(const std::vector<TDatedFestival>& Festivals) {
    TJson list = TJson::array();
    for (const TDatedFestival& f : Festivals) list.push_back({{"date", f.Date()}, {"name", f.Name}});
    return Indented(list);
}

std::string ReportJson(int Year, int Month, int Day, int Hour, const std::vector<std::string>& Lines) {
    TJson lines = TJson::array();
    for (const std::string& line : Lines)
        lines.push_back(!line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line);
    return Indented({{"date", DateText(Year, Month, Day)}, {"hour", Hour}, {"lines", lines}});
}

std::string WaybarJson(const std::string& Text, const std::string& Tooltip, const std::string& Class) {
    return Dumped({{"text", Text}, {"tooltip", Tooltip}, {"class", Class}}, -1);
}
