// The whole yuelin-cli process as a status bar runs it every minute: spawned,
// run to its end and reaped, with its stdout on /dev/null. The time reported
// is the child's CPU time (user + system, from wait4), so it counts the
// dynamic loading, the static initialisation, reading the clock and the time
// zone, the calendar and the output; the wall time is a counter. The empty
// program and the runtime-only program give the machine's baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

void Process(benchmark::State& State, std::vector<std::string> Argv) {
    std::vector<char*> argv;
    for (std::string& a : Argv) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    double wall = 0;
    for (auto _ : State) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            State.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            State.SkipWithError("the program failed");
            break;
        }
        State.SetIterationTime(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
    }
    posix_spawn_file_actions_destroy(&actions);
    State.counters["wall_ms"] = benchmark::Counter(wall * 1e3, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK_CAPTURE(Process, empty_program, {EMPTY_PROGRAM_PATH})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, runtime_program, {RUNTIME_PROGRAM_PATH})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, today, {YUELIN_CLI_PATH, "today"})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, today_waybar, {YUELIN_CLI_PATH, "today", "--waybar"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, lunar_json, {YUELIN_CLI_PATH, "lunar", "2025-10-06", "--json"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
