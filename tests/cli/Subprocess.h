// Subprocess: runs a program with arguments and an environment, and collects
// its exit status and everything it wrote to stdout and stderr.
//
// The environment is the test's own, less the locale, colour and terminal
// variables and YUELIN_REGION, plus LC_ALL=C.UTF-8, XDG data folders that do
// not exist (a program of the build tree reads the schedule of days off laid
// out beside it, not the user's nor the system's) and the Extra entries
// ("NAME=value"), each replacing the entry of its name. With
// Terminal, stdout is a pseudo-terminal (whose line discipline turns "\n" into
// "\r\n"); else it is a pipe.
//
//   RunProcess({"/bin/echo", "hi"}) -> {0, "hi\n", ""}
//
// A program may also be started, then (killed, and) finished: its output is
// read when it is finished, so it should write less than a pipe holds.
//
//   TStartedProcess p = StartProcess({YUELIN_CLI_PATH, "days", "add", ...});
//   ::kill(p.Pid, SIGKILL);  FinishProcess(p) -> {-1, what it wrote before, ""}
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct TProcessResult {
    int Status = -1;  // the exit status; -1 when the program did not exit normally
    std::string Out, Err;
};

TProcessResult RunProcess(const std::vector<std::string>& Argv, const std::vector<std::string>& Extra = {},
                          bool Terminal = false);

struct TStartedProcess {
    pid_t Pid = -1;
    int Out = -1, Err = -1;  // the read ends of its stdout and stderr
};

TStartedProcess StartProcess(const std::vector<std::string>& Argv, const std::vector<std::string>& Extra = {},
                             bool Terminal = false);
// Reads its output to the end and waits for it.
TProcessResult FinishProcess(TStartedProcess& Process);

// Text cut at "\n" (a last, empty piece after a final "\n" is dropped).
std::vector<std::string> SplitLines(const std::string& Text);
