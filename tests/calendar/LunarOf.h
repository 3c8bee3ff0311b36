// LunarOf: a civil date's lunar date as one comparable, printable value, for
// tables of expected lunar dates.
//
//   EXPECT_EQ(LunarOf(2023, 3, 22), (Lunar{2023, 2, 1, true}));
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "calendar/CnCalendar.h"

struct Lunar {
    int year, month, day;
    bool leap;
    bool operator==(const Lunar&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Lunar& l) {
    return os << l.year << '/' << (l.leap ? "leap " : "") << l.month << '/' << l.day;
}

// Fails the test where the date has no lunar date.
inline Lunar LunarOf(int y, int m, int d) {
    Lunar l{-7, -7, -7, true};
    EXPECT_TRUE(LunarDateOf(y, m, d, l.year, l.month, l.day, l.leap)) << y << '-' << m << '-' << d;
    return l;
}
