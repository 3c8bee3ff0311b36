// SimplifiedNames: the calendar's names in simplified characters, from one
// table of the finite set of names that differ: the festivals, the official
// holidays, the solar terms, 閏 before a leap month's name, 臘月, and the words
// of the iCalendar feed.
// It is no converter: any other text, a user's own name above all, comes back
// as it is.
//
//   SimplifiedName("中秋節") -> "中秋节"    SimplifiedName("惊蟄") -> "惊蟄" (not a name of ours)
//   SimplifiedName("驚蟄")   -> "惊蛰"      SimplifiedName("閏四月") -> "闰四月"
//   SimplifiedName("冬月")   -> "冬月"      SimplifiedName("閏臘月初八") -> "闰腊月初八"
//   SimplifiedName("初八")   -> "初八" (the same in both)
#pragma once

#include <string>
#include <string_view>

std::string SimplifiedName(std::string_view Name);
