// TextFiles: a test's files, read and written whole, byte for byte.
//
//   WriteFile(home / "yuelin" / "days.ics", IcsText({"BEGIN:VCALENDAR", "END:VCALENDAR"}));  // folders made
//   ReadFile(home / "yuelin" / "days.ics")   -> "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"; "" for no file
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string ReadFile(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& Path, const std::string& Text) {
    if (Path.has_parent_path()) std::filesystem::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Text;
}

// Lines joined with CR LF, each ended by one, as iCalendar has them.
inline std::string IcsText(const std::vector<std::string>& Lines) {
    std::string text;
    for (const std::string& line : Lines) text += line + "\r\n";
    return text;
}
