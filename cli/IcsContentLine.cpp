#include "cli/IcsContentLine.h"

std::string IcsText(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ';': out += "\\;"; break;
            case ',': out += "\\,"; break;
            case '\n': out += "\\n"; break;
            case '\r':
                if (i + 1 == Text.size() || Text[i + 1] != '\n') out += "\\n";  // CR LF is one break
                break;
            default:
                if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') out += c;
        }
    }
    return out;
}

void AppendContentLine(std::string& Out, std::string_view Line) {
    std::size_t room = IcsLineOctets;
    while (Line.size() > room) {
        // Back up to the first byte of a character (UTF-8 continuation bytes are 10xxxxxx).
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(Line[cut]) & 0xC0) == 0x80) --cut;
        if (cut == 0) cut = room;  // no character starts here: not UTF-8, cut anyway
        Out.append(Line.substr(0, cut));
        Out += "\r\n ";
        Line.remove_prefix(cut);
        room = IcsLineOctets - 1;  // the blank that continues the line counts
    }
    Out.append(Line);
    Out += "\r\n";
}
