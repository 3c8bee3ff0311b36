// ArgumentText: a user's word as an error line shows it. Every error message
// that repeats what the user gave goes through here, so that no argument can
// forge a second line or reach the terminal raw.
//
// Shown escapes a backslash as \\, the control characters as \n, \r, \t or
// \xHH (C1 controls and the line and paragraph separators as \u0085,
// \u2028, ...) and every byte that is not UTF-8 as \xHH; a text that would
// show more than 80 characters keeps its first 79 and ends in "…". Quoted puts
// single quotes around that.
//
//   Quoted("2024-02-30")        -> "'2024-02-30'"
//   Quoted("a\nb")              -> "'a\\nb'"
//   Quoted("\x1b[2J中\xff")      -> "'\\x1b[2J中\\xff'"
//   Shown(std::string(100, '9')) -> 79 nines and "…"
//
// Escaped escapes as Shown does and keeps the whole text, for a file's path,
// which a line must name in full.
//
//   Escaped("/tmp/a\nb/2025.json") -> "/tmp/a\\nb/2025.json"
#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t MaxShownCharacters = 80;

std::string Shown(std::string_view Text);
std::string Quoted(std::string_view Text);
std::string Escaped(std::string_view Text);
