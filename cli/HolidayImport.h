// HolidayImport: a schedule file checked and copied into the user's folder,
// where it replaces the shipped file of its year (HolidaySources.h).
//
// The file is read and checked whole (HolidayFile.h) before anything is
// touched: one that cannot be read, or is malformed, is refused with
// ECliInputError and the folder stays as it was. A good file is copied as it
// is, fields the form does not name included, to FOLDER/YYYY.json, YYYY being
// its "year" (a file named YYYY.json must say that year). It is written to a
// temporary file in the folder, flushed to the disk, then renamed over the
// old one, so a reader finds the old file or the new one and never a part of
// one; the file it replaces is kept as YYYY.json.bak. The folder is made when
// missing, and a lock on FOLDER/.lock keeps two imports from interleaving.
// What the system refuses (a folder that cannot be made, a full disk) throws
// ECliFailure, leaving YYYY.json as it was.
//
//   ImportHolidayFile("new/2027.json", "/home/a/.local/share/yuelin/holidays/cn")
//       -> {2027, ".../cn/2027.json", KeptBackup false}
//   ImportHolidayFile("broken.json", ...)  throws "broken.json: not JSON"
#pragma once

#include <filesystem>

struct THolidayImport {
    int Year = 0;
    std::filesystem::path Target;  // FOLDER/YYYY.json
    bool KeptBackup = false;       // an older YYYY.json is now YYYY.json.bak
};

THolidayImport ImportHolidayFile(const std::filesystem::path& File, const std::filesystem::path& Folder);
