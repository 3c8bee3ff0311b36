/*
 * Turns the text of one schedule file into a year with its list of days, or into a one-line reason
 * for refusing it. ParseHolidayFile works from the outside in: the JSON, the top-level fields,
 * then the entries of "days". It returns at the first fault through Refused, whose fresh object
 * carries no half-read days. Types are checked before values are taken, because the library's
 * typed getters throw on a mismatch. HolidayFileYear uses the same digit helpers on a file name,
 * and its result can be passed in as NameYear.
 */
#include "holidays/HolidayFile.h"

#include <map>

#include <nlohmann/json.hpp>

namespace {

bool IsDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.empty();
}

// Has no check of its own: the caller must have passed the text through IsDigits and kept it short
// enough for an int. The callers here pass two or four digits.
int Number(std::string_view s) {
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

// Length and dashes are checked first, which keeps the substr offsets in range. "2026-2-15" fails
// on its nine characters, "0000-01-01" on the year.
std::optional<TCivilDate> DateOf(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return std::nullopt;
    if (!IsDigits(s.substr(0, 4)) || !IsDigits(s.substr(5, 2)) || !IsDigits(s.substr(8, 2)))
        return std::nullopt;
    TCivilDate d{Number(s.substr(0, 4)), Number(s.substr(5, 2)), Number(s.substr(8, 2))};
    if (d.Year < 1 || !IsCivilDate(d))
        return std::nullopt;
    return d;
}

// A value of the file quoted into a message: short, on one line, and
// nothing a terminal would act on. JSON escapes the C0 controls only, so DEL
// and the C1 controls are escaped here; a cut falls between characters.
std::string Quoted(const nlohmann::json& Value) {
    // Without the replace handler, dump throws on invalid UTF-8, and the refusal message would
    // become an exception.
    const std::string dumped = Value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string s;
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(dumped[i]);
        const unsigned char next = i + 1 < dumped.size() ? static_cast<unsigned char>(dumped[i + 1]) : 0;
        if (c == 0x7F) {
            s += "\\u007f";
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            static const char hex[] = "0123456789abcdef";
            s += "\\u00";
            s += hex[next >> 4];
            s += hex[next & 0xF];
            ++i;
        } else {
            s += static_cast<char>(c);
        }
    }
    if (s.size() > 40) {
        // Continuation bytes look like 10xxxxxx. If a three-byte character fills bytes 39 to 41,
        // byte 40 is a continuation, so the cut moves back to 39 and drops the character whole.
        std::size_t cut = 40;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut;
        s = s.substr(0, cut) + "...";
    }
    return s;
}

THolidayFile Refused(std::string Error) {
    THolidayFile f;
    f.Error = std::move(Error);
    return f;
}

}  // namespace

std::optional<int> HolidayFileYear(std::string_view FileName) {
    if (FileName.size() != 9 || FileName.substr(4) != ".json" || !IsDigits(FileName.substr(0, 4)))
        return std::nullopt;
    return Number(FileName.substr(0, 4));
}

THolidayFile ParseHolidayFile(std::string_view Text, std::optional<int> NameYear) {
    nlohmann::json doc = nlohmann::json::parse(Text, nullptr, false);
    if (doc.is_discarded())
        return Refused("not JSON");
    if (!doc.is_object())
        return Refused("not a JSON object");
    // contains must come first: on a non-const object, operator[] would insert a null for a
    // missing key.
    if (!doc.contains("year") || !doc["year"].is_number_integer())
        return Refused("\"year\" is missing or not a whole number");
    const auto& yearValue = doc["year"];
    // The range is checked in long long before narrowing: 4294969322 could otherwise turn into
    // 2026 as a 32-bit int.
    if (yearValue.get<long long>() < 1 || yearValue.get<long long>() > 9999)
        return Refused("\"year\" " + Quoted(yearValue) + " lies outside 1..9999");
    THolidayFile file;
    file.Year = yearValue.get<int>();
    if (NameYear && *NameYear != file.Year)
        return Refused("\"year\" is " + std::to_string(file.Year) + " but the file is named for " +
                       std::to_string(*NameYear));
    if (doc.contains("papers") && !doc["papers"].is_array())
        return Refused("\"papers\" is not a list");
    if (!doc.contains("days") || !doc["days"].is_array())
        return Refused("\"days\" is missing or not a list");

    std::map<TCivilDate, bool> flags;
    int index = 0;
    for (const auto& day : doc["days"]) {
        const std::string where = "day " + std::to_string(++index) + ": ";
        if (!day.is_object())
            return Refused(where + "not a JSON object");
        if (!day.contains("name") || !day["name"].is_string())
            return Refused(where + "\"name\" is missing or not a string");
        if (!day.contains("date") || !day["date"].is_string())
            return Refused(where + "\"date\" is missing or not a string");
        if (!day.contains("isOffDay") || !day["isOffDay"].is_boolean())
            return Refused(where + "\"isOffDay\" is missing or not true or false");
        const std::string& text = day["date"].get_ref<const std::string&>();
        std::optional<TCivilDate> date = DateOf(text);
        if (!date)
            return Refused(where + "date " + Quoted(day["date"]) + " does not exist (YYYY-MM-DD)");
        if (date->Year < file.Year - 1 || date->Year > file.Year + 1)
            return Refused(where + "date " + text + " lies more than a year from " + std::to_string(file.Year));
        const bool off = day["isOffDay"].get<bool>();
        // emplace keeps the first entry of a date. A repeat with the same flag is dropped along
        // with its name, and Days stays in file order without duplicates.
        auto [it, added] = flags.emplace(*date, off);
        if (!added && it->second != off)
            return Refused(where + "date " + text + " is listed both as a day off and as a working day");
        if (added)
            file.Days.push_back({*date, off, day["name"].get<std::string>()});
    }
    return file;
}
