// yuelin-cli ics: the largest feed (1901-2100, festivals, terms and lunar
// days, about 81,000 events), written through the command into a sink, and
// the whole program run with its output to /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <streambuf>
#include <string>
#include <vector>

#include "cli/RunCli.h"

extern char** environ;

namespace {

const std::vector<std::string> kLargest = {"ics", "--years", "1901-2100", "--festivals", "--terms", "--lunar-days"};

// Counts what is written and keeps none of it.
class TCountingSink : public std::streambuf {
public:
    std::size_t Octets = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        Octets += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++Octets;
        return traits_type::not_eof(c);
    }
};

void RunInProcess(benchmark::State& state, const std::vector<std::string>& Args) {
    TCliContext context;
    context.SourceDateEpoch = "1735689600";
    std::size_t octets = 0;
    for (auto _ : state) {
        const TCliResult result = RunCli(Args, context);
        TCountingSink sink;
        std::ostream out(&sink);
        result.Write(out);
        octets = sink.Octets;
    }
    state.counters["MB"] = static_cast<double>(octets) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(octets) * state.iterations());
}

void BM_IcsFeed(benchmark::State& state) { RunInProcess(state, kLargest); }
BENCHMARK(BM_IcsFeed)->Unit(benchmark::kMillisecond);

// Ten anniversaries over the same 200 years, nothing else.
void BM_IcsAnniversaries(benchmark::State& state) {
    std::vector<std::string> args = {"ics", "--years", "1901-2100"};
    for (const char* spec : {"1-1:a", "L2-30:b", "3-30:c", "L4-10:d", "5-5:e", "L6-1:f", "7-15:g", "8-15:h",
                             "11-29:i", "12-30:j"}) {
        args.push_back("--anniversary");
        args.push_back(spec);
    }
    RunInProcess(state, args);
}
BENCHMARK(BM_IcsAnniversaries)->Unit(benchmark::kMillisecond);

// The program itself, from its start to its exit, its stdout on /dev/null.
void BM_IcsProgram(benchmark::State& state) {
    std::vector<std::string> words = kLargest;
    words.insert(words.begin(), YUELIN_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start yuelin-cli");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("yuelin-cli failed");
            break;
        }
    }
}
BENCHMARK(BM_IcsProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
