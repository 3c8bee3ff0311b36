// Utf8: strict reading of UTF-8 text, the one encoding the command line reads
// and writes.
//
// A character is a shortest-form sequence of one to four bytes of a code point
// up to U+10FFFF that is no surrogate; anything else is a bad byte.
//
//   IsUtf8("中秋節")        -> true
//   IsUtf8("\xff")          -> false      IsUtf8("\xc0\xaf") -> false (overlong "/")
//   NextCharacter("節x", i = 0, c) -> true, c = U+7BC0, i = 3
#pragma once

#include <cstddef>
#include <string_view>

// Reads the character at Text[At] into Code and moves At past it; false for a
// bad byte, which At then passes alone.
bool NextCharacter(std::string_view Text, std::size_t& At, char32_t& Code);

bool IsUtf8(std::string_view Text);
