// The calendar library's contract (CalendarContract) for every public
// function, on a fixed stream of arguments biased towards the ends of int and
// of the calendar: the same checks the fuzzer makes, here in every build,
// the sanitizer build included.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "tests/contract/CalendarContract.h"

namespace {

class Contract : public ::testing::TestWithParam<int> {};

TEST_P(Contract, HoldsForArgumentsAtTheEndsOfIntAndOfTheCalendar) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    std::array<std::uint8_t, 48> input;
    for (int run = 0; run < 3000; ++run) {
        input[0] = static_cast<std::uint8_t>(GetParam());
        for (std::size_t i = 1; i < input.size(); ++i) input[i] = static_cast<std::uint8_t>(random());
        const std::string broken = CheckContract(input.data(), input.size());
        ASSERT_EQ(broken, "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFunction, Contract, ::testing::Range(0, ContractFunctionCount()),
                         [](const ::testing::TestParamInfo<int>& info) { return ContractFunctionName(info.param); });

}  // namespace
