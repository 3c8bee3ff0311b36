// SolarTermYear: the term days of one year, evaluated only where needed.
//
// For the years of the table of the sky (SkyTable.h) a term day is the whole
// day of a tabled instant, and the term of a day is found from the mean
// spacing of the terms and checked against its neighbour.
//
// Beyond the table the series gives the instants. Without its three periodic
// terms the series is a cheap polynomial; the periodic terms move it by at
// most about two days. So most questions about a term day ("is the term day
// of N on or before this day?", "which term falls on this day?") are settled
// by that enclosure, and the full series is evaluated only for the terms it
// leaves open; and before that, a double-precision evaluation settles all but
// the instants within a hair of midnight. The answers are those of the full
// series, every time, and the tabled instants for the terms the table holds.
#pragma once

#include <cstdint>

class TSolarTermYear {
public:
    explicit TSolarTermYear(int Year);

    // Whether the term days lie far inside int (all but absurd years): tabled,
    // or where the series' enclosure applies.
    bool Bounded() const { return tabled_ || bounded_; }

    // Floor(JieQiDayOfYear(Year, N)), the day of the year on which term N falls.
    int TermDay(int N) const;

    // Whether TermDay(N) <= DayOfYear.
    bool TermDayAtMost(int N, std::int64_t DayOfYear) const;

    // The first term index 0..23, in index order, whose term day is DayOfYear; -1 for none.
    int FirstTermIndexOn(std::int64_t DayOfYear) const;

private:
    // The term day of term N where the table holds the term; the table is
    // read only for a year with a term in it.
    bool Tabled(int N, std::int64_t& Day) const;
    long double Estimate(int N) const;
    double Approximate(int N) const;  // within 1e-9 of the instant for bounded years

    int year_;
    bool bounded_;
    long double base_;   // the instant of N = 0 without the periodic terms
    long double slack_;  // how far the periodic terms (and rounding) can move it
    double y_;           // the series' year
    std::int64_t firstTerm_;  // the table's number of term N is firstTerm_ + N
    std::int64_t yearStart_;  // UT seconds of 0:00 UTC+8 of day 0 of January
    bool tabled_;        // the table holds terms 0..26 of the year
    bool partlyTabled_;  // it holds some of them, not all
};
