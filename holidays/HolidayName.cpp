#include "holidays/HolidayName.h"

#include <array>
#include <utility>

THoliday CanonicalHoliday(std::string_view Name) {
    // Checked in order: 国庆 first, so that a combined name with 中秋 goes to it.
    static const std::array<std::pair<std::string_view, THoliday>, 12> keys = {{
        {"国庆", THoliday::GuoQing},  {"國慶", THoliday::GuoQing},
        {"元旦", THoliday::YuanDan},
        {"春节", THoliday::ChunJie},  {"春節", THoliday::ChunJie},
        {"清明", THoliday::QingMing},
        {"劳动", THoliday::LaoDong},  {"勞動", THoliday::LaoDong},  {"五一", THoliday::LaoDong},
        {"端午", THoliday::DuanWu},
        {"中秋", THoliday::ZhongQiu},
        {"十一", THoliday::GuoQing},
    }};
    for (const auto& [key, holiday] : keys)
        if (Name.find(key) != std::string_view::npos)
            return holiday;
    return THoliday::Other;
}
