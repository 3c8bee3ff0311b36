#!/usr/bin/python3
"""Measures the calendar's table of the sky against an independent ephemeris,
Debian's python3-ephem (libastro): every solar term and every new and full
moon of the years asked for (1645..2100 by default), printed as the largest
and mean differences in seconds.

    cmake --build build --target yuelin-sky-table
    ephemeris/measure-against-ephem.py build/ephemeris/yuelin-sky-table [FIRST LAST]

The instants are compared in dynamical time (each side's universal time plus
the Delta T it was computed with), so that the two models of the Earth's
rotation do not count; the differences in universal time are printed beside.

libastro differs from the table's theory in two conventions of the Sun's
apparent longitude: its precession is the IAU 1976 one (0.30" a century
faster than the IAU 2006 precession of the table's theory), and its annual
aberration leaves out the term of the Earth's eccentricity (up to 0.34"). The
terms are therefore also compared with libastro's longitude put on the table's
conventions ("ephem, IAU 2006"), which leaves the theories of the Sun
themselves, the nutation and the root finding.
"""
import math
import subprocess
import sys

import ephem

DJD = 2415020.0  # ephem's dates count days from 1899-12-31 12:00 UT
ARCSEC = math.pi / 180 / 3600


def true_obliquity(jd_tt):
    """Mean obliquity (IAU 1980) plus the main terms of the nutation in obliquity, radians."""
    t = (jd_tt - 2451545.0) / 36525
    eps0 = 84381.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t ** 3
    om = math.radians(125.04452 - 1934.136261 * t)
    sun = math.radians(280.4665 + 36000.7698 * t)
    moon = math.radians(218.3165 + 481267.8813 * t)
    deps = 9.20 * math.cos(om) + 0.57 * math.cos(2 * sun) + 0.10 * math.cos(2 * moon) - 0.09 * math.cos(2 * om)
    return (eps0 + deps) * ARCSEC


SUN = ephem.Sun()


def ephem_sun_longitude(d, iau2006):
    """libastro's apparent longitude of the Sun (radians) at ephem date d (UT)."""
    SUN.compute(d, epoch=d)
    jd_tt = float(d) + DJD + ephem.delta_t(d) / 86400
    eps = true_obliquity(jd_tt)
    ra, dec = float(SUN.g_ra), float(SUN.g_dec)
    lam = math.atan2(math.sin(ra) * math.cos(eps) + math.tan(dec) * math.sin(eps), math.cos(ra))
    if iau2006:
        t = (jd_tt - 2451545.0) / 36525
        precession = -0.300405 * t - 0.005695 * t * t
        e = 0.016708634 - 0.000042037 * t
        perihelion = math.radians(102.93735 + 1.71946 * t)
        lam += (precession + 20.49552 * e * math.cos(perihelion - lam)) * ARCSEC
    return lam


def ephem_term(jd_ut, longitude, iau2006):
    """The ephem date (UT) at which libastro's Sun reaches the longitude, near jd_ut."""
    d = jd_ut - DJD
    for _ in range(8):
        diff = (ephem_sun_longitude(ephem.Date(d), iau2006) - longitude + math.pi) % (2 * math.pi) - math.pi
        step = diff / (2 * math.pi / 365.2422)
        d -= step
        if abs(step) < 1e-9:
            break
    return d


class Stats:
    def __init__(self, name):
        self.name, self.count, self.total, self.signed, self.worst, self.where = name, 0, 0.0, 0.0, 0.0, ''

    def add(self, diff, where):
        self.count += 1
        self.total += abs(diff)
        self.signed += diff
        if abs(diff) > abs(self.worst):
            self.worst, self.where = diff, where

    def line(self):
        if not self.count:
            return '%-44s none' % self.name
        return '%-38s %6d   max %6.1f s (%s)   mean |d| %5.1f s   mean d %+6.1f s' % (
            self.name, self.count, abs(self.worst), self.where, self.total / self.count, self.signed / self.count)


def when(jd):
    y, mo, d, h, mi, _ = ephem.Date(jd - DJD + 8 / 24.0).tuple()
    return '%d-%02d-%02d %02d:%02d UTC+8' % (y, mo, d, h, mi)


def main():
    if len(sys.argv) not in (2, 4):
        sys.exit(__doc__)
    first, last = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) == 4 else (1645, 2100)
    lines = subprocess.run([sys.argv[1], 'list', str(first), str(last)], check=True, capture_output=True,
                           text=True).stdout.split('\n')
    ranges = [(first, last)] + ([(1901, 2100)] if first < 1901 <= last else [])
    stats = {}
    for lo, hi in ranges:
        for what in ('terms, TT', 'terms, UT', 'terms, TT, ephem on IAU 2006', 'new moons, TT', 'new moons, UT',
                     'full moons, TT', 'full moons, UT'):
            stats[(lo, hi, what)] = Stats('%s %d..%d' % (what, lo, hi))
    for line in lines:
        if not line:
            continue
        kind, number, jd, delta_t = line.split()
        number, jd, delta_t = int(number), float(jd), float(delta_t)
        year = int(ephem.Date(jd - DJD).triple()[0])
        if kind == 'term':
            longitude = math.radians((285 + 15 * (number % 24)) % 360)
            found = {False: ephem_term(jd, longitude, False), True: ephem_term(jd, longitude, True)}
            rows = [('terms, TT', found[False], True), ('terms, UT', found[False], False),
                    ('terms, TT, ephem on IAU 2006', found[True], True)]
        else:
            search = ephem.next_new_moon if kind == 'new' else ephem.next_full_moon
            d = float(search(ephem.Date(jd - DJD - 2)))
            name = 'new moons' if kind == 'new' else 'full moons'
            rows = [(name + ', TT', d, True), (name + ', UT', d, False)]
        for what, d, dynamical in rows:
            diff = (jd - (d + DJD)) * 86400
            if dynamical:
                diff += delta_t - ephem.delta_t(ephem.Date(d))
            for lo, hi in ranges:
                if lo <= year <= hi:
                    stats[(lo, hi, what)].add(diff, when(jd))
    print('The table of the sky against python3-ephem %s (table - ephem):' % ephem.__version__)
    for lo, hi in ranges:
        for key in sorted(k for k in stats if k[:2] == (lo, hi)):
            print('  ' + stats[key].line())


if __name__ == '__main__':
    main()
