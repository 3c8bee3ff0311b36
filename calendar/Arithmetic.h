// Arithmetic: the integer and rounding rules the library computes by.
//
// The calendar's formulas are 32-bit integer formulas. Where an int argument
// far outside any calendar would overflow them, the library computes in 64
// bits and keeps the low 32 bits, as 32-bit machine arithmetic wraps, so that
// no argument is undefined behaviour. Floor and Round of a floating-point value
// give a 32-bit integer the same way; a value beyond any 64-bit integer (or
// NaN) gives INT_MIN, the processor's "integer indefinite".
//
//   Wrap32(2147483648) -> -2147483648    Floor32(-0.5) -> -1
//   RoundHalfEven(2.5) -> 2              RoundHalfEven(3.5) -> 4
#pragma once

#include <cmath>
#include <cstdint>

namespace cal {

constexpr int Wrap32(std::int64_t v) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// A whole floating-point value as a wrapped 32-bit integer.
inline int WholeToInt32(long double whole) {
    if (!(whole >= -9.2e18L && whole <= 9.2e18L)) return INT32_MIN;
    return Wrap32(static_cast<std::int64_t>(whole));
}

inline int Floor32(long double x) { return WholeToInt32(std::floor(x)); }

// Nearest integer, halves to even: the default rounding mode, which the library
// never changes. (rint gives what nearbyint gives, without saving the FPU state.)
inline int RoundHalfEven(long double x) { return WholeToInt32(std::rint(x)); }

// x mod n in 0..n-1 for n > 0.
constexpr int PositiveMod(std::int64_t x, int n) {
    const int r = static_cast<int>(x % n);
    return r < 0 ? r + n : r;
}

}  // namespace cal
