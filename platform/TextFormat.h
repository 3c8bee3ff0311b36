// TextFormat: numbers to text and back, and texts with placeholders.
//
//   Format("%d 年 %d 月 %s", {2024, 1, "初一"})  -> "2024 年 1 月 初一"
//   Format("%2d時", {3})                         -> " 3時"
//   IntToStr(-7) -> "-7";  StrToIntDef("12a", 2) -> 2;  StrToInt("x") throws EConvertError
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// One argument of Format: an integer or a text.
class TFormatArg {
public:
    TFormatArg(int v) : value_(std::int64_t{v}) {}
    TFormatArg(long v) : value_(std::int64_t{v}) {}
    TFormatArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    TFormatArg(unsigned v) : value_(std::int64_t{v}) {}
    TFormatArg(std::string_view v) : value_(v) {}
    TFormatArg(const std::string& v) : value_(std::string_view(v)) {}
    TFormatArg(const char* v) : value_(std::string_view(v)) {}

    const std::int64_t* Integer() const { return std::get_if<std::int64_t>(&value_); }
    const std::string_view* Text() const { return std::get_if<std::string_view>(&value_); }

private:
    std::variant<std::int64_t, std::string_view> value_;
};

// Replaces, left to right, "%d" by a decimal integer, "%Nd" by one right-aligned
// in N places (padded with blanks), "%s" by a text and "%%" by "%". A placeholder
// without an argument of its kind throws EConvertError.
std::string Format(std::string_view Pattern, std::initializer_list<TFormatArg> Args);

std::string IntToStr(std::int64_t Value);

// A decimal integer: an optional sign and digits, nothing else, within the
// range of int.
bool TryStrToInt(std::string_view Text, int& Value);
int StrToInt(std::string_view Text);  // throws EConvertError
int StrToIntDef(std::string_view Text, int Default);
