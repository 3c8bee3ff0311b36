/*
 * Runs a program in a controlled environment and collects its output and exit status. StartProcess
 * prepares the environment, arguments and descriptors, forks, and returns the read ends;
 * FinishProcess reads both streams to their end and only then waits for the child; RunProcess does
 * the two in a row. Reading comes before waiting because a child blocked on a full pipe would
 * never exit.
 */
#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

// The names include their "=", so "LANG=" does not also match an entry such as LANGUAGE=en.
bool Dropped(const std::string& Entry) {
    for (const char* name : {"LC_ALL=", "LC_TIME=", "LANG=", "LANGUAGE=", "NO_COLOR=", "TERM=", "YUELIN_REGION=",
                             "XDG_DATA_HOME=", "XDG_DATA_DIRS="})
        if (Entry.rfind(name, 0) == 0) return true;
    return false;
}

// "NAME=" of an entry NAME=value.
std::string NameOf(const std::string& Entry) { return Entry.substr(0, Entry.find('=') + 1); }

// Reads both descriptors to their end.
void Drain(int OutFd, int ErrFd, std::string& Out, std::string& Err) {
    // Both streams are watched together. Reading one to its end first could hang once the child
    // fills the other pipe and stops.
    pollfd fds[2] = {{OutFd, POLLIN, 0}, {ErrFd, POLLIN, 0}};
    std::string* sinks[2] = {&Out, &Err};
    int open = 2;
    while (open > 0) {
        // The 30 seconds start anew with each poll, so a slow program passes as long as it keeps
        // writing.
        if (::poll(fds, 2, 30000) <= 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("the program under test stopped answering");
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {  // end, or EIO from a closed pseudo-terminal
                ::close(fds[i].fd);
                // poll passes over a negative descriptor, so the closed stream stays in the array
                // while the other is read on.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

TStartedProcess StartProcess(const std::vector<std::string>& Argv, const std::vector<std::string>& Extra,
                             bool Terminal) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (!Dropped(*e)) env.emplace_back(*e);
    env.emplace_back("LC_ALL=C.UTF-8");
    // No user's or system's data: a program finds the schedule of days off beside itself, in the build tree.
    env.emplace_back("XDG_DATA_HOME=/nonexistent/yuelin-test");
    env.emplace_back("XDG_DATA_DIRS=/nonexistent/yuelin-test");
    for (const std::string& entry : Extra) {
        // Removing the old entry first keeps one value for each name: Extra "LC_ALL=C" replaces
        // LC_ALL=C.UTF-8, and of two Extra entries with one name the later stays.
        std::erase_if(env, [&](const std::string& e) { return NameOf(e) == NameOf(entry); });
        env.push_back(entry);
    }
    // These arrays point into the strings of env and args, so neither vector may change after this
    // until execve has run.
    std::vector<char*> envp, argv;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = Argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);

    // Index 0 is the parent's end and index 1 the child's, for the pseudo-terminal as for the
    // pipes.
    int out[2], err[2];
    if (Terminal) {
        if (::openpty(&out[0], &out[1], nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    } else if (::pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    if (::pipe(err) != 0) throw std::runtime_error("pipe failed");

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Input from /dev/null ends at once, so a program that reads stdin does not wait. If
        // execve fails, the child exits with 127.
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(err[0]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent has closed its copies of the write ends; otherwise its reads would never come to
    // an end.
    return {pid, out[0], err[0]};
}

TProcessResult FinishProcess(TStartedProcess& Process) {
    TProcessResult result;
    Drain(Process.Out, Process.Err, result.Out, result.Err);
    int status = 0;
    while (::waitpid(Process.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Drain has closed the descriptors and the child is reaped, so the old numbers must not be
    // used again.
    Process = {};
    return result;
}

TProcessResult RunProcess(const std::vector<std::string>& Argv, const std::vector<std::string>& Extra,
                          bool Terminal) {
    TStartedProcess process = StartProcess(Argv, Extra, Terminal);
    return FinishProcess(process);
}

std::vector<std::string> SplitLines(const std::string& Text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\n\nb" gives "a", "" and "b", while "a\n" gives only "a" and an empty text gives no lines.
    while (start < Text.size()) {
        const std::size_t end = Text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(Text.substr(start));
            break;
        }
        lines.push_back(Text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
