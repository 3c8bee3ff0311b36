/*
 * Takes a flock through one routine, Take, and keeps the locked descriptor in fd_, whose closing
 * releases the lock.
 */
#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

int TFileLock::Acquire(const std::filesystem::path& LockPath) { return Take(LockPath, true); }

int TFileLock::TryAcquire(const std::filesystem::path& LockPath) { return Take(LockPath, false); }

int TFileLock::Take(const std::filesystem::path& LockPath, bool Wait) {
    // A lock already held is given up first, even if the new attempt then fails.
    fd_.Close();
    TFd fd(::open(LockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    // A folder is locked itself, leaving no file behind.
    if (fd.Get() < 0 && errno == EISDIR) fd = TFd(::open(LockPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return errno;
    while (::flock(fd.Get(), Wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return errno;
    fd_ = std::move(fd);
    return 0;
}
