/*
 * Builds the report by asking the calendar functions about one date and appending each answer as a
 * line of text. DateAndWeekday goes first and doubles as the check of the date, so its EDateError
 * leaves before the other lines are worked out. An answer that two lines need, such as the hour's
 * Gan-Zhi or the San Fu day, is fetched once and kept. The closing loop depends on the year alone.
 */
#include "app/DateReport.h"

#include "calendar/CnCalendar.h"
#include "platform/DateTime.h"
#include "platform/FormatDateTime.h"
#include "platform/TextFormat.h"

namespace {

// The first line's date and weekday. 29 February of a Julian leap year that
// TDateTime's proleptic Gregorian count lacks (0900-02-29) is still a day of
// the calendar: its weekday is that of its day number.
std::string DateAndWeekday(int Y, int M, int D) {
    TDate date;
    if (TryEncodeDate(Y, M, D, date)) return FormatDateTime("dd-mmmm-yyyy (dddd)", date);
    // Lets through only a 29 February that the calendar itself counts: in 900 that month has 29
    // days, in 2023 it has 28 and the date throws.
    if (Y < 1 || M != 2 || D != 29 || MonthDayCount(Y, M) != 29) throw EDateError();
    // No TDate can be encoded from this year, month and day, so the 29 is written by hand, 28
    // February lends the month and year text, and the weekday comes from the day number.
    return "29-" + FormatDateTime("mmmm-yyyy", EncodeDate(Y, 2, 28)) + " (" +
           FormatDateTime("dddd", DateOfStandardDay(StandardDayNumber(Y, M, D))) + ")";
}

}  // namespace

std::vector<std::string> DateReportLines(int Y, int M, int D, int H) {
    std::vector<std::string> lines;
    // Room for the longest case: 12 lines of terms and 19 others, four of which (lunar date, San
    // Fu twice, nine nines) depend on the date.
    lines.reserve(31);
    lines.push_back("陽曆: " + DateAndWeekday(Y, M, D) + " Hour: " + IntToStr(H) + "\r");

    const std::string& hourGanZhi = GanZhiText(HourGanZhiOf(Y, M, D, H));
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
    // The four results are read only when this is true; they have no value of their own before the
    // call.
    const bool hasLunarDate = LunarDateOf(Y, M, D, lunarYear, lunarMonth, lunarDay, leap);
    if (hasLunarDate)
        lines.push_back(Format(leap ? "農曆: %d 年閏 %d 月 %s" : "農曆: %d 年 %d 月 %s",
                               {lunarYear, lunarMonth, LunarDayText(lunarDay)}) +
                        "  時：" + hourGanZhi);
    // Without a lunar date (after 2100) the animal is absent, as every absent answer is.
    const std::string animal = hasLunarDate ? ShengXiaoText(ShengXiaoOfYear(lunarYear)) : std::string();
    lines.push_back("年：" + GanZhiText(YearGanZhiOf(Y, M, D)) + " (" + animal + ")");
    lines.push_back("月：" + GanZhiText(MonthGanZhiOf(Y, M, D)));
    lines.push_back("日：" + GanZhiText(DayGanZhiOf(Y, M, D)));
    lines.push_back("時：" + hourGanZhi);
    lines.push_back("星座：" + XingZuoText(XingZuoOf(M, D)));
    lines.push_back("本日節氣：" + JieQiText(JieQiOfDay(Y, M, D)));
    const int xiu = Xiu28Of(Y, M, D);
    lines.push_back("二十八宿：" + Xiu28Text(xiu) + "/" + Xiu28FullText(xiu));
    lines.push_back("納音五行：" + WuXingText(DayNaYinOf(Y, M, D)));
    lines.push_back("十二建：" + JianText(DayJianOf(Y, M, D)));
    lines.push_back("每日胎神：" + TaiShenTextOf(Y, M, D));

    int fu, fuDay;
    // Kept for two lines, the named one here and the numbered one after the nine nines. fu counts
    // from 0, so fu 0 with fuDay 3 is written there as 1伏第3天.
    const bool inFu = SanFuOf(Y, M, D, fu, fuDay);
    if (inFu) lines.push_back(Format("三伏： %s 第 %d 日", {FuText(fu), fuDay}));
    int plumMonth = 0, plumDay = 0, dryMonth = 0, dryDay = 0;
    RuMeiOf(Y, plumMonth, plumDay);
    ChuMeiOf(Y, dryMonth, dryDay);
    lines.push_back(Format("入梅 %d 月 %d 日，出梅 %d 月 %d 日", {plumMonth, plumDay, dryMonth, dryDay}));
    lines.push_back("公曆日數：" + IntToStr(CalendarDayNumber(Y, M, D)));
    lines.push_back("等效標準日數：" + IntToStr(StandardDayNumber(Y, M, D)));
    lines.push_back("星期：" + IntToStr(WeekdayOf(Y, M, D)));
    int nine, nineDay;
    if (ShuJiuOf(Y, M, D, nine, nineDay)) lines.push_back(Format("%d九第%d天", {nine, nineDay}));
    if (inFu) lines.push_back(Format("%d伏第%d天", {fu + 1, fuDay}));

    // The year's terms in calendar order, two to a line: 小寒 大寒, 立春 雨水, ... 大雪 冬至.
    for (int k = 0; k < 24; k += 2) {
        TTermMoment a{}, b{};
        JieQiMoment(Y, k, a.Month, a.Day, a.Hour, a.Minute);
        JieQiMoment(Y, k + 1, b.Month, b.Day, b.Hour, b.Minute);
        a = PresentedTermMoment(a);
        b = PresentedTermMoment(b);
        // The moments are numbered from 小寒, the names from 立春, hence the shift: k = 0 takes names
        // 22 and 23 (小寒, 大寒), and k = 2 wraps round to 0 and 1 (立春, 雨水).
        lines.push_back(Format("%s：%2d月-%2d日:%2d時:%2d分    %s：%2d月-%2d日:%2d時:%2d分",
                               {JieQiText((k + 22) % 24), a.Month, a.Day, a.Hour, a.Minute,
                                JieQiText((k + 23) % 24), b.Month, b.Day, b.Hour, b.Minute}));
    }
    return lines;
}
