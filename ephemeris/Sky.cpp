// The theory of Sky.h over libnova's VSOP87 and ELP2000-82B.
#include "ephemeris/Sky.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

namespace sky {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Noon of 1 January 2000, half a day later than the 2451544.5 from which YearOfJd counts.
constexpr double kJ2000 = 2451545.0;
constexpr double kArcsecond = kPi / (180.0 * 3600.0);
constexpr double kDegree = kPi / 180.0;

// ELP2000-82B's tidal acceleration of the Moon, arcseconds per century squared.
constexpr double kElpTidalAcceleration = -23.8946;

double Cube(double x) { return x * x * x; }

// An angle in degrees brought to -180..180.
double Signed(double degrees) {
    // fmod keeps the sign of its argument, so one step of 360 either way is enough: 359.9 becomes
    // -0.1 and -190 becomes 170. Solve needs this form because its function must pass smoothly
    // through zero at the root.
    double a = std::fmod(degrees, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}

double Unsigned(double degrees) {
    const double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// Ecliptic longitude and latitude (radians) of J2000 carried to the mean
// ecliptic and equinox of the date: IAU 2006 (Capitaine et al. 2003) quantities
// pi_A, Pi_A and p_A.
double PrecessedLongitude(double lambda0, double beta0, double Jde) {
    const double t = (Jde - kJ2000) / 36525.0;
    const double eta = t * (46.998973 + t * (-0.0334926 + t * (-0.00012559 + t * (0.000000113 + t * -0.0000000022)))) *
                       kArcsecond;
    // The node is a large angle even at t = 0, while eta and p vanish there. The rotation then
    // undoes itself and the result is lambda0 again, up to whole turns.
    const double Pi = (629546.7936 + t * (-867.95758 + t * (0.157992 + t * (-0.0005371 + t * (-0.00004797 +
                       t * 0.000000072))))) * kArcsecond;
    const double p = t * (5028.796195 + t * (1.1054348 + t * (0.00007964 + t * (-0.000023857 + t * -0.0000000383)))) *
                     kArcsecond;
    const double a = std::cos(eta) * std::cos(beta0) * std::sin(Pi - lambda0) - std::sin(eta) * std::sin(beta0);
    const double b = std::cos(beta0) * std::cos(Pi - lambda0);
    // The sum may lie outside one turn, so callers convert it to degrees and wrap it with
    // Unsigned.
    return p + Pi - std::atan2(a, b);
}

double NutationInLongitude(double Jde) {
    ln_nutation n;
    ln_get_nutation(Jde, &n);
    return n.longitude;  // degrees
}

// Secant iteration on f (degrees, -180..180) from a first estimate x0 (Julian
// Day, UT) with the mean rate of f (degrees per day).
double Solve(double x0, double rate, const std::function<double(double)>& f) {
    double f0 = f(x0);
    double x1 = x0 - f0 / rate;
    for (int i = 0; i < 40; ++i) {
        const double f1 = f(x1);
        // Equal values would make the next line divide by zero.
        if (f1 == f0) break;
        const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        x0 = x1;
        f0 = f1;
        x1 = x2;
        // 1e-9 day is about 86 microseconds. A double near Julian Day 2.45 million has steps of
        // about 40 microseconds, so a much tighter limit would only chase rounding.
        if (std::fabs(x1 - x0) < 1e-9) break;
    }
    return x1;
}

double SecondsOfJd(double Jd) { return (Jd - kSdnEpochJd) * 86400.0; }

}  // namespace

double YearOfJd(double Jd) { return 2000.0 + (Jd - 2451544.5) / 365.2425; }

double DeltaT(double y) {
    // The tests run in ascending order, each relying on the earlier ones having returned. Every
    // branch has its own origin and unit (u in centuries, t in years), so coefficients cannot be
    // moved between branches.
    if (y < -500) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 500) {
        const double u = y / 100;
        return 10583.6 + u * (-1014.41 + u * (33.78311 + u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 +
               u * 0.0090316521)))));
    }
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return 1574.2 + u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 +
               u * 0.0083572073)))));
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 - 0.9808 * t - 0.01532 * t * t + Cube(t) / 7129;
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 + t * (-0.332447 + t * (0.0068612 + t * (0.0041116 + t * (-0.00037436 + t * (0.0000121272 +
               t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 + t * -0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + Cube(t) / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - Cube(t) / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    // The linear term joins the neighbouring pieces. At 2050 it takes 56.28 from 149.28 and leaves
    // 93.0, as the branch above gives there; at 2150 it reaches zero and the plain parabola goes
    // on.
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double LunarDeltaTCorrection(double y) {
    const double u = (y - 1955) / 100;
    // The factor before u * u comes to about -1.917 seconds. The correction is zero in 1955, -1.9
    // seconds in 2055 and about -767 seconds in the year -45.
    return -0.91072 * (kElpTidalAcceleration + 26.0) * u * u;
}

double SunApparentLongitude(double Jde) {
    ln_helio_posn sun;
    ln_get_solar_geom_coords(Jde, &sun);
    const double geometric = PrecessedLongitude(sun.L * kDegree, sun.B * kDegree, Jde) / kDegree;
    // Aberration sets the Sun back by about 0.0057 degrees, which at its daily motion makes a term
    // come some 8.3 minutes later than the geometric longitude would.
    const double aberration = -20.4898 / 3600.0 / sun.R;
    return Unsigned(geometric + NutationInLongitude(Jde) + aberration);
}

double MoonApparentLongitude(double Jde) {
    // Light time taken as the mean distance's, then set right to first order
    // by the Moon's mean motion (13.176 degrees a day).
    constexpr double kMeanLightTime = 384400.0 / 299792.458;  // seconds
    ln_rect_posn moon;
    // The last argument is the level at which the series is cut off; 0 keeps all its terms.
    ln_get_lunar_geo_posn(Jde - kMeanLightTime / 86400.0, &moon, 0);
    const double lambda0 = std::atan2(moon.Y, moon.X);
    const double beta0 = std::atan2(moon.Z, std::hypot(moon.X, moon.Y));
    const double r = std::sqrt(moon.X * moon.X + moon.Y * moon.Y + moon.Z * moon.Z);
    // Negative when the Moon is farther than its mean distance, since its light then left earlier,
    // from a smaller longitude. At 405000 km this is -0.069 seconds, or about -0.00001 degrees.
    const double lightTimeError = kMeanLightTime - r / 299792.458;  // seconds
    const double geometric = PrecessedLongitude(lambda0, beta0, Jde) / kDegree + lightTimeError * 13.176 / 86400.0;
    return Unsigned(geometric + NutationInLongitude(Jde));
}

double TermInstant(std::int64_t Term) {
    // The longitude counted on without wrapping, 小寒 2000 at 285 degrees.
    const double unwrapped = 285.0 + 15.0 * static_cast<double>(Term - 24 * std::int64_t{2000});
    const double target = Unsigned(unwrapped);
    // The mean Sun, and its equation of centre once.
    const double T = (unwrapped - 280.46646) / 36000.76983;
    double jde = kJ2000 + 36525.0 * T;
    // Where the equation of centre is positive the true Sun runs ahead of the mean Sun and arrives
    // earlier, so the angle, divided by the daily motion, is taken off in days.
    jde -= 1.9146 * std::sin((357.52911 + 35999.05029 * T) * kDegree) / 0.98565;
    const double ut = jde - DeltaT(YearOfJd(jde)) / 86400.0;
    return SecondsOfJd(Solve(ut, 0.98565, [&](double u) {
        // Solve works in universal time, so Delta T is worked out afresh for each trial instant
        // before the theory is asked.
        return Signed(SunApparentLongitude(u + DeltaT(YearOfJd(u)) / 86400.0) - target);
    }));
}

double PhaseInstant(std::int64_t Phase) {
    // The low bit and the shift also hold for negative phases: -1 gives bit 1 and lunation -1, the
    // full moon half a lunation before lunation 0.
    const double half = static_cast<double>(Phase & 1);
    // Lunation 1237 is the new moon of 6 January 2000, k = 0 of the Meeus series.
    const double k = static_cast<double>((Phase >> 1) - 1237) + half / 2;
    const double T = k / 1236.85;
    // For Phase 3094, lunation 1547, k is 310 and the mean phase falls near 2460704.58, already on
    // 29 January 2025.
    double jde = 2451550.09766 + 29.530588861 * k + T * T * (0.00015437 + T * (-0.00000015 + T * 0.00000000073));
    // E shrinks the terms that contain the Sun's anomaly M, once for each multiple of M, hence E *
    // E beside 2 * M.
    const double E = 1 - T * (0.002516 + T * 0.0000074);
    const double M = (2.5534 + 29.10535670 * k - T * T * (0.0000014 + T * 0.00000011)) * kDegree;
    const double Mp = (201.5643 + 385.81693528 * k + T * T * (0.0107582 + T * (0.00001238 - T * 0.000000058))) * kDegree;
    const double F = (160.7108 + 390.67050284 * k - T * T * (0.0016118 + T * (0.00000227 - T * 0.000000011))) * kDegree;
    const bool full = Phase & 1;
    // Only the largest periodic terms are used, since they merely give Solve its starting point;
    // the precision comes from the longitudes compared below.
    jde += (full ? -0.40614 : -0.40720) * std::sin(Mp) + (full ? 0.17302 : 0.17241) * E * std::sin(M) +
           (full ? 0.01614 : 0.01608) * std::sin(2 * Mp) + (full ? 0.01043 : 0.01039) * std::sin(2 * F) +
           (full ? 0.00734 : 0.00739) * E * std::sin(Mp - M) - (full ? 0.00515 : 0.00514) * E * std::sin(Mp + M) +
           (full ? 0.00209 : 0.00208) * E * E * std::sin(2 * M);
    const double ut = jde - DeltaT(YearOfJd(jde)) / 86400.0;
    const double elongation = 180.0 * half;
    return SecondsOfJd(Solve(ut, 12.19075, [&](double u) {
        const double year = YearOfJd(u);
        const double tt = u + DeltaT(year) / 86400.0;
        // Only the Moon's time gets the tidal correction; the Sun is taken at plain tt, as its
        // theory does not depend on the Moon's acceleration.
        const double moon = MoonApparentLongitude(tt + LunarDeltaTCorrection(year) / 86400.0);
        return Signed(moon - SunApparentLongitude(tt) - elongation);
    }));
}

// floor keeps halves going up below zero too: -2.5 becomes -2, where a bare cast of the shifted
// value would go wrong for other negatives, turning -2.7 into -2 instead of -3.
std::int64_t RoundedSecond(double Seconds) { return static_cast<std::int64_t>(std::floor(Seconds + 0.5)); }

std::vector<double> ComputeInParallel(std::int64_t First, std::int64_t Count,
                                      const std::function<double(std::int64_t)>& F) {
    std::vector<double> out(static_cast<std::size_t>(std::max<std::int64_t>(Count, 0)));
    // mmap refuses a length of zero, so an empty batch must return before it.
    if (Count <= 0) return out;
    // hardware_concurrency may return 0 when the number is unknown.
    const long workers = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t bytes = out.size() * sizeof(double);
    // After fork a child writes to its own copy of ordinary memory, so results put into out would
    // be lost. A shared mapping lets the parent see them.
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no shared memory for the workers");
    auto* results = static_cast<double*>(shared);
    std::vector<pid_t> children;
    for (long w = 0; w < workers; ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            // Each worker takes every workers-th index, so no two write the same slot. With 10
            // items and 4 workers, worker 1 takes 1, 5 and 9.
            for (std::int64_t i = w; i < Count; i += workers) results[i] = F(First + i);
            // _exit skips the exit handlers and the flushing of stdio buffers inherited from the
            // parent, which would otherwise run or be printed twice.
            _exit(0);
        }
        if (pid < 0) {
            // No more processes: this one computes the rest of the share itself.
            for (std::int64_t i = w; i < Count; i += workers) results[i] = F(First + i);
            continue;
        }
        children.push_back(pid);
    }
    bool ok = true;
    // All children are waited for even after one has failed, so none is left as a zombie and none
    // still writes when the results are copied. The throw comes after munmap so that the mapping
    // is released.
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::memcpy(out.data(), results, bytes);
    munmap(shared, bytes);
    if (!ok) throw std::runtime_error("a worker process failed");
    return out;
}

}  // namespace sky
