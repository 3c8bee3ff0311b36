#include "cli/TextWidth.h"

#include <algorithm>
#include <vector>

namespace {

struct TRange {
    char32_t First, Last;
};

// East Asian Wide and Fullwidth blocks.
constexpr TRange kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Combining marks and invisible format characters.
constexpr TRange kZero[] = {
    {0x0300, 0x036F}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
};

template <std::size_t N>
bool In(const TRange (&Ranges)[N], char32_t c) {
    return std::any_of(std::begin(Ranges), std::end(Ranges),
                       [c](const TRange& r) { return c >= r.First && c <= r.Last; });
}

// Decodes one character at Text[i], advancing i; a bad sequence yields one byte.
char32_t Decode(std::string_view Text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(Text[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n <= 1 || i + n > Text.size()) {
        ++i;
        return n == 1 ? b : 0xFFFD;
    }
    char32_t c = b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const auto t = static_cast<unsigned char>(Text[i + k]);
        if ((t >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (t & 0x3F);
    }
    i += n;
    return c;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

}  // namespace

int CharWidth(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;
    if (In(kZero, c)) return 0;
    return In(kWide, c) ? 2 : 1;
}

int DisplayWidth(std::string_view Text) {
    int width = 0;
    for (std::size_t i = 0; i < Text.size();) {
        if (Text[i] == '\x1b' && i + 1 < Text.size() && Text[i + 1] == '[') {
            // A control sequence: parameters and intermediates up to its final letter.
            i += 2;
            while (i < Text.size() && !(Text[i] >= '@' && Text[i] <= '~')) ++i;
            if (i < Text.size()) ++i;
            continue;
        }
        width += CharWidth(Decode(Text, i));
    }
    return width;
}

std::string PadLeft(std::string_view Text, int Width) {
    return Blanks(Width - DisplayWidth(Text)) + std::string(Text);
}

std::string PadRight(std::string_view Text, int Width) {
    return std::string(Text) + Blanks(Width - DisplayWidth(Text));
}

std::string PadCentre(std::string_view Text, int Width) {
    const int spare = std::max(Width - DisplayWidth(Text), 0);
    return Blanks(spare / 2) + std::string(Text) + Blanks(spare - spare / 2);
}

std::string TrimRight(std::string_view Text) {
    const std::size_t end = Text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : Text.substr(0, end + 1));
}

namespace {

// A piece of a text that a line may not break inside: a run of narrow
// characters, or a wide character with the closing punctuation after it
// (，。）、：), which never starts a line. Joined to the piece before it by a
// blank when one stood between them in the text.
struct TPiece {
    std::string_view Text;
    int Width;
    bool AfterBlank;
};

bool IsClosing(char32_t c) {
    return c == 0xFF0C || c == 0x3002 || c == 0xFF09 || c == 0x3001 || c == 0xFF1A || c == 0xFF1B ||
           c == 0x300D || c == 0x300F || c == 0xFF01 || c == 0xFF1F;
}

std::vector<TPiece> Pieces(std::string_view Text) {
    std::vector<TPiece> pieces;
    bool blank = false;
    for (std::size_t i = 0; i < Text.size();) {
        if (Text[i] == ' ') {
            blank = true;
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t next = i;
        const char32_t first = Decode(Text, next);
        int width = CharWidth(first);
        if (width == 2) {
            i = next;
            for (std::size_t j = i; j < Text.size(); i = j) {
                const char32_t c = Decode(Text, j);
                if (!IsClosing(c)) break;
                width += CharWidth(c);
            }
        } else {
            // Narrow characters up to a blank or a wide character.
            i = next;
            for (std::size_t j = i; j < Text.size() && Text[j] != ' '; i = j) {
                const char32_t c = Decode(Text, j);
                if (CharWidth(c) == 2 && !IsClosing(c)) break;
                width += CharWidth(c);
            }
        }
        pieces.push_back({Text.substr(start, i - start), width, blank && !pieces.empty()});
        blank = false;
    }
    return pieces;
}

}  // namespace

std::string ListEntry(std::string_view Term, std::string_view Text, int Column, int Width) {
    std::string out = "  " + std::string(Term);
    int at = 2 + DisplayWidth(Term);
    if (at + 2 > Column) {  // at least two blanks between term and text
        out += '\n';
        at = 0;
    }
    bool lineHasWord = false;
    for (const TPiece& piece : Pieces(Text)) {
        const int gap = piece.AfterBlank ? 1 : 0;
        if (lineHasWord && at + gap + piece.Width > Width) {
            out += '\n';
            at = 0;
            lineHasWord = false;
        }
        if (!lineHasWord) {
            out += Blanks(Column - at);
            at = Column;
        } else if (gap > 0) {
            out += ' ';
            ++at;
        }
        out += piece.Text;
        at += piece.Width;
        lineHasWord = true;
    }
    return out + "\n";
}
