// Start-up of the window beside the least Qt window with a Chinese month
// calendar (CalendarWidgetWindow.cpp), each started as a process of its own
// for every repetition, offscreen, the two interleaved.
//
// A repetition starts the program with posix_spawn and YUELIN_QUIT_WHEN_IDLE=1,
// which makes it report (platform/StartUpProbe.h) when its first frame was
// painted and when its event loop first went idle after that, and quit; it is
// reaped with wait4. Counted from just before the spawn: first_paint_ms and
// idle_ms (the benchmark's time is idle_ms); rss_MB is the child's peak
// resident memory (ru_maxrss) and cpu_ms its user and system time to the end.
// After the run the ratios of ours to the peer's medians are printed
// (RatioReporter.h). Without --benchmark_repetitions the program repeats each
// fifteen times, and unless told otherwise it interleaves the repetitions of
// the two programs in a random order, so that the load of a shared machine
// falls on both alike. Each program runs once before the benchmarks, untimed,
// so that neither pays alone for the disk and font caches. With
// STARTUP_BENCH_BEFORE=PATH in the environment a third program, another
// build of the window (the one before a change), is timed among them as
// StartUp/before and its ratios printed too.
//
// The programs run apart from the user's session: no session bus (a window
// that found the user's running Yuelin would hand over to it and quit), and
// fresh XDG data, config and state folders, so that neither the user's days
// nor their settings change what is timed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "IsolatedSession.h"
#include "RatioReporter.h"

extern char** environ;

namespace {

const std::string Ours = "StartUp/yuelin/iterations:1/manual_time";
const std::string Peer = "StartUp/calendar_widget/iterations:1/manual_time";
const std::string Before = "StartUp/before/iterations:1/manual_time";

double Monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

struct TStart {
    bool Ok = false;
    std::string Error;
    double FirstPaint = 0, Idle = 0;  // seconds after the spawn
    double PeakMegabytes = 0, CpuSeconds = 0;
};

// One start of the program, to its report and its end.
TStart StartOnce(const char* Path) {
    TStart start;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {false, "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    char* argv[] = {const_cast<char*>(Path), nullptr};
    const double spawned = Monotonic();
    pid_t pid;
    const int failed = posix_spawn(&pid, Path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        return {false, std::string("cannot start ") + Path};
    }
    std::string errors;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {false, std::string(Path) + " failed: " + errors};
    const std::size_t at = errors.rfind("startup: ");
    double paint = 0, idle = 0;
    if (at == std::string::npos ||
        std::sscanf(errors.c_str() + at, "startup: first-paint %lf first-idle %lf", &paint, &idle) != 2)
        return {false, std::string(Path) + " reported no start-up: " + errors};
    start.Ok = true;
    start.FirstPaint = paint - spawned;
    start.Idle = idle - spawned;
    start.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    start.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return start;
}

void StartUp(benchmark::State& State, const char* Path) {
    TStart start;
    for (auto _ : State) {
        start = StartOnce(Path);
        if (!start.Ok) {
            State.SkipWithError(start.Error.c_str());
            return;
        }
        State.SetIterationTime(start.Idle);
    }
    State.counters["first_paint_ms"] = start.FirstPaint * 1e3;
    State.counters["idle_ms"] = start.Idle * 1e3;
    State.counters["rss_MB"] = start.PeakMegabytes;
    State.counters["cpu_ms"] = start.CpuSeconds * 1e3;
}

bool Given(int argc, char** argv, std::string_view Flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, Flag.size()) == Flag) return true;
    return false;
}

}  // namespace

BENCHMARK_CAPTURE(StartUp, yuelin, YUELIN_PATH)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, calendar_widget, CALENDAR_WIDGET_WINDOW_PATH)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("YUELIN_QUIT_WHEN_IDLE", "1", 1);
    char folder[] = "/tmp/startup-bench.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("startup_bench: a folder for the programs");
        return 1;
    }
    const std::filesystem::path home = folder;
    IsolateFromSession(home);
    const struct TRemove {
        std::filesystem::path Folder;
        ~TRemove() {
            std::error_code ignored;
            std::filesystem::remove_all(Folder, ignored);
        }
    } remove{home};
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15", interleave = "--benchmark_enable_random_interleaving=true";
    if (!Given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    const char* before = std::getenv("STARTUP_BENCH_BEFORE");
    if (before && *before)
        benchmark::RegisterBenchmark("StartUp/before", StartUp, before)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const char* path : {YUELIN_PATH, CALENDAR_WIDGET_WINDOW_PATH, before}) {
        if (!path || !*path) continue;
        const TStart warm = StartOnce(path);
        if (!warm.Ok) {
            std::fprintf(stderr, "startup_bench: %s\n", warm.Error.c_str());
            return 1;
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintCounterRatio("exec to first paint, yuelin / QCalendarWidget", Ours, Peer, "first_paint_ms", 1.0);
    reporter.PrintCounterRatio("exec to idle, yuelin / QCalendarWidget", Ours, Peer, "idle_ms", 1.0);
    reporter.PrintCounterRatio("peak RSS, yuelin / QCalendarWidget", Ours, Peer, "rss_MB", 1.1);
    reporter.PrintCounterRatio("CPU to the end, yuelin / QCalendarWidget", Ours, Peer, "cpu_ms", 1.0);
    if (before && *before) {
        reporter.PrintCounterRatio("exec to idle, before / QCalendarWidget", Before, Peer, "idle_ms", 1.0);
        reporter.PrintCounterRatio("peak RSS, before / QCalendarWidget", Before, Peer, "rss_MB", 1.1);
        reporter.PrintCounterRatio("exec to idle, yuelin / before", Ours, Before, "idle_ms", 1.0);
        reporter.PrintCounterRatio("CPU to the end, yuelin / before", Ours, Before, "cpu_ms", 1.0);
    }
    benchmark::Shutdown();
    return 0;
}
