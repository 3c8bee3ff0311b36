// IcsContentLine: the lines of an iCalendar file (RFC 5545): TEXT values
// escaped, lines folded at 75 octets and ended by CR LF.
//
// A long line continues on lines that begin with one blank; a cut never falls
// inside a UTF-8 sequence, so every physical line is UTF-8 text of its own.
//
//   IcsText("a,b; c\\d\ne")           -> "a\\,b\\; c\\\\d\\ne"
//   AppendContentLine(out, "SUMMARY:中秋節")  appends "SUMMARY:中秋節\r\n"
//   AppendContentLine(out, 80 x "a")  appends 75 x "a", "\r\n ", 5 x "a", "\r\n"
#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t IcsLineOctets = 75;  // at most, without the CR LF

// A TEXT value: backslash, semicolon and comma escaped by a backslash, a line
// break (LF, CR LF or CR) as "\n"; other control characters, which TEXT
// cannot hold, are left out.
std::string IcsText(std::string_view Text);

// Appends Line (name, parameters, ":" and value, all escaped) folded and ended.
void AppendContentLine(std::string& Out, std::string_view Line);
