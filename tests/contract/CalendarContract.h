// CalendarContract: what every public function of the calendar library, and
// every date and number service of the platform, promises for any argument.
//
// A call is described by bytes (a fuzzer's input, or a fixed pseudo-random
// stream in the tests): the first byte picks the function, the rest decode
// into its arguments, biased towards the values that break formulas: INT_MIN,
// INT_MAX, -1, 0, 1, years -850..2101 and 1..9999, months -1..13, days -1..32,
// and for doubles NaN, infinities and the ends of the date range. The call is
// made and its result checked against the function's documented range: an
// index in its range or -1 where the function may find no answer, outputs
// left unchanged (or set to -1) on a false result, and nothing thrown except
// the date error where a service documents it.
//
//   CheckContract(bytes, size)  -> ""  or  "LunarDateOf(2101, ...) gave month 13"
//   ContractFunctionCount()     -> the number of functions the first byte picks from
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Runs the call the bytes describe; returns what it broke, or "" when it kept its contract.
std::string CheckContract(const std::uint8_t* Data, std::size_t Size);

int ContractFunctionCount();
const char* ContractFunctionName(int Function);
