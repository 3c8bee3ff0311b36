#include "app/WindowOptions.h"

namespace {

const char* const Usage = "usage: yuelin [--lang zh-Hant|zh-Hans|en] [--hidden]";

TWindowOptions Failure(const std::string& What) {
    TWindowOptions failure;
    failure.Error = "yuelin: " + What + "\n" + Usage;
    return failure;
}

}  // namespace

TWindowOptions ParseWindowOptions(const std::vector<std::string>& Arguments) {
    TWindowOptions options;
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& argument = Arguments[i];
        std::string tag;
        if (argument == "--hidden") {
            options.Hidden = true;
            continue;
        }
        if (argument == "--lang") {
            if (i + 1 == Arguments.size()) return Failure("--lang needs a language");
            tag = Arguments[++i];
        } else if (argument.rfind("--lang=", 0) == 0) {
            tag = argument.substr(7);
        } else {
            return Failure("unknown argument " + argument);
        }
        options.Language = LanguageOfTag(tag);
        if (!options.Language) return Failure("unknown language " + tag);
    }
    return options;
}
