/*
 * Sorts a command's words into options, arguments and a call for help, and writes the options'
 * part of the help text. ReadCommandLine goes through the words once, uses the word tests and
 * FindOption to tell what each one is, and records a fault in its result instead of throwing. The
 * same table drives the reading and the help, so one entry settles both.
 */
#include "cli/Options.h"

#include "cli/ArgumentText.h"
#include "cli/TextWidth.h"

namespace {

constexpr int kHelpColumn = 26;  // where an option's help starts
constexpr int kHelpWidth = 80;   // the widest line of a help text

}  // namespace

bool TCliOptions::Has(const std::string& Name) const {
    for (const auto& [name, value] : Given)
        if (name == Name) return true;
    return false;
}

std::vector<std::string> TCliOptions::ValuesOf(const std::string& Name) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : Given)
        if (name == Name) values.push_back(value);
    return values;
}

bool IsOptionWord(std::string_view Word) {
    // A lone "-" is an argument, and so is "-849". "--" does count as an option word, so a caller
    // has to test for it before looking up a name.
    return Word.size() > 1 && Word[0] == '-' && !(Word[1] >= '0' && Word[1] <= '9');
}

bool IsHelpWord(std::string_view Word) { return Word == "--help" || Word == "-h"; }

std::string_view OptionName(std::string_view Word) { return Word.substr(0, Word.find('=')); }

const TOptionSpec* FindOption(TOptionTable Table, std::string_view Name) {
    for (const TOptionSpec& o : Table)
        if (Name == o.Name) return &o;
    return nullptr;
}

TCommandLine ReadCommandLine(std::span<const std::string> Words, TOptionTable Table, std::string_view Command) {
    TCommandLine line;
    // Keeps the first fault and lets the loop go on, so that a --help further along is still seen.
    const auto fault = [&](TCliText Message) {
        if (line.Error.Empty()) line.Error = std::move(Message);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < Words.size(); ++i) {
        const std::string& word = Words[i];
        if (optionsEnded || !IsOptionWord(word)) {
            line.Arguments.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (IsHelpWord(word)) {
            line.HelpAsked = true;
        } else if (const TOptionSpec* spec = FindOption(Table, OptionName(word)); spec == nullptr) {
            fault(Msg("unknown option %1 (try 'yuelin-cli %2 --help')", {Quoted(OptionName(word)), std::string(Command)}));
        } else if (const std::size_t equals = word.find('='); !spec->TakesValue()) {
            if (equals != std::string::npos)
                fault(Msg("option %1 takes no value", {std::string(spec->Name)}));
            else
                line.Options.Given.emplace_back(spec->Name, "");
        } else if (equals != std::string::npos) {
            // Cut at the first "=": "--format=a=b" gives "a=b", and "--format=" gives an empty
            // value without taking the next word.
            line.Options.Given.emplace_back(spec->Name, word.substr(equals + 1));
        } else if (i + 1 < Words.size()) {
            // The ++i moves the loop past the value, which would otherwise be read again as a word
            // of its own.
            line.Options.Given.emplace_back(spec->Name, Words[++i]);
        } else {
            fault(Msg("option %1 needs a value", {std::string(spec->Name)}));
        }
    }
    return line;
}

std::string OptionsHelp(TOptionTable Table, TLanguage Language) {
    if (Table.empty()) return "";
    std::string help = Msg("Options:").In(Language) + "\n";
    for (const TOptionSpec& o : Table) {
        std::string term = o.Name;
        if (o.TakesValue()) term += std::string(" ") + o.ValueName;
        help += ListEntry(term, Translated(Language, o.Help), kHelpColumn, kHelpWidth);
    }
    return help;
}
