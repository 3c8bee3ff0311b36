// Holiday: a day's place in the official schedule of days off, as plain values.
//
// The schedule is data, not calendar arithmetic: the holidays library reads
// it and fills a THolidayStatus for a day; the calendar itself leaves it
// empty. A name that maps to none of the canonical holidays (a one-off
// commemoration day, or whatever a user's file calls a day) stays as written.
//
//   {THolidayDay::Off, THoliday::GuoQing}          -> 國慶節, a day off
//   {THolidayDay::Work, THoliday::ChunJie}         -> a make-up working day for 春節
//   {THolidayDay::Off, THoliday::Other, "某纪念日"} -> named as written
#pragma once

#include <cstdint>
#include <string>

enum class THoliday : std::uint8_t {
    YuanDan,   // 元旦
    ChunJie,   // 春節
    QingMing,  // 清明節
    LaoDong,   // 勞動節
    DuanWu,    // 端午節
    ZhongQiu,  // 中秋節
    GuoQing,   // 國慶節
    Other,     // named by THolidayStatus::Written
};
inline constexpr int HolidayCount = 8;

enum class THolidayDay : std::uint8_t {
    Unknown,   // no schedule covers the day's year
    Ordinary,  // the ordinary week decides
    Off,       // a day off
    Work,      // a make-up working day (调休上班)
};

struct THolidayStatus {
    THolidayDay Day = THolidayDay::Unknown;
    THoliday Holiday = THoliday::Other;  // with Off and Work: the holiday the day belongs to
    std::string Written;                 // with THoliday::Other: the name as the file writes it

    friend bool operator==(const THolidayStatus&, const THolidayStatus&) = default;
};
