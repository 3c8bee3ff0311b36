// FastSine: sine and cosine of one angle together, to about 1e-15, for the
// double-precision estimates that decide most whole days before the
// extended-precision series is needed.
//
// The angle is reduced to the nearest quarter turn (r within +-pi/4), the two
// series are summed there and the quarter says which is which and their signs.
// Good for |x| below 1e9; the estimates' callers keep their angles far smaller.
#pragma once

#include <cmath>

namespace cal {

inline void FastSinCos(double x, double& s, double& c) {
    constexpr double kTwoOverPi = 0.63661977236758134308;
    // pi/2 in two parts, so that q * pi/2 is subtracted without losing r's last bits.
    constexpr double kHalfPiHigh = 1.57079632673412561417;
    constexpr double kHalfPiLow = 6.07710050650619224932e-11;
    // Rounds to the nearest whole number by the addition of 1.5 * 2^52.
    constexpr double kRound = 6755399441055744.0;
    const double q = (x * kTwoOverPi + kRound) - kRound;
    const double r = (x - q * kHalfPiHigh) - q * kHalfPiLow;  // -pi/4 .. pi/4
    const double r2 = r * r;
    // Taylor series to r^13 and r^14: the first omitted term is below 3e-14 at pi/4.
    const double sr = r * (1 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 +
                      r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800)))))));
    const double cr = 1 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 +
                      r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200)))))));
    switch (static_cast<long long>(q) & 3) {
        case 0: s = sr; c = cr; break;
        case 1: s = cr; c = -sr; break;
        case 2: s = -sr; c = -cr; break;
        default: s = -cr; c = sr; break;
    }
}

}  // namespace cal
