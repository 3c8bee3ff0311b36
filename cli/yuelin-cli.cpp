// yuelin-cli: the calendar on the command line. The commands check their
// input and make their output (or the writer of a long one) first; this prints
// it, or the one error line, and sets the exit status.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "cli/RunCli.h"
#include "files/DurableFile.h"

namespace {

// A stream to a file descriptor through a buffer, that remembers the first
// error of a write (and then writes no more).
class TFdStreamBuf : public std::streambuf {
public:
    explicit TFdStreamBuf(int Fd) : fd_(Fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override {
        if (error_ == 0 && !WriteAll(fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())))) error_ = errno != 0 ? errno : EIO;
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0 ? 0 : -1;
    }

private:
    int fd_;
    int error_ = 0;
    char buffer_[1 << 16];
};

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
        context.UnixNow = std::time(nullptr);
        if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) context.SourceDateEpoch = epoch;
        context.Holidays = THolidayEnvironment::OfProcess();
        context.Language = TLanguageEnvironment::OfProcess();
        context.ChangesDays = true;
        result = RunCli(args, context);
    } catch (const std::exception& e) {
        result = TCliResult{};
        result.Status = ExitFailure;
        result.Error = std::string("yuelin-cli: ") + e.what() + "\n";
    }
    if (!result.Warnings.empty()) WriteAll(STDERR_FILENO, result.Warnings);
    if (!result.Error.empty()) WriteAll(STDERR_FILENO, result.Error);
    TFdStreamBuf buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    try {
        out << result.Out;
        if (result.Write) result.Write(out);
        out.flush();
    } catch (const std::exception& e) {
        WriteAll(STDERR_FILENO, std::string("yuelin-cli: ") + e.what() + "\n");
        return ExitFailure;
    }
    if (buffer.Error() != 0) {
        WriteAll(STDERR_FILENO, std::string("yuelin-cli: cannot write the output: ") + std::strerror(buffer.Error()) + "\n");
        return ExitFailure;
    }
    return result.Status;
}
