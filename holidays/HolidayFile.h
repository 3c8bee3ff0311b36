// HolidayFile: one year's schedule file read and checked as a whole.
//
// The file is the widely published form, one file per notice year:
//   {"year": 2026, "papers": [URL...], "days": [{"name": "春节", "date": "2026-02-15", "isOffDay": true}, ...]}
// Only days that differ from the ordinary week are listed; isOffDay false is
// a make-up working day. A notice may list days of the neighbouring years
// (the 2007 notice lists 2006-12-30 and 31), so each day keeps its own date.
// Fields it does not know are left alone.
//
// A file is refused whole, with one line saying what is wrong, for: bad
// JSON, a missing field or one of the wrong type, a date that does not exist
// or is not YYYY-MM-DD, a date outside the years next to the file's year, one
// date listed twice with opposite flags, and a "year" that is not the one its
// file name says.
//
//   ParseHolidayFile(R"({"year":2026,"days":[{"name":"国庆节","date":"2026-10-01","isOffDay":true}]})")
//       -> Days {{2026-10-01, Off, 国庆节}}
//   ParseHolidayFile("{", ...).Error -> "not JSON: ..."
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CivilDate.h"

struct THolidayFileDay {
    TCivilDate Date;
    bool IsOffDay = true;
    std::string Name;  // as written
};

struct THolidayFile {
    int Year = 0;
    std::vector<THolidayFileDay> Days;
    std::string Error;  // when not empty, the file is refused: what is wrong, one line

    bool Ok() const { return Error.empty(); }
};

// NameYear is the year the file's name gives (2026.json), when there is one.
THolidayFile ParseHolidayFile(std::string_view Text, std::optional<int> NameYear = std::nullopt);

// The year of a file name "YYYY.json", or nothing for any other name.
std::optional<int> HolidayFileYear(std::string_view FileName);
