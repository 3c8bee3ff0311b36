// YearEvents: a year's solar terms and festivals as dated entries, for the
// command line's lists (plain lines and JSON alike).
//
// A term's moment is shown as people read it (PresentedTermMoment): a rounded
// minute 60 is the next whole hour, possibly 24:00 so as to stay on the day the
// calendar marks; in early Julian years the first term falls in the December
// before the year.
//
//   YearTerms(2000)[12]   -> {"小暑", 2000, 7, 7, 3, 0}   (the moment 02:60)
//   YearTerms(1582)[0]    -> {"小寒", 1581, 12, 26, 21, 17}
//   YearFestivals(2025)   -> {{2025, 1, 7, "臘八節"}, {2025, 1, 22, "小年"}, ...}
#pragma once

#include <string>
#include <vector>

struct TDatedTerm {
    std::string Name;
    int Year, Month, Day, Hour, Minute;  // Hour 0..24, Minute 0..59, UTC+8

    std::string Date() const;  // "2000-07-07"
    std::string Time() const;  // "03:00"
};

struct TDatedFestival {
    int Year, Month, Day;
    std::string Name;

    std::string Date() const;
};

// Term index 0..23 of Year, 0 = 小寒 (the calendar order of the year).
TDatedTerm DatedTerm(int Year, int Index);

// The 24 terms of Year in calendar order, 小寒 first.
std::vector<TDatedTerm> YearTerms(int Year);

// The festivals whose civil date falls in Year, in date order (the table's
// order within a day); the days of 1582 that never were are skipped.
std::vector<TDatedFestival> YearFestivals(int Year);
