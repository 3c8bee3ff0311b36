// SimplifiedNames: the calendar's names in simplified characters, from one
// table of the finite set of names that differ: the festivals, the official
// holidays, the solar terms, 閏 before a leap month's name, and the words of
// the iCalendar feed.
// It is no converter: any other text, a user's own name above all, comes back
// as it is.
//
//   SimplifiedName("中秋節") -> "中秋节"    SimplifiedName("驚蟄") -> "驚蟄" (not a name of ours)
//   SimplifiedName("惊蟄")   -> "惊蛰"      SimplifiedName("閏四月") -> "闰四月"
//   SimplifiedName("十一月") -> "十一月"    SimplifiedName("初八") -> "初八" (the same in both)
#pragma once

#include <string>
#include <string_view>

std::string SimplifiedName(std::string_view Name);
