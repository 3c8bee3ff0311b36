// Comparison: the library's fast forms against the straightforward forms,
// over runs of days, standard day numbers and years, on all cores.
//
// Every comparison is bit for bit: integers equal, doubles with the same bits.
// A run reports how many days (numbers, years) disagreed and the first few.
// The theory's instants the straightforward forms need are computed first
// (SkyInstants.h), some milliseconds each.
#pragma once

#include <string>
#include <vector>

struct TComparison {
    long Compared = 0;
    long Mismatches = 0;
    std::vector<std::string> First;  // the first few disagreements, described

    void Add(const TComparison& other);
};

// Every `step`-th day from firstYear-01-01 to lastYear-12-31 of the civil
// calendar (the 1582 gap skipped): the day counts, solar terms, Gan-Zhi,
// officers, lunar days, lunar dates and festivals.
TComparison CompareDays(int firstYear, int lastYear, int step);

// Every standard day number from first to last: DateOfStandardDayNumber.
TComparison CompareDayNumbers(int first, int last);

// The lunar calendar's own promises over every day of firstYear..lastYear,
// of the fast forms alone: a lunation's label (lunar year, month, leap flag)
// holds from its day 1 to its last day and the lunar year changes only on
// 1/1; each month follows the one before as the year's leap month says;
// DateOfLunarDate(LunarDateOf(d)) is d; no lunar date names two days; and a
// lunar date of those years that no day has is refused. Compared counts the
// days and the lunar dates asked for.
TComparison CheckLunarCalendar(int firstYear, int lastYear);

// Every year from firstYear to lastYear: the lunar new year and the 24 term moments.
TComparison CompareYears(int firstYear, int lastYear);

// The calendar's table of the sky against the theory it was generated from:
// every term of the series years and every phase of the new-moon scans of
// firstYear..lastYear; and every stride-th instant of the table's whole span.
TComparison CompareSkyTable(int firstYear, int lastYear);
TComparison CompareSkyTableSample(int stride);
