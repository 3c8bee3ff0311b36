// The manual pages: yuelin-cli(1) documents every command and exactly the
// options of each command's table, and both pages render at 80 columns
// without a warning from Debian's man.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Subprocess.h"
#include "cli/Commands.h"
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

// The page's sections by title: ".SH OPTIONS" to the next ".SH".
std::map<std::string, std::string> Sections(const std::string& Page) {
    std::map<std::string, std::string> sections;
    const std::regex heading(R"re((^|\n)\.SH "?([^"\n]*)"?\n)re");
    std::sregex_iterator i(Page.begin(), Page.end(), heading), end;
    for (; i != end; ++i) {
        const std::size_t from = static_cast<std::size_t>(i->position() + i->length()) - 1;  // from its "\n"
        const std::size_t to = Page.find("\n.SH ", from);
        sections[(*i)[2]] = Page.substr(from, to == std::string::npos ? std::string::npos : to - from + 1);
    }
    return sections;
}

// The options a text names: "--json", "-h".
std::set<std::string> OptionsIn(const std::string& Text) {
    std::set<std::string> options;
    const std::regex option(R"((^|[^\w-])(--?[a-z][a-z-]*))");
    for (std::sregex_iterator i(Text.begin(), Text.end(), option), end; i != end; ++i) options.insert((*i)[2]);
    return options;
}

// Each entry of the synopsis, by the command it starts with: ".B yuelin-cli
// lunar" and the lines up to its ".br" (the entry without a command under "").
std::map<std::string, std::string> SynopsisEntries(const std::string& Synopsis) {
    std::map<std::string, std::string> entries;
    std::istringstream lines(Synopsis);
    std::string line, command;
    while (std::getline(lines, line)) {
        if (line.rfind(".B yuelin-cli", 0) == 0) {
            command = line.size() > 14 ? line.substr(14) : "";
            entries[command] = "";
        } else if (line != ".br") {
            entries[command] += line + "\n";
        }
    }
    return entries;
}

std::string Listed(const std::set<std::string>& Names) {
    std::string list;
    for (const std::string& n : Names) list += " " + n;
    return list;
}

std::set<std::string> TableNames(const TCommand& Command) {
    std::set<std::string> names;
    for (const TOptionSpec& o : Command.Options) names.insert(o.Name);
    return names;
}

// The page against the commands' tables: each command has its entry, its
// synopsis names exactly the options of its table, and each option of a
// table has an entry of its own among the options; the page's option entries
// are options of a table, or the usage's own.
TEST(ManualPage, DocumentsEveryCommandAndExactlyTheOptionsOfItsTable) {
    const std::string page = PlainRoff(Read(YUELIN_SOURCE_DIR "/cli/yuelin-cli.1"));
    ASSERT_FALSE(page.empty());
    const std::map<std::string, std::string> sections = Sections(page);
    ASSERT_TRUE(sections.count("SYNOPSIS"));
    const std::map<std::string, std::string> synopsis = SynopsisEntries(sections.at("SYNOPSIS"));
    std::string optionEntries;  // the .TP entries of OPTIONS, ICS OPTIONS, ...
    for (const auto& [title, text] : sections)
        if (title.ends_with("OPTIONS")) optionEntries += text;
    ASSERT_FALSE(optionEntries.empty());

    std::set<std::string> tabled = {"--help", "-h", "--version"};
    for (const TCommand* c : Commands) {
        EXPECT_TRUE(std::regex_search(page, std::regex(std::string("(^|\n)\\.B[RI]? \"?") + c->Name + "[ \"\n]")))
            << "no entry of the command " << c->Name;
        const std::set<std::string> table = TableNames(*c);
        tabled.insert(table.begin(), table.end());
        ASSERT_TRUE(synopsis.count(c->Name)) << "no synopsis of " << c->Name;
        EXPECT_EQ(Listed(OptionsIn(synopsis.at(c->Name))), Listed(table)) << "the synopsis of " << c->Name;
        for (const std::string& o : table)
            EXPECT_TRUE(std::regex_search(optionEntries, std::regex("\n\\.TP\n\\.B[IR]? " + o + "[ \"\n]")))
                << "no entry of the option " << o << " of " << c->Name;
    }
    const std::regex entry(R"(\n\.TP\n\.B[IR]? (--?[a-z][a-z-]*))");
    for (std::sregex_iterator i(optionEntries.begin(), optionEntries.end(), entry), end; i != end; ++i)
        EXPECT_TRUE(tabled.count((*i)[1])) << "the page documents " << (*i)[1] << ", which no table has";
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
