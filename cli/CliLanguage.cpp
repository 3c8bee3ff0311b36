/*
 * Settles the languages of a run. An option sets both words and messages, as does a language named
 * by the environment; the two differ only when neither names one.
 */
#include "cli/CliLanguage.h"

#include "cli/ArgumentText.h"
#include "cli/CliArguments.h"

TLanguage ParseLanguageTag(std::string_view Tag) {
    if (const std::optional<TLanguage> language = LanguageOfTag(Tag)) return *language;
    throw ECliInputError(Msg("--lang: %1 is not a language: expected zh-Hant, zh-Hans or en", {Quoted(Tag)}));
}

TCliLanguage CliLanguageOf(const TCliOptions& Options, const TLanguageEnvironment& Environment) {
    std::optional<TLanguage> given;
    // Both options share one variable, so the later in Given wins. Each --lang is parsed on the
    // way, so a malformed tag throws even if a later one would replace it.
    for (const auto& [name, value] : Options.Given) {
        if (name == LangOption.Name) given = ParseLanguageTag(value);
        if (name == "--simplified") given = TLanguage::Simplified;
    }
    if (given) return {*given, *given};
    const std::optional<TLanguage> named = NamedLanguageOf(Environment);
    return {named.value_or(TLanguage::Traditional), named.value_or(TLanguage::English)};
}
