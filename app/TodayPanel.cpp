#include "app/TodayPanel.h"

#include "app/Layout.h"
#include "calendar/CnCalendar.h"
#include "calendar/DayFacts.h"
#include "calendar/Names.h"
#include "holidays/HolidayCalendar.h"
#include "platform/Clock.h"
#include "platform/Font.h"
#include "platform/FormatDateTime.h"
#include "platform/Label.h"
#include "platform/LinkLabel.h"
#include "platform/TextFormat.h"
#include "platform/UiLanguage.h"

namespace {

const char* const ProjectAddress = "https://github.com/qorvane/yuelin";

void Show(TLabel* Label, const std::string& Text) { Label->SetCaption(QString::fromStdString(Text)); }

}  // namespace

TTodayPanel::TTodayPanel(QWidget* Parent) : QGroupBox(QStringLiteral("今天"), Parent) {
    setObjectName(QStringLiteral("GroupBox1"));
    setFont(CharacterHeightFont(Tahoma, 16));
    CreateLabels();
    NameValues();
}

void TTodayPanel::CreateLabels() {
    constexpr int H = 19;  // every label of the panel
    MakeLabel(this, "bsSkinStdLabel33", QStringLiteral("陽曆："), 8, 18, 48, H);
    solarDateValue = MakeLabel(this, "bsSkinStdLabel24", {}, 62, 18, 115, H);
    MakeLabel(this, "bsSkinStdLabel19", QStringLiteral("陰曆："), 8, 43, 48, H);
    lunarDateValue = MakeLabel(this, "bsSkinStdLabel23", {}, 62, 43, 129, H);
    MakeLabel(this, "bsSkinStdLabel27", QStringLiteral("年："), 24, 68, 32, H);
    yearGanZhiValue = MakeLabel(this, "bsSkinStdLabel22", {}, 62, 68, 32, H);
    MakeLabel(this, "bsSkinStdLabel26", QStringLiteral("月："), 126, 68, 32, H);
    monthGanZhiValue = MakeLabel(this, "bsSkinStdLabel21", {}, 164, 68, 32, H);
    MakeLabel(this, "bsSkinStdLabel25", QStringLiteral("日："), 211, 70, 32, H);
    dayGanZhiValue = MakeLabel(this, "bsSkinStdLabel20", {}, 249, 70, 32, H);
    MakeLabel(this, "bsSkinStdLabel11", QStringLiteral("時："), 24, 93, 32, H);
    hourGanZhiValue = MakeLabel(this, "bsSkinStdLabel17", {}, 62, 93, 32, H);
    clockValue = MakeLabel(this, "bsSkinStdLabel18", {}, 142, 95, 159, H);
    MakeLabel(this, "bsSkinStdLabel32", QStringLiteral("星座："), 8, 114, 48, H);
    zodiacSignValue = MakeLabel(this, "bsSkinStdLabel34", {}, 62, 114, 32, H);
    MakeLabel(this, "bsSkinStdLabel31", QStringLiteral("二十八宿："), 8, 139, 80, H);
    mansionValue = MakeLabel(this, "bsSkinStdLabel35", {}, 89, 139, 32, H);
    MakeLabel(this, "bsSkinStdLabel30", QStringLiteral("納音五行："), 8, 165, 80, H);
    naYinValue = MakeLabel(this, "bsSkinStdLabel36", {}, 89, 168, 32, H);
    MakeLabel(this, "bsSkinStdLabel29", QStringLiteral("本日節氣："), 8, 190, 80, H);
    solarTermValue = MakeLabel(this, "bsSkinStdLabel37", {}, 89, 193, 32, H);
    MakeLabel(this, "bsSkinStdLabel28", QStringLiteral("每日胎神："), 8, 215, 80, H);
    fetusGodValue = MakeLabel(this, "bsSkinStdLabel38", {}, 89, 215, 32, H);
    // Right of the sign of the zodiac, under the clock.
    workdayCaption = MakeLabel(this, "WorkdayCaption", QStringLiteral("作息："), 142, 114, 48, H);
    workdayValue = MakeLabel(this, "WorkdayValue", {}, 190, 114, 32, H);
    workdayCaption->hide();
    workdayValue->hide();

    auto* link = Named(new TLinkLabel(this), "bsSkinLinkLabel1");
    QFont linkFont = CellHeightFont(Arial, 14);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    link->SetAutoSize(false);
    link->setGeometry(236, 235, 102, 25);
    link->setAlignment(Qt::AlignCenter);
    link->SetCaption(QStringLiteral("Qorvane Blog"));
    link->SetUrl(QUrl(QString::fromLatin1(ProjectAddress)));
    link->SetGlowSize(7);
}

// What screen readers call each value: the caption it shows beside.
void TTodayPanel::NameValues() {
    const struct {
        TLabel* value;
        const char *chinese, *english;
    } values[] = {
        {solarDateValue, "陽曆：", "Gregorian date: "},
        {lunarDateValue, "陰曆：", "Lunar date: "},
        {yearGanZhiValue, "年：", "Year: "},
        {monthGanZhiValue, "月：", "Month: "},
        {dayGanZhiValue, "日：", "Day: "},
        {hourGanZhiValue, "時：", "Hour: "},
        {clockValue, "時間：", "Time: "},
        {zodiacSignValue, "星座：", "Sign of the zodiac: "},
        {mansionValue, "二十八宿：", "Lunar mansion: "},
        {naYinValue, "納音五行：", "NaYin element: "},
        {solarTermValue, "本日節氣：", "Solar term of the day: "},
        {fetusGodValue, "每日胎神：", "Fetus god of the day: "},
        {workdayValue, "作息：", "Working day: "},
    };
    for (const auto& v : values) v.value->SetAccessiblePrefix(QString::fromUtf8(UiText(v.chinese, v.english)));
}

void TTodayPanel::Refresh() {
    const TDateTime now = Now();
    int y, m, d;
    DecodeDate(now, y, m, d);
    today.Year = static_cast<quint16>(y);
    today.Month = static_cast<quint16>(m);
    today.Day = static_cast<quint16>(d);

    const TDateTime time = TimeOfDay();
    int hour, minute, second, millisecond;
    DecodeTime(time, hour, minute, second, millisecond);
    today.Hour = static_cast<quint16>(hour);

    Show(solarDateValue, FormatDateTime("dd-mmmm-yyyy (dddd)", now));
    Show(clockValue, FormatDateTime("hh:nn:ss (h:nn:ss am/pm)", time));
    const TNames& names = NamesOf();
    Show(hourGanZhiValue, names.GanZhi(HourGanZhiOf(y, m, d, hour)));

    // The day's facts and texts change at midnight, not with every tick.
    const TCivilDate date{y, m, d};
    if (shownDay && *shownDay == date) return;
    shownDay = date;
    const TDayFacts f = DayFactsOf(date, TFactsDetail::Report);
    const TDaySigns signs = f.Signs.value_or(TDaySigns{});

    // A date outside the lunar range keeps the last lunar date, and its label.
    TLunarToday& L = lunarToday;
    if (f.Lunar) {
        L = {f.Lunar->Year, f.Lunar->Month, f.Lunar->Day, f.Lunar->IsLeap};
        Show(lunarDateValue,
             Format(L.IsLeapMonth ? "%d 年閏 %d 月 %s" : "%d 年 %d 月 %s", {L.Year, L.Month, names.LunarDay(L.Day)}));
    }
    Show(yearGanZhiValue, names.GanZhi(f.YearGanZhi) + " (" + names.Animal(ShengXiaoOfYear(L.Year)) + ")");
    Show(monthGanZhiValue, names.GanZhi(f.MonthGanZhi));
    Show(dayGanZhiValue, names.GanZhi(f.DayGanZhi));
    Show(zodiacSignValue, names.Sign(signs.Sign));
    Show(mansionValue, names.Mansion(signs.Mansion) + " / " + names.MansionFull(signs.Mansion));
    Show(naYinValue, names.Element(signs.NaYin));
    Show(solarTermValue, f.Term ? names.Term(f.Term->Term) : std::string());
    Show(fetusGodValue, names.FetusGod(f.DayGanZhi));
    ShowWorkday(date);
}

void TTodayPanel::SetHolidays(std::shared_ptr<const THolidayCalendar> Holidays) {
    holidays = std::move(Holidays);
    if (shownDay) ShowWorkday(*shownDay);
}

void TTodayPanel::ShowWorkday(const TCivilDate& Date) {
    // No schedule at all (a region without data, or marks turned off): no row.
    const bool any = holidays && !holidays->Empty();
    workdayCaption->setVisible(any);
    workdayValue->setVisible(any);
    if (!any) {
        Show(workdayValue, {});
        return;
    }
    const TNames& names = NamesOf();
    const THolidayStatus status = holidays->StatusOf(Date);
    std::string text;
    switch (status.Day) {
    case THolidayDay::Unknown:
        text = names.NoSchedule();
        break;
    case THolidayDay::Ordinary:
        text = IsWeekdayByRule(Date) ? names.WorkingDay() : names.DayOff();
        break;
    case THolidayDay::Off: {
        const std::string& holiday = names.HolidayOf(status);
        text = holiday.empty() ? names.DayOff() : names.DayOff() + " (" + holiday + ")";
        break;
    }
    case THolidayDay::Work:
        text = names.WorkingDay() + " (" + names.MakeUpWorkday() + ")";
        break;
    }
    // A name as long as a commemoration day's is cut to the panel; screen
    // readers and the tooltip get it whole.
    const QString full = QString::fromStdString(text);
    const int room = width() - workdayValue->x() - 4;
    const QString shown = workdayValue->fontMetrics().elidedText(full, Qt::ElideRight, room);
    workdayValue->SetCaption(shown);
    workdayValue->setToolTip(shown == full ? QString() : full);
}
