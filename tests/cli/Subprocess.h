// Subprocess: runs a program with arguments and an environment, and collects
// its exit status and everything it wrote to stdout and stderr.
//
// The environment is the test's own, less the locale, colour and terminal
// variables, plus LC_ALL=C.UTF-8 and the Extra entries ("NAME=value"), each
// in place of the test's own of its name. With
// Terminal, stdout is a pseudo-terminal (whose line discipline turns "\n" into
// "\r\n"); else it is a pipe.
//
//   RunProcess({"/bin/echo", "hi"}) -> {0, "hi\n", ""}
#pragma once

#include <string>
#include <vector>

struct TProcessResult {
    int Status = -1;  // the exit status; -1 when the program did not exit normally
    std::string Out, Err;
};

TProcessResult RunProcess(const std::vector<std::string>& Argv, const std::vector<std::string>& Extra = {},
                          bool Terminal = false);

// Text cut at "\n" (a last, empty piece after a final "\n" is dropped).
std::vector<std::string> SplitLines(const std::string& Text);
