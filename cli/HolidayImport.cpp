#include "cli/HolidayImport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "cli/ArgumentText.h"
#include "cli/Command.h"
#include "holidays/HolidayFile.h"

namespace fs = std::filesystem;

namespace {

// A schedule is a few kilobytes; a larger file is no schedule (and /dev/zero
// must not be read for ever).
constexpr std::size_t kLargestFile = 1 << 20;

std::string Reason(int Error) { return std::strerror(Error); }

// Closes a descriptor when it goes out of scope.
class TFd {
public:
    explicit TFd(int Fd) : fd_(Fd) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, for close's own error (a write that failed late).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// The whole content of a file, or an errno.
int ReadFile(const fs::path& Path, std::size_t Largest, std::string& Text) {
    TFd fd(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return errno;
    Text.clear();
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        Text.append(buffer, static_cast<std::size_t>(n));
        if (Text.size() > Largest) return EFBIG;
    }
}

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

// Text into a new file beside Path, on the disk, then renamed to Path.
void ReplaceDurably(const fs::path& Path, const std::string& Text) {
    std::string name = ".";  // hidden, and no YYYY.json for a reader to take
    name += Path.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += ".tmp";
    const fs::path temporary = Path.parent_path() / name;
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {  // left by a run of the same id that died: it holds nothing of value
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd < 0) throw ECliFailure(Msg("cannot write %1: %2", {Escaped(temporary.string()), Reason(errno)}));
    TFd file(fd);
    int error = 0;
    if (!WriteAll(file.Get(), Text) || ::fsync(file.Get()) != 0) error = errno != 0 ? errno : EIO;
    if (file.Close() != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), Path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw ECliFailure(Msg("cannot write %1: %2", {Escaped(Path.string()), Reason(error)}));
    }
}

// A rename is on the disk once its folder is.
void SyncFolder(const fs::path& Folder) {
    TFd fd(::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

THolidayImport ImportHolidayFile(const fs::path& File, const fs::path& Folder) {
    std::string text;
    if (const int error = ReadFile(File, kLargestFile, text); error != 0)
        throw ECliInputError(Msg("cannot read %1: %2", {Escaped(File.string()),
                                                       error == EFBIG ? Msg("larger than a schedule file can be (1 MiB)")
                                                                      : TCliText(Reason(error))}));
    const THolidayFile checked = ParseHolidayFile(text, HolidayFileYear(File.filename().string()));
    if (!checked.Ok()) throw ECliInputError(TCliText(Escaped(File.string()) + ": " + checked.Error));

    std::error_code ec;
    fs::create_directories(Folder, ec);
    if (ec) throw ECliFailure(Msg("cannot make the folder %1: %2", {Escaped(Folder.string()), ec.message()}));
    const fs::path lockPath = Folder / ".lock";
    TFd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (lock.Get() < 0) throw ECliFailure(Msg("cannot open %1: %2", {Escaped(lockPath.string()), Reason(errno)}));
    while (::flock(lock.Get(), LOCK_EX) != 0)
        if (errno != EINTR) throw ECliFailure(Msg("cannot lock %1: %2", {Escaped(lockPath.string()), Reason(errno)}));

    THolidayImport done;
    done.Year = checked.Year;
    done.Target = Folder / (std::to_string(checked.Year) + ".json");
    std::string former;
    const int readFormer = ReadFile(done.Target, kLargestFile, former);
    if (readFormer != 0 && readFormer != ENOENT)
        throw ECliFailure(Msg("cannot keep %1: %2", {Escaped(done.Target.string()), Reason(readFormer)}));
    // The backup first: should the new file then fail, the old one is still in place.
    if (readFormer == 0) {
        ReplaceDurably(fs::path(done.Target.string() + ".bak"), former);
        done.KeptBackup = true;
    }
    ReplaceDurably(done.Target, text);
    SyncFolder(Folder);
    return done;
}
