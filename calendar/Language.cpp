// Which language a user gets: locale names, LANGUAGE lists and BCP 47 tags.
#include "calendar/Language.h"

#include <cstdlib>
#include <vector>

namespace {

// Only A to Z change, whatever the process locale; other bytes, such as those of UTF-8 letters,
// pass through as they are.
char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool Same(std::string_view A, std::string_view B) {  // ignoring ASCII case
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (Lower(A[i]) != Lower(B[i])) return false;
    return true;
}

bool IsAlpha(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// True for an empty S, so LanguageOfTag checks sizes separately.
bool AllOf(std::string_view S, bool (*Test)(char)) {
    for (char c : S)
        if (!Test(c)) return false;
    return true;
}

bool IsAlnum(char C) { return IsAlpha(C) || IsDigit(C); }

// The pieces are views into Text, which must outlive them. Empty pieces are kept ("a::b" gives
// "a", "", "b"), and even an empty Text gives one piece, so callers may read element 0.
std::vector<std::string_view> Split(std::string_view Text, std::string_view Separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The extra step at i == Text.size() pushes the last piece, which no separator ends.
    for (std::size_t i = 0; i <= Text.size(); ++i)
        if (i == Text.size() || Separators.find(Text[i]) != std::string_view::npos) {
            parts.push_back(Text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// The language of a name split into its language subtag and the ones after
// it: a script among them decides, else a region.
std::optional<TLanguage> LanguageOfParts(const std::vector<std::string_view>& Parts) {
    if (Parts.empty()) return std::nullopt;
    if (Same(Parts[0], "en")) return TLanguage::English;
    if (!Same(Parts[0], "zh")) return std::nullopt;
    // Scripts get a full pass before regions: zh_Hant_CN is Traditional, though CN alone would
    // give Simplified.
    for (std::string_view p : Parts) {
        if (Same(p, "Hans")) return TLanguage::Simplified;
        if (Same(p, "Hant")) return TLanguage::Traditional;
    }
    for (std::string_view p : Parts) {
        if (Same(p, "CN") || Same(p, "SG")) return TLanguage::Simplified;
        if (Same(p, "TW") || Same(p, "HK") || Same(p, "MO")) return TLanguage::Traditional;
    }
    return std::nullopt;
}

// The C locale by any of its names: LANGUAGE does not apply to it.
bool IsCLocale(std::string_view Name) {
    // With neither '.' nor '@', find_first_of gives npos and substr keeps the whole name. Unlike
    // Same, the comparison below minds case.
    const std::string_view base = Name.substr(0, Name.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
}

std::string Env(const char* Name) {
    // getenv gives null for an unset variable, from which a std::string must not be built; unset
    // and empty thus look alike to NamedLanguageOf.
    const char* value = std::getenv(Name);
    return value != nullptr ? value : "";
}

}  // namespace

std::optional<TLanguage> LanguageOfLocale(std::string_view Name) {
    const std::string_view base = Name.substr(0, Name.find_first_of(".@"));
    if (base.empty()) return std::nullopt;
    return LanguageOfParts(Split(base, "_-"));
}

std::optional<TLanguage> LanguageOfTag(std::string_view Tag) {
    const std::vector<std::string_view> parts = Split(Tag, "-");
    // language (2-3 letters), then subtags of 1-8 letters and digits.
    if (parts[0].size() < 2 || parts[0].size() > 3 || !AllOf(parts[0], IsAlpha)) return std::nullopt;
    // An empty subtag, as in "zh-" or "zh--TW", fails here; "zh_CN" already failed above as a
    // single five-character part.
    for (std::string_view p : parts)
        if (p.empty() || p.size() > 8 || !AllOf(p, IsAlnum)) return std::nullopt;
    return LanguageOfParts(parts);
}

std::optional<TLanguage> NamedLanguageOf(const TLanguageEnvironment& E) {
    // The first non-empty value is taken even if it maps to no language; later ones are not tried.
    const std::string& locale = !E.LcAll.empty() ? E.LcAll : !E.LcMessages.empty() ? E.LcMessages : E.Lang;
    if (IsCLocale(locale)) return std::nullopt;
    // Entries that map to nothing, empty ones and a bare "zh" included, are passed over.
    for (std::string_view entry : Split(E.Language, ":"))
        if (const std::optional<TLanguage> language = LanguageOfLocale(entry)) return language;
    return LanguageOfLocale(locale);
}

TLanguage LanguageOf(const TLanguageEnvironment& E) { return NamedLanguageOf(E).value_or(TLanguage::Traditional); }

TLanguageEnvironment TLanguageEnvironment::OfProcess() {
    // The order must match the struct's members: all are strings, so a swap would still compile.
    return {Env("LANGUAGE"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")};
}

const char* TagOf(TLanguage Language) {
    switch (Language) {
    case TLanguage::Simplified: return "zh-Hans";
    case TLanguage::English: return "en";
    case TLanguage::Traditional: break;
    }
    return "zh-Hant";
}
