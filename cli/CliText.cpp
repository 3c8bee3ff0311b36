/*
 * Holds messages whose language is chosen only when they are shown. Msg stores the English pattern
 * and its parts; In looks up the pattern's translation and fills the slots, rendering each part in
 * the same language, so messages can nest.
 */
#include "cli/CliText.h"

#include <algorithm>

TCliText::TCliText(std::string Verbatim) : verbatim_(std::move(Verbatim)) {}

TCliText Msg(const char* Source, std::vector<TCliText> Parts) {
    TCliText text;
    // Only the pointer is kept, so Source must outlive the text, as a string literal does.
    text.source_ = Source;
    text.parts_ = std::move(Parts);
    return text;
}

std::string_view Translated(TLanguage Language, std::string_view Source) {
    if (Language == TLanguage::English) return Source;
    const TCliTranslation* end = CliTranslations + CliTranslationCount;
    // The binary search relies on the table being sorted by Source. It finds the first entry not
    // below the text, which may be another one, hence the comparison afterwards.
    const TCliTranslation* found = std::lower_bound(
        CliTranslations, end, Source, [](const TCliTranslation& T, std::string_view S) { return T.Source < S; });
    // The build lets no marked text go without its translations; a text that
    // was never marked stays English.
    if (found == end || found->Source != Source) return Source;
    return Language == TLanguage::Simplified ? found->Simplified : found->Traditional;
}

std::string TCliText::In(TLanguage Language) const {
    if (source_ == nullptr) return verbatim_;
    const std::string_view pattern = Translated(Language, source_);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A slot has one digit: in "%12" the slot is %1 and the 2 is plain text. A % before
        // anything else, or at the end, is copied.
        const bool slot = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        if (!slot) {
            text += pattern[i];
            continue;
        }
        const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
        // A slot without a part, such as %2 when one part was given, leaves nothing in the text.
        if (k < parts_.size()) text += parts_[k].In(Language);
        ++i;
    }
    return text;
}
