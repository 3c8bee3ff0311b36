// The libFuzzer target: every input is one call of a public function of the
// calendar library (or of the date and number services under it) with
// arguments decoded from the input; a broken contract stops the run like a
// crash, and libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "tests/contract/CalendarContract.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string broken = CheckContract(Data, Size);
    if (!broken.empty()) {
        std::fprintf(stderr, "contract broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
