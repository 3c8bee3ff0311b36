#include "cli/SimplifiedNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Every name of the calendar that simplified characters write differently.
// Month and day names (正月..冬月, 初一..三十) but 臘月, the other festivals and
// terms are the same in both.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kSimplified = {{
    // Festivals.
    {"春節", "春节"}, {"元宵節", "元宵节"}, {"龍抬頭", "龙抬头"}, {"上巳節", "上巳节"},
    {"端午節", "端午节"}, {"中元節", "中元节"}, {"中秋節", "中秋节"}, {"重陽節", "重阳节"},
    {"寒衣節", "寒衣节"}, {"下元節", "下元节"}, {"臘八節", "腊八节"}, {"寒食節", "寒食节"},
    {"清明節", "清明节"}, {"冬至節", "冬至节"},
    // The official holidays the festivals do not name already, and the make-up working day.
    {"勞動節", "劳动节"}, {"國慶節", "国庆节"}, {"補班", "补班"},
    // Solar terms.
    {"驚蟄", "惊蛰"}, {"穀雨", "谷雨"}, {"小滿", "小满"}, {"芒種", "芒种"}, {"處暑", "处暑"},
    // The leap month's sign, before a month's name.
    {"閏", "闰"},
    // The feed's own words: its kinds of event, and its descriptions.
    {"節日", "节日"}, {"節氣", "节气"}, {"農曆日期", "农历日期"}, {"紀念日", "纪念日"},
    {"農曆", "农历"}, {"北京時間", "北京时间"},
}};

}  // namespace

std::string SimplifiedName(std::string_view Name) {
    const auto* found = std::find_if(kSimplified.begin(), kSimplified.end(),
                                     [Name](const auto& Entry) { return Entry.first == Name; });
    if (found != kSimplified.end()) return std::string(found->second);
    // A leap month: 閏 and a month's name, which is the same in both scripts
    // but for 臘月, also at the head of a lunar date (臘月初八).
    constexpr std::string_view leap = "閏", twelfth = "臘月";
    if (Name.starts_with(leap) && Name.size() > leap.size())
        return SimplifiedName(leap) + SimplifiedName(Name.substr(leap.size()));
    if (Name.starts_with(twelfth)) return "腊月" + std::string(Name.substr(twelfth.size()));
    return std::string(Name);
}
