// NewMoonScan: the lunar day of one civil date from the instants of the new
// and full moons, evaluating only the scan steps that can decide it.
//
// The scan of a civil year looks at lunation K + c (c = -1, -0.5, ..., 13;
// whole c new moons, halves full moons) at W(c), the instant as a standard day
// number and its fraction, UTC+8. Before year 1 a date's day is its place in
// the unbroken count of days (ContinuousDays.h) and K that of the
// astronomers' year, so that the moon of a day is the moon of that day. The lunar day comes from the last new moon
// 0..29 days before the date, and the moment from that new moon or the full
// moon after it.
//
// For the years of the table of the sky (SkyTable.h) W is a tabled instant:
// the new moons rise strictly from step to step, so the last one on or before
// the date is found from the mean lunation and a neighbour or two, and its
// full moon looked up.
//
// Beyond the table a series gives W(c): a mean term rising 29.53 days per lunation plus
// periodic terms that move it by well under a day. The lunar day comes from
// the last new moon 0..29 days before the date, and the moment from that new
// moon or the full moon after it. Only the one or two steps whose enclosure
// reaches the date can be that new moon, so only they are evaluated; and
// while a double-precision evaluation leaves the whole day of W beyond doubt,
// the extended one is needed only for the moment itself. The results are
// those of the full 29-step scan in extended precision, bit for bit.
#pragma once

// The scan's constants of one civil year: the same for every date of it.
struct TLunationYear {
    explicit TLunationYear(int Year);

    int Year;
    int K;       // the lunation of step c = 0, counted from 31 December 1899
    bool Table;  // the year's steps are tabled instants; else the series' constants:
    double T, P, Cc, B0, Ms, Mm, Fm;
};

class TNewMoonScan {
public:
    TNewMoonScan(const TLunationYear& Constants, int Month, int Day);

    // The lunar day 1..30, or -1 when no new moon of the scan lies 0..29 days before.
    int LunarDay() const { return R_; }

    // The fraction of the day of the new moon on lunar day 1, of the full moon
    // on its day, else -1.
    double Moment() const;

    // Whether Moment() is -1 or within [0, 1), so that the day plus the moment
    // keeps the day's whole part; evaluates the moment only when that is in doubt.
    bool MomentKeepsDay() const;

private:
    void ScanTable(int Month, int Day);
    double TableMoment() const;
    double ExactW(int step) const;
    double ApproxW(int step) const;
    int FloorW(int step) const;
    double MeanW(int step) const;
    bool CanMatch(int step) const;
    int HighestCandidate() const;
    // The last whole step from `from` down whose new moon lies 0..29 days
    // before the date, with the lunar day it gives; -1 (and -1) for none.
    int LastNewMoonFrom(int from, int& LunarDay) const;
    int DaysSince(int step) const;  // S - Floor(W): days since the new moon of a whole step
    int FullMoonLunarDay() const;   // E: the lunar day on which the moment's full moon falls
    int SelectedStep() const;       // the step whose moment Moment() returns, or -1 for none

    TLunationYear c_;  // a copy: scans outlive the expressions that make them
    int S_;
    bool filtered_;     // enclosures apply (values far inside int)
    bool approximate_;  // double precision decides whole days reliably
    double bound_;      // |W - mean| never exceeds this

    int R_ = -1;          // lunar day, after the fixed corrections
    int newMoonStep_ = -1;  // whole step of the last matching new moon (index 0..28), -1 none
    int fullMoonStep_ = 1;  // half step after the last matching new moon up to c = 12
    int fullMoonR_ = -1;    // the lunar day the scan held when it reached that half step
};
