/*
 * Reads files whole and replaces them by way of a temporary, reporting failed system calls as
 * errno values. ReplaceFileDurably fills a temporary through WriteAll, syncs and closes it,
 * renames it and then syncs the folder; that order is what protects the old content. TFd holds the
 * open descriptors, so early returns close them. The writer and RemoveLeftoverTemporaries share
 * one prefix and suffix, which must change together.
 */
#include "files/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

TFd& TFd::operator=(TFd&& Other) noexcept {
    // Without this test a self-move would close the descriptor and keep its number.
    if (this != &Other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = Other.Release();
    }
    return *this;
}

TFd::~TFd() {
    if (fd_ >= 0) ::close(fd_);
}

int TFd::Release() { return std::exchange(fd_, -1); }

int TFd::Close() {
    if (fd_ < 0) return 0;
    // Release empties fd_ before the close, so the destructor cannot close the number again after
    // it has been reused.
    return ::close(Release());
}

bool WriteAll(int Fd, std::string_view Text) {
    std::size_t done = 0;
    while (done < Text.size()) {
        const ssize_t n = ::write(Fd, Text.data() + done, Text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, as retrying it could loop forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int ReadWholeFile(const fs::path& Path, std::size_t Largest, std::string& Text) {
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
        // Exactly Largest bytes are accepted. On EFBIG or a read error Text keeps what was read so
        // far, so callers must check the result first.
        if (Text.size() > Largest) return EFBIG;
    }
}

namespace {

// ".days.ics." + pid + ".tmp": hidden, and named so no reader takes it for the file itself.
std::string TemporaryPrefix(const fs::path& Path) {
    std::string prefix = ".";  // built up, not by operator+, which GCC 12 misjudges (-Wrestrict)
    prefix += Path.filename().string();
    prefix += '.';
    return prefix;
}
constexpr std::string_view TemporarySuffix = ".tmp";

// A rename is on the disk once its folder is.
void SyncFolder(const fs::path& Folder) {
    // The parent path of a bare name such as days.ics is empty and means the current folder.
    TFd fd(::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

int ReplaceFileDurably(const fs::path& Path, std::string_view Text, unsigned Mode) {
    std::string name = TemporaryPrefix(Path);
    name += std::to_string(::getpid());
    name += TemporarySuffix;
    const fs::path temporary = Path.parent_path() / name;
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
    if (fd < 0 && errno == EEXIST) {  // left by a process of the same id that died: it holds nothing of value
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
    }
    if (fd < 0) return errno;
    TFd file(fd);
    int error = 0;
    struct stat old {};
    // fchmod is not subject to the umask, so a file at 0600 stays 0600. The mask drops the file
    // type bits.
    if (::stat(Path.c_str(), &old) == 0) ::fchmod(file.Get(), old.st_mode & 07777);
    // The sync must precede the rename, or a power cut could leave the new name on unwritten
    // content. EIO stands in when a zero-byte write set no errno.
    if (!WriteAll(file.Get(), Text) || ::fsync(file.Get()) != 0) error = errno != 0 ? errno : EIO;
    if (file.Close() != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), Path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(Path.parent_path());
    return 0;
}

void RemoveLeftoverTemporaries(const fs::path& Path) {
    const std::string prefix = TemporaryPrefix(Path);
    const fs::path folder = Path.parent_path().empty() ? fs::path(".") : Path.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test demands at least one character between prefix and suffix. In
        // ".days.ics.tmp" the two would share a dot and the length below would wrap around.
        if (name.size() <= prefix.size() + TemporarySuffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(TemporarySuffix))
            continue;
        const std::string pid = name.substr(prefix.size(), name.size() - prefix.size() - TemporarySuffix.size());
        // Only digits count as a process id, so ".days.ics.old.tmp" stays.
        if (pid.find_first_not_of("0123456789") == std::string::npos) fs::remove(it->path(), ec);
        // A failed removal must not end the loop, which stops on ec.
        ec.clear();
    }
}

int MakeFolders(const fs::path& Folder, unsigned Mode) {
    std::error_code error;
    if (Folder.empty() || fs::is_directory(Folder, error)) return 0;
    if (const int above = MakeFolders(Folder.parent_path(), Mode); above != 0) return above;
    // EEXIST is accepted because another process may have made the folder since the check.
    if (::mkdir(Folder.c_str(), static_cast<mode_t>(Mode)) != 0 && errno != EEXIST) return errno;
    return 0;
}
