// HolidayName: the canonical holiday a schedule file's name stands for.
//
// Published files do not name days uniformly ("“五一”", "国庆节、中秋节",
// "中秋节、国庆节", "春节", "春節"). A combined name goes to 國慶節, the longer
// holiday of the two; a name that fits none is THoliday::Other and is shown
// as written.
//
//   CanonicalHoliday("“五一”")         -> THoliday::LaoDong
//   CanonicalHoliday("中秋节、国庆节")  -> THoliday::GuoQing
//   CanonicalHoliday("抗战纪念日")      -> THoliday::Other
#pragma once

#include <string_view>

#include "calendar/Holiday.h"

THoliday CanonicalHoliday(std::string_view Name);
