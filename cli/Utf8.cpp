/*
 * Decodes UTF-8 one character at a time, and checks a whole text by decoding until the first
 * failure.
 */
#include "cli/Utf8.h"

bool NextCharacter(std::string_view Text, std::size_t& At, char32_t& Code) {
    const auto b = static_cast<unsigned char>(Text[At]);
    // The lead byte's high bits give the length: 110 means two bytes, 1110 three, 11110 four; a
    // continuation byte gets 0.
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || At + n > Text.size()) {
        ++At;
        return false;
    }
    if (n == 1) {
        ++At;
        Code = b;
        return true;
    }
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto t = static_cast<unsigned char>(Text[At + k]);
        if ((t >> 6) != 2) {
            ++At;
            return false;
        }
        c = (c << 6) | (t & 0x3F);
    }
    // The least code point each length may carry: C0 AF decodes to 0x2F, below 0x80, so it is
    // refused.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++At;
        return false;
    }
    At += n;
    Code = c;
    return true;
}

bool IsUtf8(std::string_view Text) {
    char32_t c;
    for (std::size_t i = 0; i < Text.size();)
        if (!NextCharacter(Text, i, c)) return false;
    return true;
}
