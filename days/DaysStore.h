// DaysStore: where the user's file of days lives, and the one way it is read
// and changed, which never loses a day.
//
// The file is $XDG_DATA_HOME/yuelin/days.ics, by default
// ~/.local/share/yuelin/days.ics, whose folder is made when missing (0700,
// as the base-directory rules want it; files/DurableFile.h MakeFolders); a file
// named by the user (--file PATH) must be in a folder that exists.
//
// A change is a read-modify-write under an advisory lock on days.ics.lock
// (FileLock.h), so that changes of the window and of the command line made at
// once are all kept: the file is read under the lock, changed, and written
// whole to a temporary file in its folder, flushed and renamed over the old
// one (DurableFile.h); the previous version is kept as days.ics~, written
// before it. A crash or kill -9 at any moment leaves the old file or the new
// one. A file that cannot be read wholly is refused and never written over
// (DaysFile.h); a failure of the system (no folder, a read-only folder, a
// full disk) comes back with its errno and leaves the old file as it was.
//
//   DaysPlaceOf("", {.XdgDataHome = "/home/a/.data"}) -> {"/home/a/.data/yuelin/days.ics", MakeFolder}
//   DaysPlaceOf("/sync/days.ics", {})                 -> {"/sync/days.ics"}
//   LoadDays(place.File)         -> {File: its days, Exists, Error: none | Read | Refused}
//   ChangeDays(place, [&](TDaysFile& f) { return !f.Add(day, now).empty(); })
//       -> {File: the days after, Written: true}; or Error {Write, ENOSPC, ".../days.ics"} and the old file kept
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "days/DaysFile.h"

// What the environment says of the user's folders; empty for an unset variable.
struct TDaysEnvironment {
    std::string XdgDataHome, Home;

    static TDaysEnvironment OfProcess();
};

struct TDaysPlace {
    std::filesystem::path File;  // empty when there is no home to put it in
    bool MakeFolder = false;     // the default place, whose folder is made when missing
};

// The file Explicit names, or the default place when it is empty.
TDaysPlace DaysPlaceOf(const std::string& Explicit, const TDaysEnvironment& Environment);

enum class TDaysStoreFailure : std::uint8_t {
    None,
    NoPlace,       // neither XDG_DATA_HOME nor HOME is set
    NoFolder,      // the folder of a file named by the user does not exist (Path: the folder)
    MakeFolder,    // the default folder cannot be made (Path: the folder)
    Lock,          // the lock file cannot be made or locked: a read-only folder (Path: the lock)
    Read,          // the file exists and cannot be read (Path: the file)
    Refused,       // the file cannot be read wholly (Problem), and is left as it is
    KeepPrevious,  // days.ics~ cannot be written (Path: it); nothing was changed
    Write,         // the new file cannot be written (Path: the file); the old one is kept
};

struct TDaysStoreError {
    TDaysStoreFailure Failure = TDaysStoreFailure::None;
    int Errno = 0;
    std::filesystem::path Path;
    TDaysProblem Problem;  // Refused

    explicit operator bool() const { return Failure != TDaysStoreFailure::None; }
};

// The largest file read: far more than any list of days.
inline constexpr std::size_t LargestDaysFile = 8 << 20;

struct TDaysLoad {
    TDaysFile File;  // what could be read; a file without days when there is none yet
    bool Exists = false;
    TDaysStoreError Error;  // Read, or Refused (File.Problem())
};

TDaysLoad LoadDays(const std::filesystem::path& File);

struct TDaysChange {
    TDaysFile File;  // as it is now: changed and written, or as read
    bool Written = false;
    TDaysStoreError Error;
};

// Edit changes the file it is handed (one that can be changed) and answers
// whether it did; when it answers false nothing is written.
TDaysChange ChangeDays(const TDaysPlace& Place, const std::function<bool(TDaysFile&)>& Edit);
