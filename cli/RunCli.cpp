#include "cli/RunCli.h"

#include "cli/ArgumentText.h"
#include "cli/Commands.h"
#include "cli/TextWidth.h"

#ifndef YUELIN_VERSION
#define YUELIN_VERSION "dev"
#endif

namespace {

// Options that may stand before the command, as git's -C does: they count as
// the command's own, and a command that does not take one refuses it.
constexpr TOptionSpec kGlobalOptions[] = {{"--json"}, RegionOption};

constexpr int kSummaryColumn = 37;  // where a command's line of the usage starts
constexpr int kUsageWidth = 80;

std::string Usage() {
    std::string usage =
        "Usage: yuelin-cli COMMAND [ARGUMENTS]\n"
        "\n"
        "The Yuelin Chinese calendar on the command line: the same calendar and the\n"
        "same date report as the window.\n"
        "\n"
        "Commands:\n";
    for (const TCommand* c : Commands) {
        std::string synopsis = c->Name;
        if (*c->Synopsis != '\0') synopsis += std::string(" ") + c->Synopsis;
        usage += ListEntry(synopsis, c->Summary, kSummaryColumn, kUsageWidth);
    }
    usage +=
        "\n"
        "report, terms, moons, lunar, solar, festivals, today and holidays print JSON\n"
        "with --json, which may also stand before the command, as may --region CODE\n"
        "(the region of the schedule of days off: cn, ..., or none). Options may stand\n"
        "anywhere among a command's arguments; after -- every word is an argument.\n"
        "'yuelin-cli COMMAND --help' tells more of each. Dates are of the years\n"
        "1..9999, Julian up to 1582-10-04 and Gregorian from 1582-10-15; lunar dates of\n"
        "the years -849..2100. Output is UTF-8.\n"
        "\n"
        "Exit status: 0 done; 2 bad input (one line on stderr, nothing on stdout);\n"
        "1 the output or an imported file could not be written; workday: 1 a day off.\n";
    return usage;
}

TCliResult Failed(const std::string& Command, const std::string& Message, int Status = ExitBadInput) {
    TCliResult r;
    r.Status = Status;
    r.Error = "yuelin-cli: " + (Command.empty() ? "" : Command + ": ") + Message + "\n";
    return r;
}

TCliResult Done(std::string Out) {
    TCliResult r;
    r.Out = std::move(Out);
    return r;
}

TCliResult UnknownCommand(const std::string& Name) {
    return Failed("", "unknown command " + Quoted(Name) + " (try 'yuelin-cli --help')");
}

}  // namespace

TCliResult RunCli(const std::vector<std::string>& Args, const TCliContext& Context) {
    // Before the command: help, the version, and the global options.
    std::size_t at = 0;
    for (; at < Args.size() && IsOptionWord(Args[at]); ++at) {
        const std::string& word = Args[at];
        if (IsHelpWord(word)) return Done(Usage());
        if (word == "--version") return Done("yuelin-cli " YUELIN_VERSION "\n");
        const TOptionSpec* global = FindOption(kGlobalOptions, OptionName(word));
        if (global == nullptr)
            return Failed("", "unknown option " + Quoted(OptionName(word)) + " (try 'yuelin-cli --help')");
        if (global->TakesValue() && word.find('=') == std::string::npos && at + 1 < Args.size()) ++at;
    }
    if (at == Args.size()) return Failed("", "missing a command (try 'yuelin-cli --help')");
    const std::string& name = Args[at];
    if (name == "help") {
        if (at + 1 == Args.size()) return Done(Usage());
        const TCommand* c = FindCommand(Args[at + 1]);
        return c == nullptr ? UnknownCommand(Args[at + 1]) : Done(CommandHelp(*c));
    }
    const TCommand* command = FindCommand(name);
    if (command == nullptr) return UnknownCommand(name);

    // The global options stand first among the command's own words.
    std::vector<std::string> words(Args.begin(), Args.begin() + static_cast<std::ptrdiff_t>(at));
    words.insert(words.end(), Args.begin() + static_cast<std::ptrdiff_t>(at) + 1, Args.end());
    const TCommandLine line = ReadCommandLine(words, command->Options, command->Name);
    if (line.HelpAsked) return Done(CommandHelp(*command));
    if (!line.Error.empty()) return Failed(command->Name, line.Error);
    try {
        if (command->Stream != nullptr) {
            TCliResult streamed;
            streamed.Write = command->Stream(line.Arguments, line.Options, Context, streamed.Warnings);
            return streamed;
        }
        if (command->Answer != nullptr) {
            TCommandAnswer answer = command->Answer(line.Arguments, line.Options, Context);
            TCliResult r = Done(std::move(answer.Out));
            r.Status = answer.Status;
            r.Warnings = std::move(answer.Warnings);
            return r;
        }
        return Done(command->Run(line.Arguments, line.Options, Context));
    } catch (const ECliFailure& e) {
        return Failed(command->Name, e.what(), ExitFailure);
    } catch (const ECliInputError& e) {
        return Failed(command->Name, e.what());
    } catch (const EConvertError& e) {
        return Failed(command->Name, e.what());
    }
}
