// make verify: the calendar's table of the sky against the theory it was
// generated from, instant by instant, and the fast library against the
// straightforward forms on every day of the lunar table (-849..2100), every
// standard day number of the years 1..9999 and every lunar year; and the
// lunar calendar's own promises on every day and every lunar date of
// -849..2100 (one label a lunation, the lunar year changing only on 1/1,
// dates that come back). The theory's instants take most of the time: ten
// minutes or so on two cores.
#include <cstdio>

#include "calendar/CnCalendar.h"
#include "tests/oracle/Comparison.h"

namespace {

bool Report(const char* what, const TComparison& c) {
    std::printf("%-48s %10ld compared, %ld disagree\n", what, c.Compared, c.Mismatches);
    for (const auto& s : c.First) std::printf("    %s\n", s.c_str());
    return c.Mismatches == 0;
}

}  // namespace

int main() {
    bool ok = true;
    ok &= Report("every instant of the table of the sky", CompareSkyTable(-851, 2101));
    ok &= Report("every day of -849..2100", CompareDays(-849, 2100, 1));
    ok &= Report("every standard day number of 1-01-01..9999-12-31",
                 CompareDayNumbers(StandardDayNumber(1, 1, 1), StandardDayNumber(9999, 12, 31)));
    ok &= Report("every year of -849..2100", CompareYears(-849, 2100));
    ok &= Report("the lunar calendar on every day of -849..2100", CheckLunarCalendar(-849, 2100));
    std::printf("%s\n", ok ? "verify: the fast forms agree everywhere" : "verify: DISAGREEMENT");
    return ok ? 0 : 1;
}
