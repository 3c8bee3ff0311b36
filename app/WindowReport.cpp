#include "app/WindowReport.h"

#include <QCoreApplication>
#include <QDate>

#include "app/DateReport.h"
#include "calendar/DayFacts.h"
#include "calendar/Names.h"
#include "platform/DateTime.h"
#include "platform/UiLanguage.h"

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The translation context of the report's texts.
struct WindowReport {
    Q_DECLARE_TR_FUNCTIONS(WindowReport)
};

// A month and day of the report's year in the locale's words: "6 October", "10月6日".
QString MonthAndDay(const QLocale& Locale, int Year, int Month, int Day) {
    const QDate date(Year, Month, Day);
    //: A day of the year in the report, a QLocale date format without the year.
    if (date.isValid()) return Locale.toString(date, WindowReport::tr("M月d日"));
    //: A day of the year in the report, by its numbers: %1 the month, %2 the day.
    return WindowReport::tr("%1月%2日").arg(Month).arg(Day);  // a Julian 29 February the proleptic calendar lacks
}

}  // namespace

QStringList WindowReportLines(int Y, int M, int D, int H) {
    if (UiLanguage() == TLanguage::Traditional) {
        QStringList lines;
        for (const std::string& line : DateReportLines(Y, M, D, H)) lines << Q(line);
        return lines;
    }
    EncodeDate(Y, M, D);  // throws for a date the window does not have
    const TNames& names = UiNames();
    const TDayFacts F = DayFactsOf({Y, M, D}, TFactsDetail::Report);
    if (F.NeverWas()) return {Q(names.NeverWas())};
    const QLocale locale = UiLocale();
    const TDaySigns& s = *F.Signs;
    const auto fact = [](const char* Label, const QString& Value) { return WindowReport::tr(Label) + Value; };
    const QString hourGanZhi = Q(names.GanZhi(HourGanZhiOf(Y, M, D, H == 24 ? 23 : H)));

    QStringList lines;
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "陽曆："), Q(names.DateAndWeekday(F.Date, F.Weekday)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "時刻："), locale.toString(H));
    if (F.Lunar) {
        lines << fact(QT_TRANSLATE_NOOP("WindowReport", "農曆："), Q(names.LunarDate(*F.Lunar)));
        lines << fact(QT_TRANSLATE_NOOP("WindowReport", "農曆年："), Q(names.LunarYear(F.Lunar->Year)));
    }
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "年："),
                  Q(F.Lunar ? names.GanZhiAndAnimal(F.YearGanZhi, F.Animal) : names.GanZhi(F.YearGanZhi)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "月："), Q(names.GanZhi(F.MonthGanZhi)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "日："), Q(names.GanZhi(F.DayGanZhi)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "時："), hourGanZhi);
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "星座："), Q(names.Sign(s.Sign)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "本日節氣："), F.Term ? Q(names.Term(F.Term->Term)) : QString());
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "二十八宿："),
                  Q(names.Mansion(s.Mansion) + " / " + names.MansionFull(s.Mansion)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "納音五行："), Q(names.Element(s.NaYin)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "十二建："), Q(names.Officer(s.Officer)));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "每日胎神："), Q(names.FetusGod(F.DayGanZhi)));
    if (s.Fu >= 0) {
        //: A day of the San Fu: %1 its period (初伏), %2 the day's number in it.
        const QString day = WindowReport::tr("%1 第 %2 日").arg(Q(names.Fu(s.Fu))).arg(s.FuDay);
        lines << fact(QT_TRANSLATE_NOOP("WindowReport", "三伏："), day);
    }
    if (s.Nine >= 0) {
        //: A day of the nine nines after the winter solstice: %1 the nine, %2 the day in it.
        const QString day = WindowReport::tr("%1九第%2天").arg(s.Nine).arg(s.NineDay);
        lines << fact(QT_TRANSLATE_NOOP("WindowReport", "數九："), day);
    }
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "入梅："), MonthAndDay(locale, Y, s.PlumInMonth, s.PlumInDay));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "出梅："), MonthAndDay(locale, Y, s.PlumOutMonth, s.PlumOutDay));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "公曆日數："), locale.toString(s.CalendarDayNumber));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "等效標準日數："), locale.toString(s.StandardDayNumber));
    lines << fact(QT_TRANSLATE_NOOP("WindowReport", "星期："), locale.toString(F.Weekday));
    // The year's terms in calendar order, one a line, each with its day and time (UTC+8).
    for (int k = 0; k < SolarTermCount; ++k) {
        const TTermTime t = TermTimeOf(Y, TermOfIndex(k));
        const QString day = MonthAndDay(locale, t.Date.Year, t.Date.Month, t.Date.Day);
        //: A solar term of the year: %1 its name, %2 its day, %3 its time.
        lines << WindowReport::tr("%1：%2 %3").arg(Q(names.Term(t.Term)), day, Q(TermTimeText({0, 0, t.Hour, t.Minute})));
    }
    return lines;
}
