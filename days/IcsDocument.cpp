/*
 * Splits iCalendar text into content lines, nests them into a tree of components and joins the
 * tree back into text. The unfolded form of a line decides what the line is, while the raw form is
 * what the tree stores, so writing is plain concatenation in tree order. ReadIcsDocument fills a
 * fresh document through Read, which keeps a stack of open components and stops at the first
 * problem.
 */
#include "days/IcsDocument.h"

#include <utility>

#include "days/UserDay.h"

namespace {

// Changes ASCII letters only, so the locale plays no part and the bytes of a UTF-8 character stay
// whole.
std::string Upper(std::string_view Text) {
    std::string upper(Text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string_view WithoutLineEnd(std::string_view Raw) {
    if (Raw.ends_with('\n')) Raw.remove_suffix(1);
    if (Raw.ends_with('\r')) Raw.remove_suffix(1);
    return Raw;
}

bool IsBlank(std::string_view Unfolded) {
    return Unfolded.find_first_not_of(" \t") == std::string_view::npos;
}

// BEGIN:VEVENT -> "VEVENT"
std::string ComponentOf(std::string_view Unfolded) {
    // A line without ":" gives an empty name, which Read turns into a Structure problem;
    // "BEGIN:vevent " gives "VEVENT".
    std::string_view value = Unfolded.substr(Unfolded.find(':') == std::string_view::npos ? Unfolded.size()
                                                                                          : Unfolded.find(':') + 1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    return Upper(value);
}

}  // namespace

// A nested component is passed over, although its Line is a content line too. Name must be in
// upper case, since it is compared as it stands.
const TIcsNode* TIcsNode::Find(std::string_view Name) const {
    for (const TIcsNode& child : Children)
        if (!child.IsComponent() && child.Line.Name == Name) return &child;
    return nullptr;
}

TIcsNode* TIcsNode::Find(std::string_view Name) {
    return const_cast<TIcsNode*>(std::as_const(*this).Find(Name));
}

std::string ContentLineName(std::string_view Line) {
    return Upper(Line.substr(0, Line.find_first_of(";:")));
}

std::string UnfoldedLine(std::string_view Raw) {
    std::string out;
    out.reserve(Raw.size());
    Raw = WithoutLineEnd(Raw);
    for (std::size_t i = 0; i < Raw.size(); ++i) {
        // A line break followed by a blank or a tab continues the line.
        if (Raw[i] == '\r' && i + 2 < Raw.size() && Raw[i + 1] == '\n' && (Raw[i + 2] == ' ' || Raw[i + 2] == '\t')) {
            // With the loop's own step this passes CR, LF and one blank: "SUM\r\n MARY" gives
            // "SUMMARY". A second blank would stay as text.
            i += 2;
            continue;
        }
        if (Raw[i] == '\n' && i + 1 < Raw.size() && (Raw[i + 1] == ' ' || Raw[i + 1] == '\t')) {
            i += 1;
            continue;
        }
        out += Raw[i];
    }
    return out;
}

std::string WithLineEnds(std::string_view Text, const std::string& LineEnd) {
    if (LineEnd == "\r\n") return std::string(Text);
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') continue;
        out += Text[i];
    }
    return out;
}

TIcsDocument NewIcsDocument() {
    TIcsDocument d;
    d.Calendar.Component = "VCALENDAR";
    d.Calendar.Line = {"BEGIN:VCALENDAR\r\n", "BEGIN", 0};
    d.Calendar.Children.push_back({{"VERSION:2.0\r\n", "VERSION", 0}, {}, {}, {}});
    d.Calendar.Children.push_back({{"PRODID:-//Yuelin//days//ZH\r\n", "PRODID", 0}, {}, {}, {}});
    d.Calendar.End = {"END:VCALENDAR\r\n", "END", 0};
    return d;
}

namespace {

// The structure into D, up to the first problem.
TDaysProblem Read(std::string_view Text, TIcsDocument& d) {
    enum { Before, Inside, After } phase = Before;
    // These pointers into Children vectors stay valid because only the innermost open component's
    // vector grows, and no element of that vector is open at that moment.
    std::vector<TIcsNode*> open;  // the components being read, the calendar first
    std::size_t at = 0;
    int number = 0;  // of the physical line at `at`, less one
    if (Text.starts_with("\xEF\xBB\xBF")) {
        d.Before = Text.substr(0, 3);
        at = 3;
    }
    {
        const std::size_t end = Text.find('\n', at);
        // The first physical line decides for the whole document; text without any line break
        // counts as LF.
        d.LineEnd = end != std::string_view::npos && end > at && Text[end - 1] == '\r' ? "\r\n" : "\n";
    }
    while (at < Text.size()) {
        // One content line: a physical line and those that continue it.
        const std::size_t start = at;
        const int line = number + 1;
        // Takes at least one physical line, so the outer loop moves on even when the text starts
        // with a blank.
        do {
            const std::size_t end = Text.find('\n', at);
            at = end == std::string_view::npos ? Text.size() : end + 1;
            ++number;
        } while (at < Text.size() && (Text[at] == ' ' || Text[at] == '\t'));
        const std::string_view raw = Text.substr(start, at - start);
        const std::string unfolded = UnfoldedLine(raw);
        if (IsBlank(unfolded)) {
            if (phase == Before)
                d.Before += raw;
            else if (phase == After)
                d.After += raw;
            else
                open.back()->Children.push_back({{std::string(raw), "", line}, {}, {}, {}});
            continue;
        }
        // Tested on the unfolded text because a fold, counted in octets, may split a UTF-8
        // character; the raw halves would fail.
        if (!IsDayText(unfolded)) return {TDaysProblemKind::NotText, line, ""};
        TIcsLine content{std::string(raw), ContentLineName(unfolded), line};
        if (content.Name == "BEGIN") {
            const std::string component = ComponentOf(unfolded);
            if (component.empty()) return {TDaysProblemKind::Structure, line, "BEGIN"};
            if (phase == After || (phase == Before && component != "VCALENDAR"))
                return {TDaysProblemKind::Structure, line, component};
            if (phase == Before) {
                d.Calendar.Line = std::move(content);
                d.Calendar.Component = component;
                open.push_back(&d.Calendar);
                phase = Inside;
            } else {
                open.back()->Children.push_back({std::move(content), component, {}, {}});
                // The address is taken after push_back, which may have moved the vector's
                // elements.
                open.push_back(&open.back()->Children.back());
            }
        } else if (content.Name == "END") {
            const std::string component = ComponentOf(unfolded);
            // The phase is tested first, as the stack is empty outside the calendar. An END that
            // does not match the innermost component is reported at its own line, with its own
            // name.
            if (phase != Inside || component != open.back()->Component)
                return {TDaysProblemKind::Structure, line, component.empty() ? "END" : component};
            open.back()->End = std::move(content);
            open.pop_back();
            if (open.empty()) phase = After;
        } else {
            if (phase != Inside) return {TDaysProblemKind::Structure, line, content.Name};
            open.back()->Children.push_back({std::move(content), {}, {}, {}});
        }
    }
    // The text ended too early: the innermost open component is reported, at its BEGIN line.
    if (phase == Inside) return {TDaysProblemKind::Structure, open.back()->Line.Line, open.back()->Component};
    // Replaces all of d, so LineEnd is CR LF again and Before is empty.
    if (phase == Before) d = NewIcsDocument();  // nothing but blank lines: a calendar still to be written
    return {};
}

}  // namespace

TDaysProblem ReadIcsDocument(std::string_view Text, TIcsDocument& Document) {
    TIcsDocument d;
    const TDaysProblem problem = Read(Text, d);
    // Moved even after a problem, so the caller gets the part read and nothing of the former
    // content.
    Document = std::move(d);
    return problem;
}

namespace {

// Each Raw brings its own line ending; none is added here. A component left open has an empty
// End.Raw and so writes no END line.
void Write(const TIcsNode& Node, std::string& Out) {
    Out += Node.Line.Raw;
    if (!Node.IsComponent()) return;
    for (const TIcsNode& child : Node.Children) Write(child, Out);
    Out += Node.End.Raw;
}

}  // namespace

std::string WriteIcsDocument(const TIcsDocument& Document) {
    std::string out = Document.Before;
    Write(Document.Calendar, out);
    out += Document.After;
    return out;
}
