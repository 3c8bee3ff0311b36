/*
 * Looks up or sets one key in INI text, leaving the other lines as they were. LinesOf cuts the
 * text into TLine records; IniValue scans them for a value, and WithIniValue uses their offsets to
 * splice in a line. The records are views into the caller's text, which must outlive them. Names
 * match by exact case, and the first matching line wins.
 */
#include "files/IniText.h"

#include <vector>

namespace {

std::string_view Trimmed(std::string_view Text) {
    const auto first = Text.find_first_not_of(" \t\r");
    // Blank text must return here, as the arithmetic below needs a character to be found.
    if (first == std::string_view::npos) return {};
    return Text.substr(first, Text.find_last_not_of(" \t\r") - first + 1);
}

// One line of the file, its end excluded, and what it means.
struct TLine {
    std::string_view Text;
    std::size_t End = 0;                    // where the line's '\n' is, or the text's size
    std::optional<std::string_view> Section;  // the name, for a section's line
    std::string_view Key, Value;            // for a key's line
};

std::vector<TLine> LinesOf(std::string_view Text) {
    std::vector<TLine> lines;
    for (std::size_t at = 0; at < Text.size();) {
        // A last line without '\n' ends at the text's size; a final '\n' adds no empty line after
        // it.
        const std::size_t end = std::min(Text.find('\n', at), Text.size());
        TLine line{Text.substr(at, end - at), end, {}, {}, {}};
        const std::string_view t = Trimmed(line.Text);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            line.Section = Trimmed(t.substr(1, t.size() - 2));
        } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
            // The first '=' divides the line, so "a=b=c" has the value "b=c". A line without one
            // keeps an empty key, which both callers skip.
            if (const auto equals = t.find('='); equals != std::string_view::npos) {
                line.Key = Trimmed(t.substr(0, equals));
                line.Value = Trimmed(t.substr(equals + 1));
            }
        }
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

}  // namespace

std::optional<std::string> IniValue(std::string_view Text, std::string_view Section, std::string_view Key) {
    // Unset until the first heading, and an unset optional equals no name, so keys above that
    // heading are never matched.
    std::optional<std::string_view> section;
    for (const TLine& line : LinesOf(Text)) {
        if (line.Section)
            section = line.Section;
        else if (section == Section && !line.Key.empty() && line.Key == Key)
            return std::string(line.Value);
    }
    return std::nullopt;
}

std::string WithIniValue(std::string_view Text, std::string_view Section, std::string_view Key,
                         std::string_view Value) {
    const std::string entry = std::string(Key) + "=" + std::string(Value);
    std::optional<std::string_view> section;
    std::optional<std::size_t> sectionEnd;  // after the section's last line that is not blank
    for (const TLine& line : LinesOf(Text)) {
        const std::size_t start = line.End - line.Text.size();
        if (line.Section) {
            section = line.Section;
            if (section == Section) sectionEnd = line.End;
            continue;
        }
        if (section != Section) continue;
        if (!line.Key.empty() && line.Key == Key) {
            // The line's own end (a CR before the LF) stays.
            const bool cr = !line.Text.empty() && line.Text.back() == '\r';
            // The whole line is replaced, including its indentation and any spaces around '='.
            return std::string(Text.substr(0, start)) + entry + (cr ? "\r" : "") + std::string(Text.substr(line.End));
        }
        if (!Trimmed(line.Text).empty()) sectionEnd = line.End;
    }
    if (sectionEnd) {
        const std::size_t at = *sectionEnd;
        if (at == Text.size()) return std::string(Text) + "\n" + entry + "\n";
        // In "[a]\nx=1\n\n[b]\n" the end of section a is 7, so a new key goes in at 8 and the
        // blank line still stands before [b].
        return std::string(Text.substr(0, at + 1)) + entry + "\n" + std::string(Text.substr(at + 1));
    }
    std::string text(Text);
    if (!text.empty() && text.back() != '\n') text += '\n';
    // A blank line sets the new section apart, except in an empty text.
    if (!text.empty()) text += '\n';
    return text + "[" + std::string(Section) + "]\n" + entry + "\n";
}
