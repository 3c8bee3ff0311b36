// The ratio of two benchmarks of one run, printed after it: a console
// reporter that also keeps each benchmark's CPU time per iteration, so that a
// figure and the one it is measured against come from the same process on the
// same machine at the same moment, however loaded the machine is.
//
//   RatioReporter reporter;
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   reporter.PrintRatio("LunarDateOf / ICU ChineseCalendar", "LunarDateOf_Fast",
//                       "LunarDate_IcuChineseCalendar", 0.06);
//   // ratio LunarDateOf / ICU ChineseCalendar: 0.012 (target <= 0.06)
//   reporter.PrintGrowth("start-up with the tray", "StartUpWarmWithTray", "StartUpWarm", 0.020);
//   // growth start-up with the tray: 4.1 ms (target < 20.0 ms)
//
// A counter's ratio is printed the same way (PrintCounterRatio), for figures
// that are not the benchmark's own CPU time: a child process's wall time or
// peak memory.
//
//   reporter.PrintCounterRatio("peak RSS", "StartUp/yuelin", "StartUp/peer", "rss_MB", 1.1);
//
// With repetitions the median of them counts (the median aggregate, or the
// median of the repetitions when no aggregate was reported). A benchmark that
// did not run (filtered out, skipped with an error, or built without its
// library) leaves its ratio unmeasured, and the line says so. Being the
// display, it takes the place of --benchmark_format; --benchmark_out with
// --benchmark_out_format still writes a file in any format.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            // An aggregate holds the statistic of the repetitions' accumulated
            // times, over the iterations they all share.
            const double perIteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            const std::string name = run.run_name.str();
            Keep(times_[name], run, perIteration);
            for (const auto& [counter, value] : run.counters) Keep(counters_[name][counter], run, value.value);
        }
    }

    // Seconds of CPU per iteration of the benchmark of that name, if it ran.
    std::optional<double> CpuPerIteration(const std::string& name) const {
        const auto found = times_.find(name);
        if (found == times_.end()) return std::nullopt;
        return Median(found->second);
    }

    // The value of a counter of the benchmark of that name, if it ran.
    std::optional<double> CounterValue(const std::string& name, const std::string& counter) const {
        const auto found = counters_.find(name);
        if (found == counters_.end()) return std::nullopt;
        const auto value = found->second.find(counter);
        if (value == found->second.end()) return std::nullopt;
        return Median(value->second);
    }

    void PrintRatio(std::string_view label, const std::string& numerator, const std::string& denominator,
                    double target) const {
        PrintLine(label, numerator, CpuPerIteration(numerator), denominator, CpuPerIteration(denominator), target);
    }

    void PrintCounterRatio(std::string_view label, const std::string& numerator, const std::string& denominator,
                           const std::string& counter, double target) const {
        PrintLine(label, numerator, CounterValue(numerator, counter), denominator, CounterValue(denominator, counter),
                  target);
    }

    // How many seconds of CPU per iteration the first benchmark takes beyond
    // the second: "growth start-up with the tray: 4.1 ms (target < 20 ms)".
    void PrintGrowth(std::string_view label, const std::string& larger, const std::string& base,
                     double targetSeconds) const {
        std::ostream& out = GetOutputStream();
        out << "growth " << label << ": ";
        const auto more = CpuPerIteration(larger);
        const auto less = CpuPerIteration(base);
        if (!more || !less) {
            out << "not measured (" << (more ? base : larger) << " did not run)\n";
            return;
        }
        const double growth = *more - *less;
        out << std::fixed << std::setprecision(1) << growth * 1000 << " ms (target < " << targetSeconds * 1000
            << " ms)" << (growth >= targetSeconds ? ", over the target" : "") << std::defaultfloat
            << std::setprecision(6) << '\n';
    }

private:
    struct Times {
        std::optional<double> median;
        std::vector<double> repetitions;
    };

    static void Keep(Times& times, const Run& run, double value) {
        if (run.run_type == Run::RT_Iteration)
            times.repetitions.push_back(value);
        else if (run.aggregate_name == "median")
            times.median = value;
    }

    static std::optional<double> Median(const Times& times) {
        if (times.median) return times.median;
        std::vector<double> v = times.repetitions;
        if (v.empty()) return std::nullopt;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    void PrintLine(std::string_view label, const std::string& numerator, std::optional<double> num,
                   const std::string& denominator, std::optional<double> den, double target) const {
        std::ostream& out = GetOutputStream();
        out << "ratio " << label << ": ";
        if (!num || !den || *den <= 0) {
            out << "not measured (" << (num ? denominator : numerator) << " did not run)\n";
            return;
        }
        const double ratio = *num / *den;
        out << std::setprecision(2) << ratio << " (target <= ";
        if (target == std::floor(target))
            out << std::fixed << std::setprecision(1) << target << std::defaultfloat;
        else
            out << target;
        out << ')' << (ratio > target ? ", over the target" : "") << '\n' << std::setprecision(6);
    }

    std::map<std::string, Times> times_;
    std::map<std::string, std::map<std::string, Times>> counters_;
};
