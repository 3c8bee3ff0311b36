// The manual pages: every command and option that yuelin-cli's help names
// stands in yuelin-cli(1), and both pages render at 80 columns without a
// warning from Debian's man.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Subprocess.h"
#include "cli/CliCommands.h"
#include "cli/TextWidth.h"

namespace {

std::string Read(const std::string& Path) {
    std::ifstream in(Path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the page says, without roff's escapes: \- is a hyphen, \fB..\fR are fonts.
std::string PlainRoff(std::string Text) {
    Text = std::regex_replace(Text, std::regex(R"(\\f(\[[A-Z]*\]|[BIRP]))"), "");
    return std::regex_replace(Text, std::regex(R"(\\-)"), "-");
}

std::string Help(const std::vector<std::string>& Args) {
    const TCliResult r = RunCli(Args, TCliContext{});
    EXPECT_EQ(r.Status, ExitOk) << Args.front();
    return r.Out;
}

// The commands of the usage: the first word of each line under "Commands:"
// (a line that goes on from the one before starts with blanks).
std::vector<std::string> CommandsOf(const std::string& Usage) {
    std::vector<std::string> commands;
    std::istringstream lines(Usage.substr(Usage.find("Commands:")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0)
        if (line[2] != ' ') commands.push_back(line.substr(2, line.find(' ', 2) - 2));  // not a wrapped line
    return commands;
}

TEST(ManualPage, NamesEveryCommandAndOptionOfTheHelp) {
    const std::string page = PlainRoff(Read(YUELIN_SOURCE_DIR "/cli/yuelin-cli.1"));
    ASSERT_FALSE(page.empty());
    const std::string usage = Help({"--help"});
    const std::vector<std::string> commands = CommandsOf(usage);
    ASSERT_GE(commands.size(), 6u);
    std::set<std::string> options;
    const std::regex option(R"((^|[^\w-])(--?[a-z][a-z-]*))");
    for (const std::string& command : commands) {
        // An entry of its own: a bold line that starts with the command's name.
        EXPECT_TRUE(std::regex_search(page, std::regex("(^|\n)\\.B[RI]? \"?" + command + "[ \"\n]")))
            << "no entry of the command " << command;
        const std::string help = Help({command, "--help"}) + usage;
        for (std::sregex_iterator i(help.begin(), help.end(), option), end; i != end; ++i) options.insert((*i)[2]);
    }
    for (const std::string& o : options) EXPECT_NE(page.find(o), std::string::npos) << "the option " << o;
}

class ManualPageRendering : public ::testing::TestWithParam<const char*> {};

TEST_P(ManualPageRendering, ReadsWellAtEightyColumns) {
    const TProcessResult r = RunProcess({"/usr/bin/man", "--warnings", "-l", std::string(YUELIN_SOURCE_DIR "/") + GetParam()},
                                        {"MANWIDTH=80"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");  // groff's warnings
    for (const std::string& line : SplitLines(r.Out)) EXPECT_LE(DisplayWidth(line), 80) << line;
}

INSTANTIATE_TEST_SUITE_P(BothPages, ManualPageRendering, ::testing::Values("cli/yuelin-cli.1", "app/yuelin.1"));

}  // namespace
