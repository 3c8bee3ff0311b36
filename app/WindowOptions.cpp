/*
 * Turns the command line into TWindowOptions, going through the arguments once from left to right.
 * ValueOf recognises an option that takes a value, in either spelling, and moves the index past a
 * separate value. The first problem ends the parse with a result that carries only the error and
 * the usage line.
 */
#include "app/WindowOptions.h"

namespace {

const char* const Usage = "usage: yuelin [--lang zh-Hant|zh-Hans|en] [--days-file PATH] [--hidden]";

TWindowOptions Failure(const std::string& What) {
    TWindowOptions failure;
    failure.Error = "yuelin: " + What + "\n" + Usage;
    return failure;
}

// The value of `--Name VALUE` or `--Name=VALUE` at Arguments[i] (moving i
// past it), or none when the argument is another.
std::optional<std::string> ValueOf(const char* Name, const std::vector<std::string>& Arguments, std::size_t& i,
                                   std::string& Error) {
    const std::string option = std::string("--") + Name;
    const std::string& argument = Arguments[i];
    if (argument == option) {
        if (i + 1 == Arguments.size()) {
            Error = option + " needs " + (option == "--lang" ? "a language" : "a file");
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like, even when it begins with dashes.
        return Arguments[++i];
    }
    // The equals sign is part of the match, so "--language" is not taken for "--lang"; "--lang=en"
    // gives "en", and "--lang=" an empty value.
    if (argument.rfind(option + "=", 0) == 0) return argument.substr(option.size() + 1);
    return std::nullopt;
}

}  // namespace

TWindowOptions ParseWindowOptions(const std::vector<std::string>& Arguments) {
    TWindowOptions options;
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        const std::string argument = Arguments[i];
        std::string error;
        if (argument == "--hidden") {
            options.Hidden = true;
        } else if (const std::optional<std::string> tag = ValueOf("lang", Arguments, i, error)) {
            options.Language = LanguageOfTag(*tag);
            if (!options.Language) return Failure("unknown language " + *tag);
        } else if (const std::optional<std::string> file = ValueOf("days-file", Arguments, i, error)) {
            // Reached by "--days-file=" and by an empty argument after the option.
            if (file->empty()) return Failure("--days-file needs a file");
            // When the option is repeated, the last one wins.
            options.DaysFile = *file;
        } else {
            // ValueOf fills error only when its option matched but had no value after it;
            // otherwise the argument itself is unknown.
            return Failure(error.empty() ? "unknown argument " + argument : error);
        }
    }
    return options;
}
