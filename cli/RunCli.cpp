#include "cli/RunCli.h"

#include "cli/ArgumentText.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "cli/TextWidth.h"

#ifndef YUELIN_VERSION
#define YUELIN_VERSION "dev"
#endif

namespace {

// Options that may stand before the command, as git's -C does: they count as
// the command's own, and a command that does not take one refuses it.
constexpr TOptionSpec kGlobalOptions[] = {{"--json"}, RegionOption, LangOption};

constexpr int kSummaryColumn = 37;  // where a command's line of the usage starts
constexpr int kUsageWidth = 80;

std::string Usage(TLanguage Language) {
    std::string usage = Msg("Usage: yuelin-cli COMMAND [ARGUMENTS]\n"
                            "\n"
                            "The Yuelin Chinese calendar on the command line: the same calendar and the\n"
                            "same date report as the window.\n"
                            "\n"
                            "Commands:\n")
                            .In(Language);
    for (const TCommand* c : Commands) {
        std::string synopsis = c->Name;
        if (*c->Synopsis != '\0') synopsis += std::string(" ") + c->Synopsis;
        usage += ListEntry(synopsis, Translated(Language, c->Summary), kSummaryColumn, kUsageWidth);
    }
    usage += Msg("\n"
                 "report, terms, moons, lunar, solar, festivals, today, holidays and days list\n"
                 "print JSON with --json, which may also stand before the command, as may\n"
                 "--region CODE (the region of the schedule of days off: cn, ..., or none) and\n"
                 "--lang TAG (zh-Hant, zh-Hans or en; else LANGUAGE, LC_ALL, LC_MESSAGES or\n"
                 "LANG chooses). Options may stand anywhere among a command's arguments; after\n"
                 "-- every word is an argument. 'yuelin-cli COMMAND --help' tells more of each.\n"
                 "Dates are of the years 1..9999, Julian up to 1582-10-04 and Gregorian from\n"
                 "1582-10-15; lunar dates of the years -849..2100. Output is UTF-8.\n"
                 "\n"
                 "Exit status: 0 done; 2 bad input, or a file of days that cannot be read (one\n"
                 "line on stderr, nothing on stdout); 1 the output, an imported file or the file\n"
                 "of days could not be read or written; workday: 1 a day off.\n")
                 .In(Language);
    return usage;
}

TCliResult Failed(const std::string& Command, const TCliText& Message, TLanguage Language,
                  int Status = ExitBadInput) {
    TCliResult r;
    r.Status = Status;
    r.Error = "yuelin-cli: " + (Command.empty() ? "" : Command + ": ") + Message.In(Language) + "\n";
    return r;
}

TCliResult Done(std::string Out) {
    TCliResult r;
    r.Out = std::move(Out);
    return r;
}

TCliResult UnknownCommand(const std::string& Name, TLanguage Language) {
    return Failed("", Msg("unknown command %1 (try 'yuelin-cli --help')", {Quoted(Name)}), Language);
}

// The language of the messages from the options read so far, for help and
// errors found before the whole command line is: the environment's when a
// tag is bad (that fault is told in its turn).
TLanguage MessagesOf(const TCliOptions& Options, const TCliContext& Context) {
    try {
        return CliLanguageOf(Options, Context.Language).Messages;
    } catch (const ECliInputError&) {
        return CliLanguageOf({}, Context.Language).Messages;
    }
}

}  // namespace

TCliResult RunCli(const std::vector<std::string>& Args, const TCliContext& Context) {
    // Before the command: help, the version, and the global options. Every
    // global option is read first, so that --lang anywhere among them says
    // the language of the help and the errors.
    TCliOptions globals;
    std::size_t at = 0;
    for (; at < Args.size() && IsOptionWord(Args[at]); ++at) {
        const std::string& word = Args[at];
        const TOptionSpec* global = FindOption(kGlobalOptions, OptionName(word));
        if (global == nullptr || !global->TakesValue()) continue;
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos)
            globals.Given.emplace_back(global->Name, word.substr(equals + 1));
        else if (at + 1 < Args.size())
            globals.Given.emplace_back(global->Name, Args[++at]);
    }
    const TLanguage early = MessagesOf(globals, Context);
    for (at = 0; at < Args.size() && IsOptionWord(Args[at]); ++at) {
        const std::string& word = Args[at];
        if (IsHelpWord(word)) return Done(Usage(early));
        if (word == "--version") return Done("yuelin-cli " YUELIN_VERSION "\n");
        const TOptionSpec* global = FindOption(kGlobalOptions, OptionName(word));
        if (global == nullptr)
            return Failed("", Msg("unknown option %1 (try 'yuelin-cli --help')", {Quoted(OptionName(word))}), early);
        if (global->TakesValue() && word.find('=') == std::string::npos && at + 1 < Args.size()) ++at;
    }
    if (at == Args.size()) return Failed("", Msg("missing a command (try 'yuelin-cli --help')"), early);
    const std::string& name = Args[at];
    if (name == "help") {
        if (at + 1 == Args.size()) return Done(Usage(early));
        const TCommand* c = FindCommand(Args[at + 1]);
        if (c == nullptr) return UnknownCommand(Args[at + 1], early);
        // help COMMAND --lang TAG speaks as COMMAND --help --lang TAG would.
        std::vector<std::string> words(Args.begin(), Args.begin() + static_cast<std::ptrdiff_t>(at));
        words.insert(words.end(), Args.begin() + static_cast<std::ptrdiff_t>(at) + 2, Args.end());
        return Done(CommandHelp(*c, MessagesOf(ReadCommandLine(words, c->Options, c->Name).Options, Context)));
    }
    const TCommand* command = FindCommand(name);
    if (command == nullptr) return UnknownCommand(name, early);

    // The global options stand first among the command's own words.
    std::vector<std::string> words(Args.begin(), Args.begin() + static_cast<std::ptrdiff_t>(at));
    words.insert(words.end(), Args.begin() + static_cast<std::ptrdiff_t>(at) + 1, Args.end());
    const TCommandLine line = ReadCommandLine(words, command->Options, command->Name);
    const TLanguage messages = MessagesOf(line.Options, Context);
    if (line.HelpAsked) return Done(CommandHelp(*command, messages));
    if (!line.Error.Empty()) return Failed(command->Name, line.Error, messages);
    try {
        CliLanguageOf(line.Options, Context.Language);  // a bad tag is bad input of every command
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
        return Failed(command->Name, e.Text(), messages, ExitFailure);
    } catch (const ECliInputError& e) {
        return Failed(command->Name, e.Text(), messages);
    } catch (const EConvertError& e) {
        return Failed(command->Name, std::string(e.what()), messages);
    }
}
