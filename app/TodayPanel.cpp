// The today panel: Timer1Timer rewrites every label of GroupBox1 from the clock.
#include "app/Form1.h"
#include "calendar/CnCalendar.h"
#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "platform/Label.h"
#include "platform/TextFormat.h"

namespace {

void Show(TLabel* Label, const std::string& Text) { Label->SetCaption(QString::fromStdString(Text)); }

}  // namespace

void TForm1::Timer1Timer(QObject*) {
    const TDateTime now = Now();
    int y, m, d;
    DecodeDate(now, y, m, d);
    TodayYear = static_cast<quint16>(y);
    TodayMonth = static_cast<quint16>(m);
    TodayDay = static_cast<quint16>(d);

    const TDateTime time = TimeOfDay();
    int hour, minute, second, millisecond;
    DecodeTime(time, hour, minute, second, millisecond);
    TodayHour = static_cast<quint16>(hour);

    const int Y = TodayYear, M = TodayMonth, D = TodayDay, H = TodayHour;

    Show(bsSkinStdLabel24, FormatDateTime("dd-mmmm-yyyy (dddd)", now));
    Show(bsSkinStdLabel18, FormatDateTime("hh:nn:ss (h:nn:ss am/pm)", time));
    Show(bsSkinStdLabel17, GanZhiText(HourGanZhiOf(Y, M, D, H)));

    // A date outside the lunar range keeps the last lunar date, and its label.
    if (LunarDateOf(Y, M, D, TodayLunarYear, TodayLunarMonth, TodayLunarDay, TodayIsLeapMonth))
        Show(bsSkinStdLabel23, Format(TodayIsLeapMonth ? "%d 年閏 %d 月 %s" : "%d 年 %d 月 %s",
                                      {TodayLunarYear, TodayLunarMonth, LunarDayText(TodayLunarDay)}));

    Show(bsSkinStdLabel22,
         GanZhiText(YearGanZhiOf(Y, M, D)) + " (" + ShengXiaoText(ShengXiaoOfYear(TodayLunarYear)) + ")");
    Show(bsSkinStdLabel21, GanZhiText(MonthGanZhiOf(Y, M, D)));
    Show(bsSkinStdLabel20, GanZhiText(DayGanZhiOf(Y, M, D)));
    Show(bsSkinStdLabel34, XingZuoText(XingZuoOf(M, D)));
    const int xiu = Xiu28Of(Y, M, D);
    Show(bsSkinStdLabel35, Xiu28Text(xiu) + " / " + Xiu28FullText(xiu));
    Show(bsSkinStdLabel36, WuXingText(DayNaYinOf(Y, M, D)));
    Show(bsSkinStdLabel37, JieQiText(JieQiOfDay(Y, M, D)));
    Show(bsSkinStdLabel38, TaiShenTextOf(Y, M, D));
}
