// IniText: one value of an INI file read, or changed with every other byte
// of the file kept: its comments, its order, its line ends, the keys of
// other programs and the lines it cannot make sense of.
//
// A section starts at a line "[name]"; a key line is "key=value", spaces
// around both trimmed; lines starting with ';' or '#', blank lines and any
// other line are kept as they are and mean nothing.
//
//   IniValue("[calendar]\nmode=ganzhi\n", "calendar", "mode")      -> "ganzhi"
//   IniValue("; mine\n[calendar]\n", "calendar", "mode")            -> nullopt
//   WithIniValue("; mine\n[calendar]\nmode = lunar\n", "calendar", "mode", "ganzhi")
//       -> "; mine\n[calendar]\nmode=ganzhi\n"
//   WithIniValue("[calendar]\nmode=ganzhi\n", "tray", "hidingExplained", "true")
//       -> "[calendar]\nmode=ganzhi\n\n[tray]\nhidingExplained=true\n"
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value of Key in Section (the first, where a file repeats it).
std::optional<std::string> IniValue(std::string_view Text, std::string_view Section, std::string_view Key);

// Text with Key in Section set to Value: the key's line replaced, or a line
// added at the end of the section, or the section added at the end.
std::string WithIniValue(std::string_view Text, std::string_view Section, std::string_view Key,
                         std::string_view Value);
