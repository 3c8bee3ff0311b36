/*
 * Decides which region's schedule applies, lists the folders that may hold it, and loads one file
 * per year from them. THolidayEnvironment::OfProcess takes a snapshot of the environment, and
 * RegionOf and HolidayFolders work from that snapshot alone, so a caller can fill one by hand. The
 * order of the folder list is the precedence that LoadHolidays applies year by year. An empty
 * region gives an empty list, and that in turn an empty calendar without errors.
 */
#include "holidays/HolidaySources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "files/XdgBase.h"

namespace {

// getenv returns null for an unset variable, which must not reach std::string's constructor. Unset
// and empty variables look the same from here on.
std::string Env(const char* Name) {
    const char* value = std::getenv(Name);
    return value ? value : "";
}

// Changes ASCII letters only, so the result does not depend on the process locale.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// "zh_CN.UTF-8@euro" -> "cn"; "C", "POSIX" and "C.UTF-8" -> "cn"; "en" -> "".
std::string TerritoryOf(const std::string& Locale) {
    const std::string name = Locale.substr(0, Locale.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return "cn";
    const auto underscore = name.find('_');
    return underscore == std::string::npos ? "" : Lower(name.substr(underscore + 1));
}

// A region names a folder: letters, digits and '-' only.
bool IsRegionName(const std::string& s) {
    // With no '/' or '.' allowed, a region taken from the environment cannot lead out of the
    // holidays folder. Capitals fail too, so input has to go through Lower first.
    return !s.empty() && s.size() <= 16 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::filesystem::path Under(const std::filesystem::path& Data, const std::string& Region) {
    return Data / "yuelin" / "holidays" / Region;
}

// The share folder beside the running program's: from /proc, so that a
// program run from its build tree or from any install prefix finds its data
// without being told.
std::string ProgramDataFolder() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink adds no terminator and cuts silently, so a result that fills the buffer may be
    // incomplete and counts as a failure. HolidayFolders skips the empty string returned then.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer || buffer[0] != '/')
        return "";
    const std::filesystem::path program(std::string(buffer, static_cast<std::size_t>(n)));
    // The first parent_path drops the program's name, the second its folder: /usr/bin/yuelin gives
    // /usr/share.
    return (program.parent_path().parent_path() / "share").string();
}

}  // namespace

THolidayEnvironment THolidayEnvironment::OfProcess() {
    THolidayEnvironment e;
    e.Region = Env("YUELIN_REGION");
    e.LcAll = Env("LC_ALL");
    e.LcTime = Env("LC_TIME");
    e.Lang = Env("LANG");
    e.XdgDataHome = Env("XDG_DATA_HOME");
    e.XdgDataDirs = Env("XDG_DATA_DIRS");
    e.Home = Env("HOME");
    e.ProgramData = ProgramDataFolder();
#ifdef YUELIN_INSTALLED_DATA
    e.InstalledData = YUELIN_INSTALLED_DATA;
#endif
    return e;
}

std::string RegionOf(const THolidayEnvironment& E) {
    if (!E.Region.empty()) {
        const std::string region = Lower(E.Region);
        // An unusable override gives no region rather than falling back to the locale. "TW" is
        // accepted as "tw", "../x" gives "".
        return region == "none" || !IsRegionName(region) ? "" : region;
    }
    // The first non-empty variable decides, even when it names no territory: LC_ALL=en with
    // LANG=zh_CN gives "", not "cn".
    for (const std::string* locale : {&E.LcAll, &E.LcTime, &E.Lang})
        if (!locale->empty()) {
            const std::string territory = TerritoryOf(*locale);
            return IsRegionName(territory) ? territory : "";
        }
    return "cn";  // no locale is the C locale
}

std::filesystem::path UserHolidayFolder(const std::string& Region, const THolidayEnvironment& E) {
    if (!IsRegionName(Region))
        return {};
    const std::filesystem::path data = XdgBaseFolder(E.XdgDataHome.c_str(), E.Home.c_str(), ".local/share");
    return data.empty() ? std::filesystem::path() : Under(data, Region);
}

std::vector<std::filesystem::path> HolidayFolders(const std::string& Region, const THolidayEnvironment& E) {
    std::vector<std::filesystem::path> folders;
    if (!IsRegionName(Region))
        return folders;
    // Keeps the first occurrence of a folder, so a repeat further down the list cannot change the
    // precedence.
    auto add = [&folders](const std::filesystem::path& p) {
        if (!p.empty() && std::find(folders.begin(), folders.end(), p) == folders.end())
            folders.push_back(p);
    };
    add(UserHolidayFolder(Region, E));
    const std::string dirs = E.XdgDataDirs.empty() ? "/usr/local/share/:/usr/share/" : E.XdgDataDirs;
    std::stringstream list(dirs);
    // Empty entries, as between two colons, and relative ones are skipped, so the result does not
    // hang on the working directory.
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty() && dir.front() == '/')
            add(Under(std::filesystem::path(dir).lexically_normal(), Region));
    if (!E.ProgramData.empty() && E.ProgramData.front() == '/')
        add(Under(std::filesystem::path(E.ProgramData).lexically_normal(), Region));
    if (!E.InstalledData.empty())
        add(Under(std::filesystem::path(E.InstalledData).lexically_normal(), Region));
    for (auto& f : folders)  // "/usr/share/" and "/usr/share" are one folder
        f = f.lexically_normal();
    return folders;
}

THolidayLoad LoadHolidays(const std::vector<std::filesystem::path>& Folders, int FirstYear, int LastYear) {
    THolidayLoad load;
    std::map<int, THolidayFile> chosen;  // by year: the first good file
    for (const std::filesystem::path& folder : Folders) {
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        // The error_code forms do not throw. A folder that is absent or cannot be opened adds no
        // files and no error line, which is normal for most of the candidates.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (const auto year = HolidayFileYear(it->path().filename().string());
                year && *year >= FirstYear && *year <= LastYear)
                files.push_back(it->path());
        // Directory order is unspecified; sorting makes the order of the error lines repeatable.
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& path : files) {
            const int year = *HolidayFileYear(path.filename().string());
            // A year already taken from an earlier folder is not read again, so a malformed file
            // behind a good one goes unreported. A failed file leaves its year open for the next
            // folder.
            if (chosen.contains(year))
                continue;
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (!in) {
                load.Errors.push_back(path.string() + ": cannot be read");
                continue;
            }
            // Passing the year of the name makes the parser refuse a 2026.json whose "year" is
            // 2025.
            THolidayFile file = ParseHolidayFile(text.str(), year);
            if (!file.Ok()) {
                load.Errors.push_back(path.string() + ": " + file.Error);
                continue;
            }
            chosen.emplace(year, std::move(file));
        }
    }
    // Files are added only after the folders have been gone through, one per year and in ascending
    // order, as the map is keyed by year.
    for (const auto& [year, file] : chosen)
        load.Calendar.Add(file);
    return load;
}
