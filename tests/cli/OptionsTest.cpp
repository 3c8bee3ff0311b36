// The command line's words: options read by each command's table, "--", a
// value that looks like an option, and the global options before the command.
#include "cli/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Commands.h"
#include "platform/LocaleNames.h"

namespace {

std::string Joined(const std::vector<std::string>& Args) {
    std::string s;
    for (const std::string& a : Args) s += (s.empty() ? "" : " ") + a;
    return s;
}

class CliOptions : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeLocale("C");
        context.Now = EncodeDate(2024, 9, 18) + EncodeTime(10, 30, 0, 0);
        context.TodayOverride = "2025-10-06";
    }
    void TearDown() override { SetTimeLocale(""); }

    TCliResult Run(const std::vector<std::string>& Args) const { return RunCli(Args, context); }

    TCliContext context;
};

// Each row's words give the same answer as the row's plain form (or, with an
// error, that error line).
TEST_F(CliOptions, WordsAreReadByTheCommandsTable) {
    struct Row {
        std::vector<std::string> args;
        std::vector<std::string> same;  // the words of the same answer, or empty
        const char* error = "";         // else the error line
    } rows[] = {
        // A value is a value, whatever it looks like.
        {{"today", "--format", "-h"}, {"today", "--format=-h"}},
        {{"today", "--format", "--help", "--waybar"}, {"today", "--waybar", "--format=--help"}},
        {{"today", "--format", "--"}, {"today", "--format=--"}},
        // "--" ends the options.
        {{"lunar", "--", "2025-10-06"}, {"lunar", "2025-10-06"}},
        {{"lunar", "--json", "--", "2025-10-06"}, {"lunar", "2025-10-06", "--json"}},
        {{"solar", "--", "-849", "1", "29"}, {"solar", "-849", "1", "29"}},
        {{"solar", "--json", "--", "2023", "2", "1", "leap"}, {"solar", "2023", "2", "1", "leap", "--json"}},
        {{"lunar", "--", "--json"}, {}, "yuelin-cli: lunar: '--json' is not a date: expected YYYY-MM-DD\n"},
        {{"lunar", "--", "-h"}, {}, "yuelin-cli: lunar: '-h' is not a date: expected YYYY-MM-DD\n"},
        {{"lunar", "2025-10-06", "--", "--"}, {}, "yuelin-cli: lunar: too many arguments: '--'\n"},
        // A global option before the command counts as the command's own.
        {{"--json", "lunar", "2025-10-06"}, {"lunar", "2025-10-06", "--json"}},
        {{"--json", "terms", "2000"}, {"terms", "2000", "--json"}},
        {{"--json", "--json", "festivals", "2025"}, {"festivals", "--json", "2025"}},
        {{"--json", "month", "2024"}, {}, "yuelin-cli: month: unknown option '--json' (try 'yuelin-cli month --help')\n"},
        {{"--json=1", "lunar", "2025-10-06"}, {}, "yuelin-cli: lunar: option --json takes no value\n"},
        {{"--waybar", "today"}, {}, "yuelin-cli: unknown option '--waybar' (try 'yuelin-cli --help')\n"},
        {{"--json"}, {}, "yuelin-cli: missing a command (try 'yuelin-cli --help')\n"},
        {{"--json", "--help"}, {"--help"}},
        {{"--json", "help", "lunar"}, {"lunar", "--help"}},
        // Help only where an option stands, and then before every fault.
        {{"lunar", "nonsense", "--bad", "-h"}, {"help", "lunar"}},
        {{"ics", "--years", "--help"}, {}, "yuelin-cli: ics: '--help' is not a year or years FIRST-LAST\n"},
    };
    for (const Row& r : rows) {
        const TCliResult got = Run(r.args);
        if (*r.error != '\0') {
            EXPECT_EQ(got.Status, ExitBadInput) << Joined(r.args);
            EXPECT_EQ(got.Error, r.error) << Joined(r.args);
            EXPECT_EQ(got.Out, "") << Joined(r.args);
            continue;
        }
        const TCliResult same = Run(r.same);
        ASSERT_EQ(same.Status, ExitOk) << Joined(r.same) << same.Error;
        EXPECT_EQ(got.Status, ExitOk) << Joined(r.args) << got.Error;
        EXPECT_EQ(got.Out, same.Out) << Joined(r.args);
    }
    EXPECT_EQ(Run({"today", "--format", "-h"}).Out, "-h\n");
}

// The options part of every command's help comes from its table.
TEST_F(CliOptions, EveryCommandsHelpListsItsTable) {
    for (const TCommand* c : Commands) {
        const std::string help = Run({c->Name, "--help"}).Out;
        EXPECT_EQ(help.rfind(std::string("Usage: yuelin-cli ") + c->Name, 0), 0u) << c->Name;
        EXPECT_EQ(help.find("\nOptions:\n") != std::string::npos, !c->Options.empty()) << c->Name;
        for (const TOptionSpec& o : c->Options) {
            const std::string entry = std::string("\n  ") + o.Name + (o.TakesValue() ? std::string(" ") + o.ValueName : "") + " ";
            EXPECT_NE(help.find(entry), std::string::npos) << c->Name << " " << o.Name;
        }
    }
}

}  // namespace
