#include "platform/UiLanguage.h"

#include <cstdlib>
#include <optional>

namespace {

TUiLanguage LanguageOf(const std::string& LocaleName) {
    const bool english = LocaleName == "en" || LocaleName.rfind("en_", 0) == 0 || LocaleName.rfind("en.", 0) == 0 ||
                         LocaleName.rfind("en@", 0) == 0;
    return english ? TUiLanguage::English : TUiLanguage::TraditionalChinese;
}

// The locale that names the language of messages, by POSIX's precedence.
std::string MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

std::optional<TUiLanguage>& Current() {
    static std::optional<TUiLanguage> language;
    return language;
}

}  // namespace

TUiLanguage UiLanguage() {
    if (!Current()) Current() = LanguageOf(MessagesLocale());
    return *Current();
}

void SetUiLanguage(const std::string& LocaleName) {
    Current() = LanguageOf(LocaleName.empty() ? MessagesLocale() : LocaleName);
}

const char* UiText(const char* Chinese, const char* English) {
    return UiLanguage() == TUiLanguage::English ? English : Chinese;
}
