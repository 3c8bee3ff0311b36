/*
 * Reads one content line by wrapping it in a minimal calendar, letting libical parse that, and
 * detaching the resulting property. The object then owns the property until it is destroyed or
 * moved from. After reading a line, a property and an error never stand together; both are missing
 * for a well-formed name that the library does not know.
 */
#include "days/IcsProperty.h"

#include <cstdlib>
#include <utility>

namespace {

// A property name as RFC 5545 writes one: letters, digits and "-".
bool IsWellFormedName(std::string_view Raw) {
    // An empty name, or a line with neither ";" nor ":", is not well formed.
    const std::size_t end = Raw.find_first_of(";:");
    if (end == 0 || end == std::string_view::npos) return false;
    for (char c : Raw.substr(0, end))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// The library's errors never end the program, whatever its build defaults.
struct TQuietErrors {
    TQuietErrors() { icalerror_set_errors_are_fatal(0); }
};

}  // namespace

TIcsProperty::TIcsProperty(std::string_view Raw) {
    // Runs once, before the first parse; the setting holds for the whole process.
    static const TQuietErrors quiet;
    std::string text = "BEGIN:VCALENDAR\r\n";
    text += Raw;
    // Without a line end the END line would run on into the value.
    if (!text.ends_with('\n')) text += "\r\n";
    text += "END:VCALENDAR\r\n";
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    icalerror_clear_errno();
    if (calendar == nullptr) {
        error_ = "not an iCalendar line";
        return;
    }
    // The parser leaves an X-LIC-ERROR property in the calendar for what it could not read, so
    // errors are found among the properties.
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_ANY_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(calendar, ICAL_ANY_PROPERTY)) {
        if (icalproperty_isa(p) != ICAL_XLICERROR_PROPERTY) {
            if (property_ == nullptr) property_ = p;
            continue;
        }
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_XLICERRORTYPE_PARAMETER);
        // An unknown but well-formed name: a property of a newer RFC, kept unread.
        if (type != nullptr && icalparameter_get_xlicerrortype(type) == ICAL_XLICERRORTYPE_PROPERTYPARSEERROR &&
            IsWellFormedName(Raw))
            continue;
        if (error_.empty()) {
            const char* words = icalproperty_get_xlicerror(p);
            error_ = words != nullptr ? words : "cannot be read";
        }
    }
    // Detached first, because freeing the calendar frees the properties it still holds.
    if (property_ != nullptr) icalcomponent_remove_property(calendar, property_);
    icalcomponent_free(calendar);
    if (!error_.empty() && property_ != nullptr) {
        icalproperty_free(property_);
        property_ = nullptr;
    }
}

TIcsProperty::TIcsProperty(TIcsProperty&& Other) noexcept
    : property_(std::exchange(Other.property_, nullptr)), error_(std::move(Other.error_)) {}

TIcsProperty& TIcsProperty::operator=(TIcsProperty&& Other) noexcept {
    if (this != &Other) {
        if (property_ != nullptr) icalproperty_free(property_);
        property_ = std::exchange(Other.property_, nullptr);
        error_ = std::move(Other.error_);
    }
    return *this;
}

TIcsProperty::~TIcsProperty() {
    if (property_ != nullptr) icalproperty_free(property_);
}

std::string TIcsProperty::Text() const {
    if (property_ == nullptr) return "";
    // The _r variant hands over a buffer that the caller must free.
    char* text = icalproperty_as_ical_string_r(property_);
    std::string out = text != nullptr ? text : "";
    std::free(text);
    return out;
}

// The temporary owns Property and frees it once the text has been copied out.
std::string PropertyText(icalproperty* Property) { return TIcsProperty(Property).Text(); }
