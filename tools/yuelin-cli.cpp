// yuelin-cli: the calendar on the command line. The commands make their whole
// output first; this prints it, or the one error line, and sets the exit status.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tools/CliCommands.h"

namespace {

// Writes all of Text to a file descriptor, through short writes and interruptions.
bool WriteAll(int Fd, const std::string& Text) {
    std::size_t done = 0;
    while (done < Text.size()) {
        const ssize_t n = ::write(Fd, Text.data() + done, Text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Colour for a terminal only, and not for one that asks for none.
bool WantsColour() {
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    if (noColour != nullptr && *noColour != '\0') return false;
    if (term != nullptr && std::strcmp(term, "dumb") == 0) return false;
    return ::isatty(STDOUT_FILENO) == 1;
}

}  // namespace

int main(int argc, char** argv) {
    TCliResult result;
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        TCliContext context;
        context.Now = Now();
        context.Colour = WantsColour();
        if (const char* today = std::getenv("YUELIN_TODAY")) context.TodayOverride = today;
        result = RunCli(args, context);
    } catch (const std::exception& e) {
        result = TCliResult{ExitFailure, {}, std::string("yuelin-cli: ") + e.what() + "\n"};
    }
    if (!result.Error.empty()) WriteAll(STDERR_FILENO, result.Error);
    if (!result.Out.empty() && !WriteAll(STDOUT_FILENO, result.Out)) {
        WriteAll(STDERR_FILENO, std::string("yuelin-cli: cannot write the output: ") + std::strerror(errno) + "\n");
        return ExitFailure;
    }
    return result.Status;
}
