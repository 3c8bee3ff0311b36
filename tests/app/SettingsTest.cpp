// What the program remembers (Settings.h) and its entry for starting at login (Autostart.h).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Autostart.h"
#include "app/Settings.h"
#include "tests/files/TextFiles.h"

namespace {

namespace fs = std::filesystem;

// Gives 0 when stat fails, so a missing file and an unreadable path look alike. A caller has to
// rule out 0 before it compares two results.
ino_t InodeOf(const QString& File) {
    struct stat st {};
    return ::stat(File.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
}

// Nearly every check builds a new TSettings on the same path, so the value it reads can only have
// come through the file, not from an object's memory.
TEST(Settings, TheCalendarsModeIsRememberedOnTheDiskAtOnce) {
    QTemporaryDir home;
    const QString file = home.path() + QStringLiteral("/config/yuelin/yuelin.conf");
    EXPECT_EQ(TSettings(file).CalendarMode(), TCnCalMode::LunarDays) << "no file yet";
    // LunarDays comes last because it is also the default: going back to it from DayNumbers has to
    // replace the stored mode.
    for (TCnCalMode mode : {TCnCalMode::GanZhi, TCnCalMode::DayNumbers, TCnCalMode::LunarDays}) {
        // Neither config nor yuelin exists yet under the temporary folder, so the first change has
        // to create both.
        TSettings(file).SetCalendarMode(mode);
        EXPECT_EQ(TSettings(file).CalendarMode(), mode);  // another program, a restart
    }
    // This object has a name so that it is still alive when the file is read below; a write put
    // off until the destructor would fail the check.
    TSettings settings(file);
    settings.SetCalendarMode(TCnCalMode::GanZhi);
    EXPECT_NE(ReadFile(file.toStdString()).find("[calendar]\nmode=ganzhi\n"), std::string::npos)
        << "written before the object goes: " << ReadFile(file.toStdString());

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next line reads it. An unknown mode reads as the default, not as the ganzhi
    // stored before.
    std::ofstream(file.toStdString()) << "[calendar]\nmode=sideways\n";
    EXPECT_EQ(TSettings(file).CalendarMode(), TCnCalMode::LunarDays);
}

// A change writes a new file beside the old one and renames it over it: a
// reader finds one or the other whole, and nothing is left beside it.
TEST(Settings, AChangeReplacesTheFileWhole) {
    QTemporaryDir home;
    const QString file = home.path() + QStringLiteral("/yuelin.conf");
    TSettings(file).SetCalendarMode(TCnCalMode::GanZhi);
    const ino_t before = InodeOf(file);
    // Stops here on 0, since the later comparison would pass for any existing file.
    ASSERT_NE(before, 0u);
    TSettings(file).SetHidingExplained();
    // The old and the new file exist side by side until the rename, so they cannot share an inode
    // number; an equal number means the old file was rewritten.
    EXPECT_NE(InodeOf(file), before) << "written in place";
    // QDir::Hidden makes the list include names that start with a dot, so a leftover temporary
    // file of that kind would show too.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("yuelin.conf")});
    EXPECT_TRUE(TSettings(file).HidingExplained());
    EXPECT_EQ(TSettings(file).CalendarMode(), TCnCalMode::GanZhi) << "the other setting kept";
}

// A change rewrites only its own line: a hand-edited file keeps its
// comments, its order, its line ends, other keys and lines that mean nothing.
TEST(Settings, AChangeKeepsEveryOtherByteOfTheFile) {
    QTemporaryDir home;
    const QString file = home.path() + QStringLiteral("/yuelin.conf");
    // This part lies ahead of the [calendar] section, so it must come through both changes as the
    // unaltered start of the file.
    const std::string mine = "; my note\r\n[other]\r\nx = 1 ; trailing\r\n";
    std::ofstream(file.toStdString(), std::ios::binary)
        << mine << "[calendar]\r\n# why\r\nmode = lunar\r\ngarbage line here\r\n";
    TSettings(file).SetCalendarMode(TCnCalMode::GanZhi);
    // The changed line loses the spaces around its equals sign, from "mode = lunar" to
    // "mode=ganzhi", but keeps its CRLF end.
    EXPECT_EQ(ReadFile(file.toStdString()), mine + "[calendar]\r\n# why\r\nmode=ganzhi\r\ngarbage line here\r\n");
    EXPECT_EQ(TSettings(file).CalendarMode(), TCnCalMode::GanZhi);
    TSettings(file).SetHidingExplained();
    // rfind with position 0 can match only at the very start, so this is a prefix test. Where the
    // new setting goes after that is left open.
    EXPECT_EQ(ReadFile(file.toStdString()).rfind(mine, 0), 0u) << ReadFile(file.toStdString());
    EXPECT_TRUE(TSettings(file).HidingExplained());
    EXPECT_EQ(TSettings(file).CalendarMode(), TCnCalMode::GanZhi);
}

// A file that cannot be read whole is refused and never written over.
TEST(Settings, AFileThatCannotBeReadIsNeverWrittenOver) {
    QTemporaryDir home;
    const QString file = home.path() + QStringLiteral("/yuelin.conf");
    // The mode line is followed by 2 << 20 = 2,097,152 semicolons, which makes the file too large
    // to be accepted.
    const std::string huge = "[calendar]\nmode=numbers\n" + std::string(2 << 20, ';');
    std::ofstream(file.toStdString(), std::ios::binary) << huge;
    TSettings(file).SetCalendarMode(TCnCalMode::GanZhi);
    TSettings(file).SetHidingExplained();
    EXPECT_EQ(ReadFile(file.toStdString()), huge);
    EXPECT_EQ(TSettings(file).CalendarMode(), TCnCalMode::LunarDays) << "unreadable reads as unset";
}

TEST(Settings, TheUsersFileIsUnderXdgConfigHome) {
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; isNull below tells them apart, so the environment shared by the whole process is
    // put back as it was.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(TSettings::UserFile(), QStringLiteral("/somewhere/config/yuelin/yuelin.conf"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TSettings::UserFile(), QDir::homePath() + QStringLiteral("/.config/yuelin/yuelin.conf"));
    if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

TEST(Autostart, TheEntryIsUnderXdgConfigHomesAutostartFolder) {
    EXPECT_EQ(AutostartFile("/c", "/home/a"), fs::path("/c/autostart/io.github.qorvane.yuelin.desktop"));
    EXPECT_EQ(AutostartFile(nullptr, "/home/a"), fs::path("/home/a/.config/autostart/io.github.qorvane.yuelin.desktop"));
    // A relative XDG_CONFIG_HOME counts as unset, so the folder under home is used instead.
    EXPECT_EQ(AutostartFile("config", "/home/a"), fs::path("/home/a/.config/autostart/io.github.qorvane.yuelin.desktop"));
    // With neither a usable variable nor a home, the result is an empty path.
    EXPECT_EQ(AutostartFile("", nullptr), fs::path());
}

TEST(Autostart, TurningOnWritesTheEntryTurningOffRemovesIt) {
    QTemporaryDir home;
    // The temporary byte array lives until the end of this statement, long enough for the call.
    // The home may be null because the first path is absolute.
    const fs::path entry = AutostartFile((home.path() + QStringLiteral("/config")).toLocal8Bit().constData(), nullptr);
    EXPECT_FALSE(AutostartEnabled(entry));
    // The result is 0 or an errno value, and removing an entry that is not there counts as
    // success.
    EXPECT_EQ(SetAutostart(entry, false), 0) << "nothing to remove";
    ASSERT_EQ(SetAutostart(entry, true), 0);
    EXPECT_TRUE(AutostartEnabled(entry));
    const std::string text = ReadFile(entry);
    EXPECT_EQ(text, AutostartEntry());
    // The line breaks on both sides make this match a whole line, not part of a longer one.
    EXPECT_NE(text.find("\nExec=yuelin --hidden\n"), std::string::npos);
    EXPECT_EQ(text.rfind("[Desktop Entry]\nType=Application\n", 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(entry.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(SetAutostart(entry, false), 0);
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(AutostartEnabled(entry));
}

// A desktop's own settings turn an entry off by a key rather than removing it.
TEST(Autostart, AnEntryTurnedOffByItsKeysIsOffUntilTurnedOnAgain) {
    QTemporaryDir home;
    const fs::path entry = fs::path(home.path().toStdString()) / "autostart" / "io.github.qorvane.yuelin.desktop";
    fs::create_directories(entry.parent_path());
    for (const char* off : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        // Opening the stream empties the file, so the second key is tested without anything left
        // from the first round.
        std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=Yuelin\nExec=yuelin --hidden\n" << off << "\n";
        EXPECT_FALSE(AutostartEnabled(entry)) << off;
        ASSERT_EQ(SetAutostart(entry, true), 0);
        EXPECT_TRUE(AutostartEnabled(entry)) << off;
    }
    // The line contains the text "Hidden=true", so a plain search for it would wrongly take the
    // entry as off.
    std::ofstream(entry) << "[Desktop Entry]\nType=Application\nNoHidden=true\n";
    EXPECT_TRUE(AutostartEnabled(entry)) << "a key is a whole line";
}

// Turning on an entry that is there turns its switches and keeps the rest;
// one that cannot be read is left alone.
TEST(Autostart, TurningOnKeepsWhatTheEntryHoldsAndNeverWritesOverOneItCannotRead) {
    QTemporaryDir home;
    const fs::path entry = fs::path(home.path().toStdString()) / "autostart" / "io.github.qorvane.yuelin.desktop";
    fs::create_directories(entry.parent_path());
    // The changed Exec line and X-Mine differ from a fresh entry, so writing the standard text
    // over this one would be noticed.
    std::ofstream(entry) << "[Desktop Entry]\n# mine\nExec=yuelin --hidden --lang en\nHidden = true\nX-Mine=1\n";
    ASSERT_EQ(SetAutostart(entry, true), 0);
    EXPECT_EQ(ReadFile(entry), "[Desktop Entry]\n# mine\nExec=yuelin --hidden --lang en\nHidden=false\nX-Mine=1\n");
    EXPECT_TRUE(AutostartEnabled(entry));

    // The file has to go first, since a directory cannot be created under a name that a file
    // holds.
    fs::remove(entry);
    fs::create_directory(entry);  // read fails with EISDIR, even for root
    EXPECT_EQ(SetAutostart(entry, true), EISDIR);
    EXPECT_TRUE(fs::is_directory(entry));
}

}  // namespace
