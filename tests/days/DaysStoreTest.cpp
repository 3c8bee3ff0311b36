// Where the file of days lives, and its one way of change: under the lock,
// the previous version kept, a file it cannot read never written over, and
// a failure of the system leaving the old file as it was.
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "days/DaysStore.h"
#include "tests/files/TextFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStamp = 1735689600;  // 2025-01-01 00:00:00 UTC

class TTempDir {
public:
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "yuelin-days-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TTempDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, ec);
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(path_, ec))
            if (e.is_directory(ec)) fs::permissions(e.path(), fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::function<bool(TDaysFile&)> Adding(const std::string& Name) {
    return [Name](TDaysFile& File) {
        TUserDay day;
        day.Name = Name;
        day.Rule = {TDayCalendar::Lunar, 8, 15};
        return !File.Add(day, kStamp).empty();
    };
}

TDaysEnvironment Environment(std::string XdgDataHome, std::string Home = "") {
    TDaysEnvironment e;
    e.XdgDataHome = std::move(XdgDataHome);
    e.Home = std::move(Home);
    return e;
}

// Runs Body in a child process (to change its limits or its user) and gives
// back its exit status.
int InChild(const std::function<int()>& Body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(Body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DaysStore, TheFileLivesInTheUsersDataFolder) {
    EXPECT_EQ(DaysPlaceOf("", Environment("/home/a/.data", "/home/a")).File, "/home/a/.data/yuelin/days.ics");
    EXPECT_TRUE(DaysPlaceOf("", Environment("/home/a/.data")).MakeFolder);
    EXPECT_EQ(DaysPlaceOf("", Environment("", "/home/a")).File, "/home/a/.local/share/yuelin/days.ics");
    // A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
    EXPECT_EQ(DaysPlaceOf("", Environment("data", "/home/a")).File, "/home/a/.local/share/yuelin/days.ics");
    EXPECT_TRUE(DaysPlaceOf("", Environment("")).File.empty());
    const TDaysPlace named = DaysPlaceOf("/sync/days.ics", Environment("", "/home/a"));
    EXPECT_EQ(named.File, "/sync/days.ics");
    EXPECT_FALSE(named.MakeFolder);
    EXPECT_EQ(ChangeDays({}, Adding("x")).Error.Failure, TDaysStoreFailure::NoPlace);
}

TEST(DaysStore, AChangeMakesTheFolderAndKeepsThePreviousVersion) {
    TTempDir home;
    const TDaysPlace place = DaysPlaceOf("", Environment(home.Path().string()));
    const TDaysLoad none = LoadDays(place.File);
    EXPECT_FALSE(none.Exists);
    EXPECT_FALSE(none.Error);
    EXPECT_TRUE(none.File.Days().empty());

    const TDaysChange first = ChangeDays(place, Adding("one"));
    ASSERT_FALSE(first.Error) << first.Error.Errno;
    EXPECT_TRUE(first.Written);
    EXPECT_FALSE(fs::exists(place.File.string() + "~"));  // nothing came before
    const std::string firstText = ReadFile(place.File);
    EXPECT_EQ(firstText, first.File.Text());
    EXPECT_TRUE(fs::exists(place.File.string() + ".lock"));

    const TDaysChange second = ChangeDays(place, Adding("two"));
    ASSERT_FALSE(second.Error);
    EXPECT_EQ(ReadFile(place.File.string() + "~"), firstText);
    const TDaysLoad load = LoadDays(place.File);
    EXPECT_TRUE(load.Exists);
    ASSERT_EQ(load.File.Days().size(), 2u);
    EXPECT_EQ(load.File.Days()[1].Name, "two");

    // An edit that changes nothing writes nothing.
    const TDaysChange nothing = ChangeDays(place, [](TDaysFile&) { return false; });
    EXPECT_FALSE(nothing.Written);
    EXPECT_EQ(ReadFile(place.File.string() + "~"), firstText);

    // What a killed writer left is cleared under the lock; other files stay.
    const fs::path folder = place.File.parent_path();
    WriteFile(folder / ".days.ics.4242.tmp", "half");
    WriteFile(folder / ".days.ics~.4243.tmp", "half");
    WriteFile(folder / ".days.ics.notes.tmp", "mine");
    ASSERT_FALSE(ChangeDays(place, Adding("three")).Error);
    EXPECT_FALSE(fs::exists(folder / ".days.ics.4242.tmp"));
    EXPECT_FALSE(fs::exists(folder / ".days.ics~.4243.tmp"));
    EXPECT_TRUE(fs::exists(folder / ".days.ics.notes.tmp"));

    // The previous version, made anew, is as private as the file it keeps.
    ::chmod(place.File.c_str(), 0640);
    fs::remove(place.File.string() + "~");
    ASSERT_FALSE(ChangeDays(place, Adding("four")).Error);
    struct stat kept {};
    ASSERT_EQ(::stat((place.File.string() + "~").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_mode & 0777, 0640u);
}

TEST(DaysStore, AFileItCannotReadIsNeverWrittenOver) {
    TTempDir dir;
    const fs::path file = dir.Path() / "days.ics";
    const std::string broken = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20251006\r\n"
                               "RRULE:RSCALE=HEBREW;FREQ=YEARLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    WriteFile(file, broken);
    const TDaysChange change = ChangeDays({file, false}, Adding("x"));
    EXPECT_EQ(change.Error.Failure, TDaysStoreFailure::Refused);
    EXPECT_EQ(change.Error.Problem, (TDaysProblem{TDaysProblemKind::UnknownScale, 5, "HEBREW"}));
    EXPECT_FALSE(change.Written);
    EXPECT_EQ(ReadFile(file), broken);
    EXPECT_FALSE(fs::exists(file.string() + "~"));
    const TDaysLoad load = LoadDays(file);
    EXPECT_EQ(load.Error.Failure, TDaysStoreFailure::Refused);
    EXPECT_EQ(LoadDays(dir.Path()).Error.Failure, TDaysStoreFailure::Read);  // a folder
}

TEST(DaysStore, AFolderThatIsMissingOrReadOnlyIsAClearFailure) {
    TTempDir dir;
    const TDaysChange missing = ChangeDays({dir.Path() / "no" / "days.ics", false}, Adding("x"));
    EXPECT_EQ(missing.Error.Failure, TDaysStoreFailure::NoFolder);
    EXPECT_EQ(missing.Error.Errno, ENOENT);
    EXPECT_EQ(missing.Error.Path, dir.Path() / "no");
    EXPECT_FALSE(fs::exists(dir.Path() / "no"));
    WriteFile(dir.Path() / "plain", "");
    EXPECT_EQ(ChangeDays({dir.Path() / "plain" / "days.ics", false}, Adding("x")).Error.Errno, ENOTDIR);
    // The default place's folder under a file cannot be made.
    EXPECT_EQ(ChangeDays(DaysPlaceOf("", Environment((dir.Path() / "plain").string())), Adding("x")).Error.Failure,
              TDaysStoreFailure::MakeFolder);

    // A read-only folder, as a user who may not write it (root may write anywhere: the child is nobody).
    const fs::path folder = dir.Path() / "ro";
    fs::create_directory(folder);
    const fs::path file = folder / "days.ics";
    ASSERT_FALSE(ChangeDays({file, false}, Adding("old")).Error);
    const std::string old = ReadFile(file);
    fs::remove(file.string() + ".lock");
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    ::chmod(file.c_str(), 0644);
    const auto asUser = [&](TDaysStoreFailure Expected) {
        return InChild([&] {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                return 10;
            const TDaysChange change = ChangeDays({file, false}, Adding("new"));
            return change.Error.Failure == Expected && change.Error.Errno == EACCES ? 0 : 11;
        });
    };
    EXPECT_EQ(asUser(TDaysStoreFailure::Lock), 0);  // the lock file cannot be made
    // With a lock file that may be written, the new file still cannot be.
    WriteFile(file.string() + ".lock", "");
    ::chmod((file.string() + ".lock").c_str(), 0666);
    EXPECT_EQ(asUser(TDaysStoreFailure::KeepPrevious), 0);
    EXPECT_EQ(ReadFile(file), old);
}

// A full disk, as a limit on the size of a file the process may write: the
// new file or the previous version cannot be written whole, and the old file
// stays as it was.
TEST(DaysStore, AFullDiskLeavesTheOldFileUntouched) {
    TTempDir dir;
    const fs::path file = dir.Path() / "days.ics";
    ASSERT_FALSE(ChangeDays({file, false}, Adding("old")).Error);
    const std::string old = ReadFile(file);
    const auto limited = [&](std::size_t Bytes, TDaysStoreFailure Expected) {
        return InChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{Bytes, Bytes};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
            const TDaysChange change = ChangeDays({file, false}, Adding("a longer name than the disk has room for"));
            return change.Error.Failure == Expected && change.Error.Errno == EFBIG && !change.Written ? 0 : 11;
        });
    };
    EXPECT_EQ(limited(old.size() + 16, TDaysStoreFailure::Write), 0);  // room for days.ics~, not the new file
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_EQ(limited(old.size() / 2, TDaysStoreFailure::KeepPrevious), 0);
    EXPECT_EQ(ReadFile(file), old);
    for (const fs::directory_entry& e : fs::directory_iterator(dir.Path()))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

}  // namespace
