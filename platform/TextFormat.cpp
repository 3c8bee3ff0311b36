/*
 * Fills placeholders from a list of arguments and converts between integers and text. Format walks
 * the pattern once, taking the next argument at each placeholder except "%%"; arguments left over
 * are ignored. All parsing rests on TryStrToInt, whose false becomes an exception in StrToInt and
 * the default in StrToIntDef.
 */
#include "platform/TextFormat.h"

#include <limits>

#include "platform/DateTime.h"

namespace {
[[noreturn]] void BadFormat(std::string_view Pattern) {
    throw EConvertError("Format '" + std::string(Pattern) + "' invalid or incompatible with argument");
}
}  // namespace

std::string Format(std::string_view Pattern, std::initializer_list<TFormatArg> Args) {
    std::string out;
    auto next = Args.begin();
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern[i] != '%') {
            out += Pattern[i];
            continue;
        }
        if (++i >= Pattern.size()) BadFormat(Pattern);
        if (Pattern[i] == '%') {
            out += '%';
            continue;
        }
        std::size_t width = 0;
        while (i < Pattern.size() && Pattern[i] >= '0' && Pattern[i] <= '9')
            width = width * 10 + static_cast<std::size_t>(Pattern[i++] - '0');
        if (i >= Pattern.size() || next == Args.end()) BadFormat(Pattern);
        std::string piece;
        // Integer() and Text() give null for an argument of the other kind, so a mismatch ends in
        // BadFormat.
        if (Pattern[i] == 'd' && next->Integer())
            piece = IntToStr(*next->Integer());
        else if (Pattern[i] == 's' && next->Text())
            piece = std::string(*next->Text());
        else
            BadFormat(Pattern);
        ++next;
        if (piece.size() < width) out.append(width - piece.size(), ' ');
        out += piece;
    }
    return out;
}

std::string IntToStr(std::int64_t Value) { return std::to_string(Value); }

bool TryStrToInt(std::string_view Text, int& Value) {
    std::string_view digits = Text;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // Checked at each digit, so a long text is refused before the 64-bit sum can overflow.
        // With a 32-bit int the + 1 admits 2147483648, which is in range only as a negative:
        // "-2147483648" passes, while "2147483648" fails the test after the loop.
        if (magnitude > std::int64_t{std::numeric_limits<int>::max()} + 1) return false;
    }
    const std::int64_t v = negative ? -magnitude : magnitude;
    if (v > std::numeric_limits<int>::max()) return false;
    // Written on success only; after false the caller's variable is as it was.
    Value = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view Text) {
    int v;
    if (!TryStrToInt(Text, v))
        throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return v;
}

int StrToIntDef(std::string_view Text, int Default) {
    int v;
    return TryStrToInt(Text, v) ? v : Default;
}
