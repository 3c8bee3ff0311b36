// HolidaySources: which region's schedule applies and where its files are.
//
// The region is the territory of the locale (LC_ALL, then LC_TIME, then
// LANG) in lower case; the C and POSIX locales, and no locale at all, are
// mainland China's "cn". YUELIN_REGION, or the command line's --region,
// overrides it; "none" turns the marks off (an empty region). A territory
// without files (tw, hk, ...) simply has no schedule until the user adds one.
//
// Files are looked up by the XDG base-directory rules: first
// $XDG_DATA_HOME/yuelin/holidays/<region>/ (by default ~/.local/share), then
// the same under each of $XDG_DATA_DIRS (by default /usr/local/share and
// /usr/share), then the share folder beside the running program's own folder
// (build/share for build/cli/yuelin-cli, PREFIX/share for PREFIX/bin/yuelin),
// then the folder the program was installed with. For each year
// the first folder with a readable, well-formed YYYY.json gives it, so a
// user's file replaces the shipped one; a malformed file is skipped whole
// with one line naming it, and the next folder's file of that year is read.
//
//   RegionOf({.Lang = "zh_TW.UTF-8"})          -> "tw"
//   RegionOf({.LcAll = "C", .Lang = "zh_TW"})  -> "cn"
//   RegionOf({.Region = "none"})               -> ""
//   HolidayFolders("cn", {.Home = "/home/a"})  -> {"/home/a/.local/share/yuelin/holidays/cn", ...}
#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "holidays/HolidayCalendar.h"

// What the environment says; empty for an unset variable.
struct THolidayEnvironment {
    std::string Region;  // YUELIN_REGION
    std::string LcAll, LcTime, Lang;
    std::string XdgDataHome, XdgDataDirs, Home;
    std::string ProgramData;    // <the running program's folder>/../share, or empty
    std::string InstalledData;  // the data folder the program was installed with, or empty

    static THolidayEnvironment OfProcess();
};

std::string RegionOf(const THolidayEnvironment& Environment);

// The user's folder first, then the system's, without repeats.
std::vector<std::filesystem::path> HolidayFolders(const std::string& Region, const THolidayEnvironment& Environment);
// The user's own folder, where an import writes: empty without a home.
std::filesystem::path UserHolidayFolder(const std::string& Region, const THolidayEnvironment& Environment);

struct THolidayLoad {
    THolidayCalendar Calendar;
    std::vector<std::string> Errors;  // one line per skipped file: "PATH: what is wrong"
};

// Every YYYY.json of the folders, in their order of precedence; with years,
// only the files of FirstYear..LastYear, so that a view of one day reads its
// year's file and those of the years next to it rather than all of them.
THolidayLoad LoadHolidays(const std::vector<std::filesystem::path>& Folders,
                          int FirstYear = std::numeric_limits<int>::min(),
                          int LastYear = std::numeric_limits<int>::max());
