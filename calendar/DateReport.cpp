#include "calendar/DateReport.h"

#include <cstdio>

namespace {

std::string Two(int Value) {  // "%02d"
    char text[16];
    std::snprintf(text, sizeof text, "%02d", Value);
    return text;
}

std::string Padded(int Value) {  // "%2d": a one-digit number after a blank
    char text[16];
    std::snprintf(text, sizeof text, "%2d", Value);
    return text;
}

// "dd-mmmm-yyyy (dddd)": a year of fewer than four digits after zeros.
std::string DateLine(const TCivilDate& D, int Weekday, const TDateLineNames& Names) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", D.Year);
    const std::string& weekday = Weekday >= 0 && Weekday < 7 ? Names.Weekdays[Weekday] : std::string();
    return Two(D.Day) + "-" + Names.Months[D.Month - 1] + "-" + year + " (" + weekday + ")";
}

std::string TermHalf(const TNames& Names, const TTermTime& T) {
    // The table gives each term's own month and day, even when it falls in the
    // December before an early Julian year.
    return Names.Term(T.Term) + "：" + Padded(T.Date.Month) + "月-" + Padded(T.Date.Day) + "日:" + Padded(T.Hour) +
           "時:" + Padded(T.Minute) + "分";
}

}  // namespace

std::vector<std::string> DateReportLines(const TDayFacts& Given, int H, const TDateLineNames& DateNames,
                                         const TNames& Names) {
    if (!IsCivilDate(Given.Date)) return {};
    const TDayFacts F = Given.Signs ? Given : DayFactsOf(Given.Date, TFactsDetail::Report);
    const TDaySigns& s = *F.Signs;
    const auto [Y, M, D] = F.Date;
    std::vector<std::string> lines;
    lines.reserve(31);
    lines.push_back("陽曆: " + DateLine(F.Date, F.Weekday, DateNames) + " Hour: " + std::to_string(H) + "\r");

    const std::string& hourGanZhi = Names.GanZhi(HourGanZhiOf(Y, M, D, H == 24 ? 23 : H));
    if (F.Lunar)
        lines.push_back("農曆: " + std::to_string(F.Lunar->Year) + (F.Lunar->IsLeap ? " 年閏 " : " 年 ") +
                        std::to_string(F.Lunar->Month) + " 月 " + Names.LunarDay(F.Lunar->Day) + "  時：" + hourGanZhi);
    // Without a lunar date (after 2100) there is no animal to put in brackets.
    lines.push_back("年：" + Names.GanZhi(F.YearGanZhi) + (F.Lunar ? " (" + Names.Animal(F.Animal) + ")" : ""));
    lines.push_back("月：" + Names.GanZhi(F.MonthGanZhi));
    lines.push_back("日：" + Names.GanZhi(F.DayGanZhi));
    lines.push_back("時：" + hourGanZhi);
    lines.push_back("星座：" + Names.Sign(s.Sign));
    lines.push_back("本日節氣：" + (F.Term ? Names.Term(F.Term->Term) : std::string()));
    lines.push_back("二十八宿：" + Names.Mansion(s.Mansion) + "/" + Names.MansionFull(s.Mansion));
    lines.push_back("納音五行：" + Names.Element(s.NaYin));
    lines.push_back("十二建：" + Names.Officer(s.Officer));
    lines.push_back("每日胎神：" + Names.FetusGod(F.DayGanZhi));
    if (s.Fu >= 0) lines.push_back("三伏： " + Names.Fu(s.Fu) + " 第 " + std::to_string(s.FuDay) + " 日");
    lines.push_back("入梅 " + std::to_string(s.PlumInMonth) + " 月 " + std::to_string(s.PlumInDay) + " 日，出梅 " +
                    std::to_string(s.PlumOutMonth) + " 月 " + std::to_string(s.PlumOutDay) + " 日");
    lines.push_back("公曆日數：" + std::to_string(s.CalendarDayNumber));
    lines.push_back("等效標準日數：" + std::to_string(s.StandardDayNumber));
    lines.push_back("星期：" + std::to_string(F.Weekday));
    if (s.Nine >= 0) lines.push_back(std::to_string(s.Nine) + "九第" + std::to_string(s.NineDay) + "天");
    if (s.Fu >= 0) lines.push_back(std::to_string(s.Fu + 1) + "伏第" + std::to_string(s.FuDay) + "天");

    // The year's terms in calendar order, two to a line: 小寒 大寒, 立春 雨水, ... 大雪 冬至.
    for (int k = 0; k < SolarTermCount; k += 2)
        lines.push_back(TermHalf(Names, TermTimeOf(Y, TermOfIndex(k))) + "    " +
                        TermHalf(Names, TermTimeOf(Y, TermOfIndex(k + 1))));
    return lines;
}
