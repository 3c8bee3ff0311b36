// TextChecks: what the fuzz targets check of any text a program lets out,
// written apart from the project's own reading of text, to check it.
//
//   ValidUtf8("中秋") -> true     ValidUtf8("\xC0\x80") -> false (not the shortest form)
//   OneQuietLine("not JSON\n") -> true     OneQuietLine("a\x1b[2Jb\n") -> false
#pragma once

#include <cstddef>
#include <string_view>

// Whether Text is UTF-8: shortest forms, no surrogates, nothing past U+10FFFF.
inline bool ValidUtf8(std::string_view Text) {
    std::size_t i = 0;
    while (i < Text.size()) {
        const unsigned char b = static_cast<unsigned char>(Text[i]);
        std::size_t length;
        char32_t c, least;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2, c = b & 0x1F, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, c = b & 0x0F, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, c = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > Text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char t = static_cast<unsigned char>(Text[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// One line and nothing a terminal would act on: no C0 control but the final
// newline, no DEL, no C1 control.
inline bool OneQuietLine(std::string_view Line) {
    if (Line.empty() || Line.back() != '\n') return false;
    Line.remove_suffix(1);
    for (std::size_t i = 0; i < Line.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(Line[i]);
        if (b < 0x20 || b == 0x7F) return false;
        if (b == 0xC2 && i + 1 < Line.size() && static_cast<unsigned char>(Line[i + 1]) < 0xA0) return false;
    }
    return true;
}
