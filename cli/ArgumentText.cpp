/*
 * Makes text printable on one line: control characters, line separators, backslashes and
 * undecodable bytes become escapes, and the rest passes through unchanged. Both the full and the
 * shortened form are built from the same pieces, one per character or bad byte, so they escape
 * alike.
 */
#include "cli/ArgumentText.h"

#include <cstdio>
#include <vector>

#include "cli/Utf8.h"

namespace {

std::string Hex(const char* Pattern, unsigned Value) {
    char text[16];
    std::snprintf(text, sizeof text, Pattern, Value);
    return text;
}

// What one character (or one bad byte) at Text[At] shows as; moves At past it.
std::string Piece(std::string_view Text, std::size_t& At) {
    const std::size_t start = At;
    char32_t c;
    if (!NextCharacter(Text, At, c)) return Hex("\\x%02x", static_cast<unsigned char>(Text[start]));
    switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    // Doubled so that a typed backslash and n, shown as \\n, differs from a real line feed, shown
    // as \n.
    case '\\': return "\\\\";
    default: break;
    }
    if (c < 0x20 || c == 0x7F) return Hex("\\x%02x", static_cast<unsigned>(c));
    if ((c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) return Hex("\\u%04x", static_cast<unsigned>(c));
    return std::string(Text.substr(start, At - start));
}

// Characters, not bytes: a Chinese name counts as many as it has.
std::size_t CharacterCount(std::string_view Piece) {
    std::size_t n = 0;
    // UTF-8 continuation bytes are 10xxxxxx; counting the others counts characters.
    for (unsigned char b : Piece) n += (b & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string Shown(std::string_view Text) {
    std::vector<std::string> pieces;
    std::size_t characters = 0;
    // Reading stops once the limit is passed, so a long text is not converted to its end.
    for (std::size_t at = 0; at < Text.size() && characters <= MaxShownCharacters;) {
        pieces.push_back(Piece(Text, at));
        characters += CharacterCount(pieces.back());
    }
    std::string shown;
    if (characters <= MaxShownCharacters) {
        for (const std::string& p : pieces) shown += p;
        return shown;
    }
    // Cut between pieces, never inside an escape.
    std::size_t kept = 0;
    for (const std::string& p : pieces) {
        const std::size_t n = CharacterCount(p);
        // One place is kept for the ellipsis. An escape counts at its written length: \x1b needs
        // four places, and with three left it is dropped whole.
        if (kept + n > MaxShownCharacters - 1) break;
        shown += p;
        kept += n;
    }
    return shown + "…";
}

std::string Quoted(std::string_view Text) {
    std::string quoted(1, '\'');
    quoted += Shown(Text);
    quoted += '\'';
    return quoted;
}

std::string Escaped(std::string_view Text) {
    std::string escaped;
    for (std::size_t at = 0; at < Text.size();) escaped += Piece(Text, at);
    return escaped;
}
