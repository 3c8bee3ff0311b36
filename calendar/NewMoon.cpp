// The lunar day of a civil date from the most recent new moon: a tabled
// instant for the years of the table of the sky, beyond them a series of a
// mean lunation plus seven periodic terms. Doubles hold the series' values;
// its constants and intermediate sums are extended (80-bit) until they are
// stored.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"
#include "calendar/ContinuousDays.h"
#include "calendar/FastSine.h"
#include "calendar/FixedCorrections.h"
#include "calendar/NewMoonScan.h"
#include "calendar/SkyTable.h"

using cal::Floor32;
using cal::Wrap32;

namespace {

constexpr long double kPi = 3.14159265358979323851L;
constexpr double RAD = 57.29577951308232;  // degrees per radian

// An angle constant in degrees, as the radians a double parameter holds.
constexpr double Radians(long double degrees) { return static_cast<double>(degrees / RAD); }

// Scan step i (0..28) is c = -1 + i / 2.
double StepC(int step) { return -1.0 + 0.5 * step; }

constexpr int kSteps = 29;
constexpr double kMeanLunationOfScan = 28.0 + 1.53058868;  // days per whole step of the means

// The periodic terms' largest sum besides Cc: 0.4068 + 0.0021 + 0.0161 + 0.0104 + 0.0074 + 0.0051.
constexpr double kPeriodicBound = 0.4479;

// How far from a whole day a double-precision W must lie to give the same whole day
// as the extended one (their difference stays below 1e-9 while |W| < 2^22).
constexpr double kSafeDistance = 1e-7;

}  // namespace

double FractionOf(double x) {
    const long double t = std::trunc(static_cast<long double>(x));
    return static_cast<double>(x > 0 ? x - t : x + t);
}

double FractionModulo(double x, double m) {
    return static_cast<double>(static_cast<long double>(m) * FractionOf(static_cast<double>(
                                                                 static_cast<long double>(x) / m)));
}

double LunationAngle(double k, double T, double rate, double c0, double c2, double c3) {
    const long double t = T;
    const double revolutions = static_cast<double>(static_cast<long double>(rate) * k);
    return static_cast<double>(2 * kPi * FractionOf(revolutions) + c0 - c2 * t * t - c3 * t * t * t);
}

TLunationYear::TLunationYear(int Year) : Year(Year) {
    const int scanYear = MoonScanYear(Year);
    K = Floor32(Wrap32(std::int64_t{scanYear} - 1900) * 12.3685L);  // lunations since 1900
    Table = scanYear >= cal::FirstSkyTableYear && scanYear <= cal::LastSkyTableYear;
    if (Table) {
        T = P = Cc = B0 = Ms = Mm = Fm = 0;
        return;
    }
    T = static_cast<double>((scanYear - 1899.5L) / 100);  // centuries from 1900
    const long double t = T;
    P = static_cast<double>(LunationAngle(K, T, 0, 0.75933, 0.0002172, 1.55e-7) + K * 0.53058868L -
                            0.000837L * t + 8.0L / 24.0L + 0.5L);
    Cc = static_cast<double>(0.1734L - 0.000393L * t);
    B0 = Wrap32(std::int64_t{K} * 29 + 693595);
    Ms = LunationAngle(K, T, 0.08084821133, Radians(359.2242L), Radians(0.0000333L), Radians(0.00000347L));
    Mm = LunationAngle(K, T, 0.07171366128, Radians(306.0253L), Radians(-0.0107306L), Radians(-0.00001236L));
    Fm = LunationAngle(K, T, 0.08519585128, Radians(21.2964L), Radians(0.0016528L), Radians(0.00000239L));
}

TNewMoonScan::TNewMoonScan(const TLunationYear& Constants, int Month, int Day) : c_(Constants) {
    if (c_.Table) {
        ScanTable(Month, Day);
        return;
    }
    const int Year = c_.Year;
    S_ = ContinuousDayNumber(Year, Month, Day);

    // The enclosures are computed in double: their margin dwarfs its rounding.
    const double spread = std::fabs(MeanW(0)) + std::fabs(MeanW(kSteps - 1));
    bound_ = std::fabs(c_.Cc) + kPeriodicBound + 0.01 + spread * 1e-13;
    // Where W or the date come near the ends of int, days wrap: scan every step.
    filtered_ = spread + bound_ < 1e9 && std::abs(S_) < 1000000000;
    approximate_ = filtered_ && spread < 4e6 && std::fabs(c_.P) < 1e5;

    // The last whole step whose new moon lies 0..29 days before the date.
    const int highest = HighestCandidate();
    newMoonStep_ = LastNewMoonFrom(highest, R_);
    // The full moon after the last matching new moon that has one (c <= 12),
    // with the lunar day as it stood then; with none, the step c = -0.5 and -1.
    int from = newMoonStep_;
    int fromR = R_;
    if (from == kSteps - 1) from = LastNewMoonFrom(std::min(kSteps - 3, highest), fromR);
    fullMoonStep_ = from >= 0 ? from + 1 : 1;
    fullMoonR_ = fromR;

    // The fixed corrections where the series misses the published calendar.
    // They move a lunar day the scan found; a day number outside the scan
    // (a day of thousands within those months) has none to move.
    if (R_ >= 1) R_ = CorrectedLunarDay(Year, Month, Day, R_);
}

void TNewMoonScan::ScanTable(int Month, int Day) {
    filtered_ = approximate_ = false;
    bound_ = 0;
    S_ = ContinuousDayNumber(c_.Year, Month, Day);
    const std::int64_t S = S_;
    const std::int64_t firstPhase = 2 * (std::int64_t{c_.K} - 1);  // step 0: c = -1
    const auto instant = [&](int step) { return cal::PhaseInstantSeries.At(firstPhase + step); };
    const auto day = [&](int step) { return cal::LocalDayOf(instant(step), cal::kChinaUtcOffset); };

    // The last whole step whose new moon falls on or before the date: the mean
    // lunation from c = 0 comes within one of it, and the new moons rise.
    const double lunations = std::clamp(std::floor(static_cast<double>(S - day(2)) / 29.530588853), -2.0, 14.0);
    int step = 2 + 2 * static_cast<int>(lunations);
    step = std::clamp(step, -2, kSteps - 1);
    while (step + 2 <= kSteps - 1 && day(step + 2) <= S) step += 2;
    while (step >= 0 && day(step) > S) step -= 2;

    // The full moon after the last matching new moon that has one (c <= 12),
    // with the lunar day as it stood then; with none, the step c = -0.5 and -1.
    int fullStep = 1;
    std::int64_t fullR = -1;
    if (step >= 0 && S - day(step) <= 29) {
        R_ = static_cast<int>(S - day(step)) + 1;
        newMoonStep_ = step;
        if (step <= kSteps - 3) {
            fullStep = step + 1;
            fullR = R_;
        } else if (S - day(kSteps - 3) <= 29) {  // c = 12 matched too, 29 days before c = 13
            fullStep = kSteps - 2;
            fullR = S - day(kSteps - 3) + 1;
        }
    }
    fullMoonStep_ = fullStep;
    fullMoonR_ = static_cast<int>(fullR);
    if (R_ >= 1) R_ = CorrectedLunarDay(c_.Year, Month, Day, R_);
}

// The moment of a tabled scan: the new moon's on day 1, the full moon's on its
// day (E, the lunar day the scan gave it), else -1.
double TNewMoonScan::TableMoment() const {
    const std::int64_t firstPhase = 2 * (std::int64_t{c_.K} - 1);
    const auto instant = [&](int step) { return cal::PhaseInstantSeries.At(firstPhase + step); };
    // W as the scan has it: the standard day number and its fraction.
    const auto W = [&](int step) {
        return static_cast<double>(instant(step) + cal::kChinaUtcOffset) / cal::kSecondsPerDay;
    };
    if (R_ == 1) return FractionOf(W(newMoonStep_));
    const std::int64_t E = cal::LocalDayOf(instant(fullMoonStep_), cal::kChinaUtcOffset) - S_ + fullMoonR_;
    return R_ == E ? FractionOf(W(fullMoonStep_)) : -1.0;
}

// W of a step exactly as the scan computes it.
double TNewMoonScan::ExactW(int step) const {
    const double c = StepC(step);
    const double Mc = static_cast<double>(c_.Ms + 0.507984293L * c);
    const double Mpc = static_cast<double>(c_.Mm + 6.73377553L * c);
    const double Fc = static_cast<double>(c_.Fm + 6.818486628L * c);
    const long double V = c_.Cc * std::sin(static_cast<long double>(Mc)) + (1.53058868L * c + c_.P) -
                          0.4068L * std::sin(static_cast<long double>(Mpc)) + 0.0021L * std::sin(2.0L * Mc) +
                          0.0161L * std::sin(2.0L * Mpc) + 0.0104L * std::sin(2.0L * Fc) -
                          0.0074L * std::sin(static_cast<long double>(Mc) - Mpc) -
                          0.0051L * std::sin(static_cast<long double>(Mc) + Mpc);
    return static_cast<double>(28.0L * c + c_.B0 + V);
}

// The same W in double precision, the seven sines from three sine-cosine
// pairs: within 1e-9 of ExactW for the dates that allow approximation (whose
// angles stay below a few hundred radians).
double TNewMoonScan::ApproxW(int step) const {
    const double c = StepC(step);
    const double Mc = static_cast<double>(c_.Ms + 0.507984293L * c);
    const double Mpc = static_cast<double>(c_.Mm + 6.73377553L * c);
    const double Fc = static_cast<double>(c_.Fm + 6.818486628L * c);
    double sM, cM, sMp, cMp, sF, cF;
    cal::FastSinCos(Mc, sM, cM);
    cal::FastSinCos(Mpc, sMp, cMp);
    cal::FastSinCos(Fc, sF, cF);
    const double V = c_.Cc * sM + (1.53058868 * c + c_.P) - 0.4068 * sMp + 0.0021 * (2 * sM * cM) +
                     0.0161 * (2 * sMp * cMp) + 0.0104 * (2 * sF * cF) - 0.0074 * (sM * cMp - cM * sMp) -
                     0.0051 * (sM * cMp + cM * sMp);
    return 28.0 * c + c_.B0 + V;
}

int TNewMoonScan::FloorW(int step) const {
    if (approximate_) {
        const double a = ApproxW(step);
        const double f = std::floor(a);
        if (a - f > kSafeDistance && f + 1 - a > kSafeDistance) return static_cast<int>(f);
    }
    return Floor32(ExactW(step));
}

double TNewMoonScan::MeanW(int step) const {
    const double c = StepC(step);
    return 28.0 * c + c_.B0 + 1.53058868 * c + c_.P;
}

// Whether a whole step's new moon can lie 0..29 days before the date:
// W in [S - 29, S + 1).
bool TNewMoonScan::CanMatch(int step) const {
    if (!filtered_) return true;
    const double mean = MeanW(step);
    return mean + bound_ >= S_ - 29 && mean - bound_ < S_ + 1;
}

// The highest whole step whose new moon can fall before the end of the date:
// the means rise 29.53 days a step, so the search starts there, not at c = 13.
int TNewMoonScan::HighestCandidate() const {
    if (!filtered_) return kSteps - 1;
    const double c = (S_ + 1 + bound_ - (c_.B0 + c_.P)) / kMeanLunationOfScan;
    if (c >= 13) return kSteps - 1;
    if (c < -1) return -2;
    return 2 * (static_cast<int>(std::floor(c)) + 1);  // whole step c -> index 2 (c + 1)
}

int TNewMoonScan::LastNewMoonFrom(int from, int& LunarDay) const {
    for (int step = from; step >= 0; step -= 2) {
        if (!CanMatch(step)) continue;
        const int X = DaysSince(step);
        if (X >= 0 && X <= 29) {
            LunarDay = X + 1;
            return step;
        }
    }
    LunarDay = -1;
    return -1;
}

int TNewMoonScan::DaysSince(int step) const { return Wrap32(std::int64_t{S_} - FloorW(step)); }

int TNewMoonScan::FullMoonLunarDay() const {
    return Wrap32(std::int64_t{FloorW(fullMoonStep_)} - S_ + fullMoonR_);
}

int TNewMoonScan::SelectedStep() const {
    if (R_ == 1) return newMoonStep_;  // -1 when no new moon matched: the moment stays 0
    if (filtered_) {
        // E = R needs the full moon's W in [S + R - fullMoonR, +1): rule it out cheaply first.
        const double target = static_cast<double>(std::int64_t{S_} + R_ - fullMoonR_);
        const double mean = MeanW(fullMoonStep_);
        if (mean + bound_ < target || mean - bound_ >= target + 1) return -2;
    }
    return R_ == FullMoonLunarDay() ? fullMoonStep_ : -2;
}

double TNewMoonScan::Moment() const {
    if (c_.Table) return TableMoment();
    const int step = SelectedStep();
    if (step == -2) return -1.0;
    if (step == -1) return 0.0;
    return FractionOf(ExactW(step));
}

bool TNewMoonScan::MomentKeepsDay() const {
    if (c_.Table) {
        // Every step the moment can come from (the new moon 0..29 days before,
        // the full moon after it, or a full moon of the year before) lies after
        // standard day 0 once the date is 500 days past it: a fraction of a day.
        if (S_ >= 500) return true;
        const double moment = TableMoment();
        return moment == -1 || (moment >= 0 && moment < 1);
    }
    const int step = SelectedStep();
    if (step < 0) return true;  // -1 or 0
    // FractionOf(W) lies in [0, 1) exactly when W >= 0.
    if (approximate_ && ApproxW(step) > kSafeDistance) return true;
    const double moment = FractionOf(ExactW(step));
    return moment >= 0 && moment < 1;
}

double LunarDayOf(int Year, int Month, int Day, double& Moment) {
    const TNewMoonScan scan(TLunationYear(Year), Month, Day);
    Moment = scan.Moment();
    return scan.LunarDay();
}
