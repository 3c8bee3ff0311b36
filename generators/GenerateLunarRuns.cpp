// yuelin-lunar-runs: writes the calendar's runs of lunar dates (LunarRuns.h)
// from the computation they record.
//
//   yuelin-lunar-runs generate calendar/LunarRunsData.cpp   # a second or two
//
// Every day of every table year is computed; a run starts on the year's first
// day and wherever the next day's lunar date is not the day after's (a new
// lunation). A day whose date a run cannot hold is written as a run of its own
// that sends the reader back to the computation.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/LunarRuns.h"

namespace {

struct TDay {
    bool Known = false;
    int Year = 0, Month = 0, Day = 0;
    bool IsLeap = false;
};

TDay LunarOf(int Year, int Month, int Day) {
    TDay d;
    d.Known = ComputedLunarDateOf(Year, Month, Day, d.Year, d.Month, d.Day, d.IsLeap);
    return d;
}

// The lunar year as a run holds it: -1, 0 or 1 from the civil year; 2 for none.
int YearOffset(const TDay& d, int CivilYear) {
    if (d.Year == CivilYear) return 0;
    if (d.Year == PreviousYear(CivilYear)) return -1;
    if (d.Year == NextYear(CivilYear)) return 1;
    return 2;
}

// Whether a run can hold the day at all.
bool Holdable(const TDay& d, int CivilYear) {
    return d.Known && d.Month >= 1 && d.Month <= 12 && d.Day >= 1 && d.Day <= 30 && YearOffset(d, CivilYear) != 2;
}

int Generate(const char* Path) {
    std::vector<std::uint16_t> firstRun;
    std::vector<std::uint32_t> runs;
    for (int y = cal::FirstRunYear; y <= cal::LastRunYear; ++y) {
        firstRun.push_back(static_cast<std::uint16_t>(runs.size()));
        if (y == 0) continue;
        TDay open;          // the run being extended
        int openDay = 0;    // its last day of the year
        bool openHoldable = false;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthDayCount(y, m); ++d) {
                if (CalendarKindOf(y, m, d) == TCalendarKind::Gap) continue;
                const int n = DayOfYearOf(y, m, d);
                const TDay day = LunarOf(y, m, d);
                const bool holdable = Holdable(day, y);
                const bool continues = holdable && openHoldable && openDay != 0 && n == openDay + 1 &&
                                       day.Year == open.Year && day.Month == open.Month &&
                                       day.IsLeap == open.IsLeap && day.Day == open.Day + 1;
                if (!continues)
                    runs.push_back(holdable ? cal::MakeRun(n, day.Day, day.Month, day.IsLeap, YearOffset(day, y))
                                            : cal::MakeRun(n, 0, 0, false, 0));
                open = day;
                openDay = n;
                openHoldable = holdable;
            }
    }
    firstRun.push_back(static_cast<std::uint16_t>(runs.size()));
    if (runs.size() > 0xffff) {
        std::fprintf(stderr, "%zu runs do not fit 16-bit indices\n", runs.size());
        return 1;
    }
    std::ofstream out(Path);
    out << "// The runs of lunar dates of the years " << cal::FirstRunYear << ".." << cal::LastRunYear
        << " (LunarRuns.h), " << runs.size() << " of them.\n"
        << "// Generated from ComputedLunarDateOf by `yuelin-lunar-runs generate`; do not edit.\n"
        << "#include \"calendar/LunarRuns.h\"\n\nnamespace cal {\n\n"
        << "const std::uint16_t kFirstRunOfYear[LastRunYear - FirstRunYear + 2] = {";
    for (std::size_t i = 0; i < firstRun.size(); ++i) out << (i % 12 ? " " : "\n    ") << firstRun[i] << ',';
    out << "\n};\n\nconst std::uint32_t kLunarRuns[] = {";
    char word[16];
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::snprintf(word, sizeof word, "0x%05x,", runs[i]);
        out << (i % 10 ? " " : "\n    ") << word;
    }
    out << "\n};\n\n}  // namespace cal\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", Path);
        return 1;
    }
    std::printf("%zu runs written to %s\n", runs.size(), Path);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "generate") == 0) return Generate(argv[2]);
    std::fprintf(stderr, "usage: %s generate FILE.cpp\n", argv[0]);
    return 2;
}
