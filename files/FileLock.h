// FileLock: an advisory lock that makes a read-modify-write of a user's file
// one step against every other process that takes the same lock.
//
// The lock is a separate file (days.ics.lock beside days.ics), or the file's
// folder, never the file itself: the file is replaced by a rename, and a lock
// on the old inode would guard nothing. flock(2) is released by the kernel when its holder dies, so
// a killed writer never leaves the file locked.
//
//   TFileLock lock;
//   if (const int error = lock.Acquire("days.ics.lock"); error != 0) ...  // strerror(error)
//   ... read days.ics, change it, ReplaceFileDurably ...
//   // released when lock goes out of scope
#pragma once

#include <filesystem>

#include "files/DurableFile.h"

class TFileLock {
public:
    // Creates the lock file when missing (a folder is locked as it is) and
    // waits for the lock: 0 or an errno.
    int Acquire(const std::filesystem::path& LockPath);
    // Takes the lock only when it is free: 0, EWOULDBLOCK, or another errno.
    int TryAcquire(const std::filesystem::path& LockPath);
    bool Held() const { return fd_.Get() >= 0; }
    void Release() { fd_.Close(); }

private:
    int Take(const std::filesystem::path& LockPath, bool Wait);
    TFd fd_;
};
