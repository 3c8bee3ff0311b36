// IcsProperty: one content line read, or written, by the iCalendar library
// (Debian's libical): its name, parameters and value, unfolded and unescaped.
// Only the days library's sources include it; its users see plain values.
//
// A line the library cannot read is an error in the library's own words. A
// property of a name the library does not know (a newer RFC's, COLOR's kin)
// is no error when the name is well formed: such a line is kept as it is and
// never read.
//
//   TIcsProperty p("SUMMARY;LANGUAGE=zh-Hant:阿公生日\\, 家宴\r\n");
//   p.Error() -> ""    icalproperty_get_summary(p.Get()) -> "阿公生日, 家宴"
//   TIcsProperty("DTSTART;VALUE=DATE:2025x\r\n").Error() -> "Can't parse as DATE value in DTSTART ..."
//   TIcsProperty("FUTURE-PROP:x\r\n").Get() -> nullptr, Error() -> ""
//   PropertyText(icalproperty_new_summary("a,b")) -> "SUMMARY:a\\,b\r\n" (folded at 75 octets)
#pragma once

#include <libical/ical.h>

#include <string>
#include <string_view>

class TIcsProperty {
public:
    TIcsProperty() = default;
    // Raw is one content line as a file has it, folded or not.
    explicit TIcsProperty(std::string_view Raw);
    // Takes ownership of a property the library made.
    explicit TIcsProperty(icalproperty* Property) : property_(Property) {}
    TIcsProperty(const TIcsProperty&) = delete;
    TIcsProperty& operator=(const TIcsProperty&) = delete;
    TIcsProperty(TIcsProperty&& Other) noexcept;
    TIcsProperty& operator=(TIcsProperty&& Other) noexcept;
    ~TIcsProperty();

    icalproperty* Get() const { return property_; }
    const std::string& Error() const { return error_; }

    // The line as the library writes it: folded, CR LF ended.
    std::string Text() const;

private:
    icalproperty* property_ = nullptr;
    std::string error_;
};

// Property's line as the library writes it; takes ownership and frees it.
std::string PropertyText(icalproperty* Property);
