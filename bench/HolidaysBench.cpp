// The schedule of days off: reading every shipped file (once per start of
// the window or the command line), the few files a question about one day
// needs, and a day's status (once per cell).
#include <filesystem>

#include <benchmark/benchmark.h>

#include "holidays/HolidaySources.h"

namespace {

const std::filesystem::path Shipped = std::filesystem::path(YUELIN_BUILD_DATA) / "yuelin" / "holidays" / "cn";

void BM_LoadShippedFiles(benchmark::State& State) {
    for (auto _ : State) {
        THolidayLoad load = LoadHolidays({Shipped});
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_LoadShippedFiles)->Unit(benchmark::kMillisecond);

// What a command about one day reads (yuelin-cli today in a status bar): the
// files of its year and of the years next to it.
void BM_LoadYearsAroundOneDay(benchmark::State& State) {
    for (auto _ : State) {
        THolidayLoad load = LoadHolidays({Shipped}, 2025, 2027);
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_LoadYearsAroundOneDay)->Unit(benchmark::kMillisecond);

// Every day of 2006-2027, listed or not, in turn.
void BM_StatusOf(benchmark::State& State) {
    const THolidayCalendar calendar = LoadHolidays({Shipped}).Calendar;
    const int first = DayNumberOf({2006, 1, 1}), last = DayNumberOf({2027, 12, 31});
    std::vector<TCivilDate> days;
    for (int n = first; n <= last; ++n)
        days.push_back(CivilDateOf(n));
    std::size_t i = 0;
    for (auto _ : State) {
        THolidayStatus status = calendar.StatusOf(days[i]);
        benchmark::DoNotOptimize(status);
        if (++i == days.size())
            i = 0;
    }
}
BENCHMARK(BM_StatusOf);

}  // namespace
BENCHMARK_MAIN();
