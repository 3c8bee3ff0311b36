/*
 * Finds the days file, reads it, and runs edits on it as one locked read, edit and write. Failures
 * come back as values: each step that fails fills Error and returns at once, so later steps can
 * rely on the earlier ones. LoadDays takes no lock and relies on the file being replaced whole,
 * while ChangeDays reads the file again under its lock, so an edit starts from the current days
 * and not from an earlier load.
 */
#include "days/DaysStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "files/DurableFile.h"
#include "files/FileLock.h"
#include "files/XdgBase.h"

namespace fs = std::filesystem;

namespace {

// Appends to the whole name, so days.ics gives days.ics.lock; replacing the extension would give
// days.lock.
fs::path WithSuffix(const fs::path& File, const char* Suffix) { return fs::path(File.string() + Suffix); }

TDaysStoreError Failed(TDaysStoreFailure Failure, int Errno, fs::path Path) {
    return {Failure, Errno, std::move(Path), {}};
}

}  // namespace

TDaysEnvironment TDaysEnvironment::OfProcess() {
    TDaysEnvironment e;
    if (const char* v = std::getenv("XDG_DATA_HOME")) e.XdgDataHome = v;
    if (const char* v = std::getenv("HOME")) e.Home = v;
    return e;
}

TDaysPlace DaysPlaceOf(const std::string& Explicit, const TDaysEnvironment& Environment) {
    if (!Explicit.empty()) return {Explicit, false};
    const fs::path data = XdgBaseFolder(Environment.XdgDataHome.c_str(), Environment.Home.c_str(), ".local/share");
    // The empty File returned here is what ChangeDays reports as NoPlace.
    if (data.empty()) return {};
    return {data / "yuelin" / "days.ics", true};
}

TDaysLoad LoadDays(const fs::path& File) {
    TDaysLoad load;
    std::string text;
    const int error = ReadWholeFile(File, LargestDaysFile, text);
    // A missing file is no error: the caller gets a calendar without days and Exists false. After
    // any other failure Exists is true.
    if (error == ENOENT) return load;
    load.Exists = true;
    if (error != 0) {
        load.Error = Failed(TDaysStoreFailure::Read, error, File);
        return load;
    }
    load.File = TDaysFile::Read(text);
    if (load.File.Problem()) load.Error = {TDaysStoreFailure::Refused, 0, File, load.File.Problem()};
    return load;
}

TDaysChange ChangeDays(const TDaysPlace& Place, const std::function<bool(TDaysFile&)>& Edit) {
    TDaysChange change;
    if (Place.File.empty()) {
        change.Error = Failed(TDaysStoreFailure::NoPlace, 0, {});
        return change;
    }
    // A bare name such as days.ics has an empty parent path, which would fail the folder check
    // below.
    const fs::path folder = Place.File.parent_path().empty() ? fs::path(".") : Place.File.parent_path();
    std::error_code ec;
    if (Place.MakeFolder) {
        if (const int error = MakeFolders(folder); error != 0) {
            change.Error = Failed(TDaysStoreFailure::MakeFolder, error, folder);
            return change;
        }
    } else if (!fs::is_directory(folder, ec)) {
        change.Error = Failed(TDaysStoreFailure::NoFolder, fs::exists(folder, ec) ? ENOTDIR : ENOENT, folder);
        return change;
    }
    // The lock has its own file because each write renames a new file over days.ics, and a lock on
    // that would stay with the replaced one.
    const fs::path lockPath = WithSuffix(Place.File, ".lock");
    TFileLock lock;
    if (const int error = lock.Acquire(lockPath); error != 0) {
        change.Error = Failed(TDaysStoreFailure::Lock, error, lockPath);
        return change;
    }
    // Done under the lock, so that no other ChangeDays is still writing the temporaries removed
    // here.
    RemoveLeftoverTemporaries(Place.File);
    RemoveLeftoverTemporaries(WithSuffix(Place.File, "~"));

    std::string former;
    const int read = ReadWholeFile(Place.File, LargestDaysFile, former);
    if (read != 0 && read != ENOENT) {
        change.Error = Failed(TDaysStoreFailure::Read, read, Place.File);
        return change;
    }
    change.File = read == 0 ? TDaysFile::Read(former) : TDaysFile();
    if (change.File.Problem()) {
        change.Error = {TDaysStoreFailure::Refused, 0, Place.File, change.File.Problem()};
        return change;
    }
    const TDaysFile before = change.File;  // what the caller sees should the writing fail
    if (!Edit(change.File)) return change;
    const std::string text = change.File.Text();
    // The previous version first: should the new file then fail, the old one is still in place.
    if (read == 0) {
        // As private as the file it keeps: a first copy would take the umask's.
        struct stat file {};
        // The mask drops the file type bits: 0100640 becomes 0640. If stat fails, the copy is for
        // its owner alone.
        const unsigned mode = ::stat(Place.File.c_str(), &file) == 0 ? file.st_mode & 07777 : 0600;
        const fs::path previous = WithSuffix(Place.File, "~");
        if (const int error = ReplaceFileDurably(previous, former, mode); error != 0) {
            change.Error = Failed(TDaysStoreFailure::KeepPrevious, error, previous);
            change.File = before;
            return change;
        }
    }
    if (const int error = ReplaceFileDurably(Place.File, text); error != 0) {
        change.Error = Failed(TDaysStoreFailure::Write, error, Place.File);
        change.File = before;
        return change;
    }
    change.Written = true;
    return change;
}
