/*
 * Checks that a file is replaced whole or left as it was, that missing folders are made, that
 * reading is bounded and that a lock keeps a second taker out. Each test works in its own
 * temporary folder, made by SetUp and removed with its contents by TearDown. The functions under
 * test report 0 or an errno value, which the tests compare directly, and a count of the folder's
 * entries shows whether a temporary file stayed behind.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/DurableFile.h"
#include "files/FileLock.h"

namespace fs = std::filesystem;

namespace {

class DurableFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/yuelin-files-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Content(const fs::path& Path) {
        std::ifstream in(Path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Everything in the folder but the names given: a temporary file left behind shows here.
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path dir_;
};

TEST_F(DurableFile, ReplacesWholeKeepsThePermissionsAndLeavesNoTemporaryFile) {
    const fs::path file = dir_ / "days.ics";
    ASSERT_EQ(ReplaceFileDurably(file, "first\n"), 0);
    ::chmod(file.c_str(), 0600);
    ASSERT_EQ(ReplaceFileDurably(file, "second\n"), 0);
    EXPECT_EQ(Content(file), "second\n");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(DurableFile, AFailedWriteLeavesTheOldFileAsItWas) {
    const fs::path file = dir_ / "days.ics";
    ASSERT_EQ(ReplaceFileDurably(file, "old content\n"), 0);
    // A file-size limit stops the write part way, as a full disk does.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit would stay on the whole test process, so a forked child takes it. The child
    // answers through its exit status, and _exit keeps it from running the parent's test cleanup.
    if (child == 0) {
        // By default SIGXFSZ kills the process; ignored, it lets the write fail with EFBIG. Of the
        // 4096 bytes only 8 fit.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(ReplaceFileDurably(file, std::string(4096, 'x')) == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only after a normal exit, hence WIFEXITED first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Content(file), "old content\n");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(DurableFile, AMissingFolderIsAnErrorAndMakesNothing) {
    EXPECT_EQ(ReplaceFileDurably(dir_ / "missing" / "days.ics", "x"), ENOENT);
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(DurableFile, MakeFoldersMakesWhatIsMissingWithItsModeAndStopsAtAFile) {
    const fs::path deep = dir_ / "state" / "yuelin";
    EXPECT_EQ(MakeFolders(deep), 0);
    EXPECT_EQ(MakeFolders(deep), 0);  // there already
    for (const fs::path& folder : {dir_ / "state", deep}) {
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    ASSERT_EQ(ReplaceFileDurably(dir_ / "file", "x"), 0);
    EXPECT_EQ(MakeFolders(dir_ / "file" / "below"), ENOTDIR);
}

TEST_F(DurableFile, ReadingStopsAtTheLimit) {
    std::string text;
    // /dev/zero never ends and reports no useful size, so the reader has to count the bytes it
    // gets.
    EXPECT_EQ(ReadWholeFile("/dev/zero", 1 << 10, text), EFBIG);
    EXPECT_EQ(ReadWholeFile(dir_ / "none", 1 << 10, text), ENOENT);
    ASSERT_EQ(ReplaceFileDurably(dir_ / "a", "abc"), 0);
    EXPECT_EQ(ReadWholeFile(dir_ / "a", 1 << 10, text), 0);
    EXPECT_EQ(text, "abc");
}

TEST_F(DurableFile, TheLockIsHeldAgainstEveryOtherTakerUntilReleased) {
    const fs::path lockPath = dir_ / "days.ics.lock";
    TFileLock first, second;
    ASSERT_EQ(first.Acquire(lockPath), 0);
    // Both takers live in one process: a lock owned by the process as a whole would let the second
    // in.
    EXPECT_EQ(second.TryAcquire(lockPath), EWOULDBLOCK);
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_EQ(second.TryAcquire(lockPath), 0);
    EXPECT_EQ(TFileLock().Acquire(dir_ / "missing" / "x.lock"), ENOENT);
}

}  // namespace
