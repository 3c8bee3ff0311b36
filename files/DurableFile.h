// DurableFile: a user's file read whole, and replaced whole or not at all.
//
// Files that hold what a user entered are never rewritten in place. The new
// content goes to a hidden temporary file in the same folder, is flushed to
// the disk, and is then renamed over the old name, so any reader (or a crash,
// or kill -9) finds the old file or the new one and never a part of either.
// The folder is flushed after the rename so the new name survives a power
// cut. Failures come back as an errno value and leave the old file as it was.
// Standard C++ and POSIX only; the calendar's loaders and both programs use it.
//
//   std::string text;
//   ReadWholeFile("days.ics", 1 << 20, text)      -> 0, or ENOENT, EFBIG, EACCES...
//   ReplaceFileDurably("days.ics", text)           -> 0; days.ics is text, whole
//   ReplaceFileDurably("/full/days.ics", text)     -> ENOSPC; the old days.ics unchanged
//   RemoveLeftoverTemporaries("days.ics")         // under the file's lock: a killed writer's temporary gone
//   WriteAll(STDOUT_FILENO, "hello\n")             -> true
//   MakeFolders("/home/a/.local/state/yuelin")     -> 0; made with the folders above it that were missing
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Closes a descriptor when it goes out of scope.
class TFd {
public:
    explicit TFd(int Fd = -1) : fd_(Fd) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    TFd(TFd&& Other) noexcept : fd_(Other.Release()) {}
    TFd& operator=(TFd&& Other) noexcept;
    ~TFd();

    int Get() const { return fd_; }
    int Release();
    // Closes now, for close's own error (a write that failed late): 0 or -1.
    int Close();

private:
    int fd_;
};

// All of Text to a descriptor, through short writes and interruptions.
bool WriteAll(int Fd, std::string_view Text);

// The whole content of Path into Text: 0, or the errno that stopped it
// (EFBIG when the file is larger than Largest bytes; /dev/zero ends there).
int ReadWholeFile(const std::filesystem::path& Path, std::size_t Largest, std::string& Text);

// Text as the new content of Path, atomically and on the disk (see above):
// 0, or the errno of the step that failed, with Path untouched. Mode is the
// new file's permission before the umask; an existing file keeps its own.
int ReplaceFileDurably(const std::filesystem::path& Path, std::string_view Text, unsigned Mode = 0666);

// Removes the temporaries of Path that writers killed before their rename
// left behind (".days.ics.1234.tmp"). Only while holding the lock every
// writer of Path takes: then no temporary of it belongs to a writer at work.
void RemoveLeftoverTemporaries(const std::filesystem::path& Path);

// Folder and each folder above it that is missing, made with Mode before the
// umask (0700, as the XDG base directories want them): 0 or an errno.
int MakeFolders(const std::filesystem::path& Folder, unsigned Mode = 0700);
