// IcsDocument: an iCalendar file (RFC 5545) as the lines and components it
// was read from, so that what a change does not touch is written back byte
// for byte.
//
// Each content line keeps its text as the file has it: its folds, its line
// ending (CR LF, or LF in a file written by hand) and its case. A component
// is its BEGIN line, its items in the file's order (content lines, nested
// components, and blank lines, which iCalendar readers skip) and its END
// line. Only the structure is read here: which lines belong together and
// which components nest; the content lines themselves are read by the
// iCalendar library (IcsProperty.h). An empty file reads as a calendar
// without components.
//
//   ReadIcsDocument("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", doc) -> no problem;
//       doc.Calendar.Children = {VERSION}, WriteIcsDocument(doc) gives the text back
//   ReadIcsDocument("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VCALENDAR\r\n", doc)
//       -> {Structure, 2, "VEVENT"} (its BEGIN on line 2 has no END)
//   ContentLineName("summary;LANGUAGE=de:x") -> "SUMMARY"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "days/DaysProblem.h"

struct TIcsLine {
    std::string Raw;   // as in the file: folds and line endings included
    std::string Name;  // the property's name in upper case; "" for a blank line
    int Line = 0;      // its first physical line, from 1; 0 for a line not read from a file
};

// A content line, or a component with what it holds.
struct TIcsNode {
    TIcsLine Line;                   // a property; a component's BEGIN line
    std::string Component;           // a component's name in upper case ("VEVENT"); "" for a content line
    std::vector<TIcsNode> Children;  // a component's lines and components, in the file's order
    TIcsLine End;                    // a component's END line

    bool IsComponent() const { return !Component.empty(); }
    // The first content line of that name among the children, or none.
    const TIcsNode* Find(std::string_view Name) const;
    TIcsNode* Find(std::string_view Name);
};

struct TIcsDocument {
    std::string Before;  // a byte-order mark and blank lines before BEGIN:VCALENDAR
    TIcsNode Calendar;   // VCALENDAR
    std::string After;   // blank lines after END:VCALENDAR
    std::string LineEnd = "\r\n";  // the file's own, for the lines a change writes
};

// The structure of Text into Document; a problem for text that is no UTF-8
// (NotText) or whose components do not pair into one VCALENDAR (Structure),
// with Document holding what came before it (the components still open
// have no End line).
TDaysProblem ReadIcsDocument(std::string_view Text, TIcsDocument& Document);

// A calendar with VERSION and PRODID and nothing else.
TIcsDocument NewIcsDocument();

std::string WriteIcsDocument(const TIcsDocument& Document);

// The upper-case name of an unfolded or folded content line: up to its first
// ";" or ":".
std::string ContentLineName(std::string_view Line);

// The unfolded text of a raw content line, without its line ending.
std::string UnfoldedLine(std::string_view Raw);

// Text (CR LF endings, as the iCalendar library writes it) with the line
// endings of the document.
std::string WithLineEnds(std::string_view Text, const std::string& LineEnd);
