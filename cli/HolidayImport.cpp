/*
 * Copies one checked schedule file into a folder in a fixed order: read and parse the source, make
 * the folder, take the lock, read the former file, write the backup, write the new file. The text
 * that was parsed is the very text written, so a source that changes meanwhile cannot bring in
 * unchecked content. Faults of the source throw ECliInputError, those met later in the folder
 * ECliFailure.
 */
#include "cli/HolidayImport.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "cli/ArgumentText.h"
#include "cli/Command.h"
#include "files/DurableFile.h"
#include "files/FileLock.h"
#include "holidays/HolidayFile.h"

namespace fs = std::filesystem;

namespace {

// A schedule is a few kilobytes; a larger file is no schedule (and /dev/zero
// must not be read for ever).
constexpr std::size_t kLargestFile = 1 << 20;

std::string Reason(int Error) { return std::strerror(Error); }

void Replace(const fs::path& Path, const std::string& Text) {
    if (const int error = ReplaceFileDurably(Path, Text); error != 0)
        throw ECliFailure(Msg("cannot write %1: %2", {Escaped(Path.string()), Reason(error)}));
}

}  // namespace

THolidayImport ImportHolidayFile(const fs::path& File, const fs::path& Folder) {
    std::string text;
    if (const int error = ReadWholeFile(File, kLargestFile, text); error != 0)
        throw ECliInputError(Msg("cannot read %1: %2", {Escaped(File.string()),
                                                       error == EFBIG ? Msg("larger than a schedule file can be (1 MiB)")
                                                                      : TCliText(Reason(error))}));
    const THolidayFile checked = ParseHolidayFile(text, HolidayFileYear(File.filename().string()));
    if (!checked.Ok()) throw ECliInputError(TCliText(Escaped(File.string()) + ": " + checked.Error));

    // With an error_code the call does not throw for a system error, and a folder that already
    // exists is no error.
    std::error_code ec;
    fs::create_directories(Folder, ec);
    if (ec) throw ECliFailure(Msg("cannot make the folder %1: %2", {Escaped(Folder.string()), ec.message()}));
    const fs::path lockPath = Folder / ".lock";
    // Lives until the function returns, so that reading the former file, the backup and the
    // replacement count as one step for other imports.
    TFileLock lock;
    if (const int error = lock.Acquire(lockPath); error != 0)
        throw ECliFailure(Msg("cannot lock %1: %2", {Escaped(lockPath.string()), Reason(error)}));

    THolidayImport done;
    done.Year = checked.Year;
    done.Target = Folder / (std::to_string(checked.Year) + ".json");
    std::string former;
    // ENOENT means that the year has no file yet and nothing needs a backup. Another error stops
    // the import here, before a file that could not be copied is replaced.
    const int readFormer = ReadWholeFile(done.Target, kLargestFile, former);
    if (readFormer != 0 && readFormer != ENOENT)
        throw ECliFailure(Msg("cannot keep %1: %2", {Escaped(done.Target.string()), Reason(readFormer)}));
    // The backup first: should the new file then fail, the old one is still in place.
    if (readFormer == 0) {
        Replace(fs::path(done.Target.string() + ".bak"), former);
        done.KeptBackup = true;
    }
    Replace(done.Target, text);
    return done;
}
