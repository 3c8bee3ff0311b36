// The straightforward form of this part of the library, kept as the oracle
// that the fast library is compared with bit for bit.
#include <cmath>
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/FixedCorrections.h"
#include "tests/oracle/SkyInstants.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace literal {

using cal::Floor32;
using cal::Wrap32;

namespace {

constexpr long double kPi = 3.14159265358979323851L;
constexpr double RAD = 57.29577951308232;  // degrees per radian

// An angle constant in degrees, as the radians a double parameter holds.
constexpr double Radians(long double degrees) { return static_cast<double>(degrees / RAD); }

}  // namespace

double LunarDayOf(int Year, int Month, int Day, double& Moment) {
    // The new moons are scanned from the astronomers' year, which counts a year 0.
    const int scanYear = Year < 0 ? Year + 1 : Year;
    // The years of the table's span: W of each step is the theory's instant.
    const bool theory = scanYear >= -850 && scanYear <= 2101;
    const double T = static_cast<double>((scanYear - 1899.5L) / 100);  // centuries from 1900
    const int K = Floor32(Wrap32(std::int64_t{scanYear} - 1900) * 12.3685L);  // lunations since 1900
    const long double t = T;
    const double P = static_cast<double>(LunationAngle(K, T, 0, 0.75933, 0.0002172, 1.55e-7) +
                                         K * 0.53058868L - 0.000837L * t + 8.0L / 24.0L + 0.5L);
    const double Cc = static_cast<double>(0.1734L - 0.000393L * t);
    const double B0 = Wrap32(std::int64_t{K} * 29 + 693595);
    const double Ms = LunationAngle(K, T, 0.08084821133, Radians(359.2242L), Radians(0.0000333L),
                                    Radians(0.00000347L));
    const double Mm = LunationAngle(K, T, 0.07171366128, Radians(306.0253L), Radians(-0.0107306L),
                                    Radians(-0.00001236L));
    const double Fm = LunationAngle(K, T, 0.08519585128, Radians(21.2964L), Radians(0.0016528L),
                                    Radians(0.00000239L));

    int R = -1;     // lunar day
    int E = 0;      // lunar day of the full moon after the matched new moon
    double G1 = 0;  // time of day of that new moon
    double G2 = 0;  // time of day of that full moon
    double H = -1;  // scan step of the matched new moon
    const int S = ContinuousDayNumber(Year, Month, Day);

    // Steps -1, -0.5, ..., 13: whole steps are new moons, half steps full moons.
    for (int i = 0; i <= 28; ++i) {
        const double c = -1.0 + 0.5 * i;
        const double Mc = static_cast<double>(Ms + 0.507984293L * c);
        const double Mpc = static_cast<double>(Mm + 6.73377553L * c);
        const double Fc = static_cast<double>(Fm + 6.818486628L * c);
        const long double V = Cc * std::sin(static_cast<long double>(Mc)) + (1.53058868L * c + P) -
                              0.4068L * std::sin(static_cast<long double>(Mpc)) +
                              0.0021L * std::sin(2.0L * Mc) + 0.0161L * std::sin(2.0L * Mpc) +
                              0.0104L * std::sin(2.0L * Fc) -
                              0.0074L * std::sin(static_cast<long double>(Mc) - Mpc) -
                              0.0051L * std::sin(static_cast<long double>(Mc) + Mpc);
        double W = static_cast<double>(28.0L * c + B0 + V);
        if (theory) {
            // Step i is phase 2 (K - 1) + i: new moons on whole c, full moons between.
            std::int64_t ut = 0;
            TheoryPhaseInstant(2 * (std::int64_t{K} - 1) + i, ut);
            W = static_cast<double>(ut + 8 * 3600) / 86400.0;
        }
        const int X = Wrap32(std::int64_t{S} - Floor32(W));  // days since this moon
        if (std::floor(c) == c && X >= 0 && X <= 29) {
            H = c;  // a later, more recent new moon replaces an earlier one
            G1 = FractionOf(W);
            R = X + 1;
        }
        if (H + 0.5 == c) {
            G2 = FractionOf(W);
            E = Wrap32(std::int64_t{Floor32(W)} - S + R);
        }
    }

    // The fixed corrections where the series misses the published calendar.
    R = CorrectedLunarDay(Year, Month, Day, R);

    Moment = R == 1 ? G1 : R == E ? G2 : -1.0;
    return R;
}

}  // namespace literal
