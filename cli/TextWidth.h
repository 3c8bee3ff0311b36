// TextWidth: how many terminal columns a UTF-8 text takes, and padding by it.
//
// CJK ideographs, kana, hangul and fullwidth forms take two columns, combining
// marks, controls and ANSI colour sequences (ESC [ ... letter) none, everything
// else one. A byte that is no valid UTF-8 counts as one column.
//
//   DisplayWidth("閏四月")              -> 6
//   DisplayWidth("\x1b[7m18\x1b[27m")  -> 2
//   PadCentre("初一", 8)                -> "  初一  "
//   ListEntry("--json", "one JSON document", 26, 80)
//                                      -> "  --json                  one JSON document\n"
#pragma once

#include <string>
#include <string_view>

int CharWidth(char32_t Code);
int DisplayWidth(std::string_view Utf8);

// Blanks around Text to make it Width columns wide; a text at least that wide
// is returned unchanged. PadCentre puts an odd blank on the right.
std::string PadLeft(std::string_view Text, int Width);
std::string PadRight(std::string_view Text, int Width);
std::string PadCentre(std::string_view Text, int Width);

// Text without its trailing blanks.
std::string TrimRight(std::string_view Text);

// An entry of a help text's list: Term after two blanks, then Text from column
// Column on, wrapped at blanks and between wide characters (Chinese has no
// blanks; closing punctuation such as ， and ） stays with the character
// before it) so that no line passes Width columns (a word longer than that
// stands alone); its further lines start at Column too. A
// Term that leaves less than two blanks before Column puts Text on the next
// line. Ends in "\n".
std::string ListEntry(std::string_view Term, std::string_view Text, int Column, int Width);
