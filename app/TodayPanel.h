// TodayPanel: the today panel of the main window (the group box GroupBox1).
//
// Rows of a caption and a value: the Gregorian date, the lunar date, the
// Gan-Zhi of year (with the lunar year's animal), month, day and hour, the
// clock, the sign of the zodiac, the lunar mansion, the NaYin, the day's solar
// term and the fetus god; whether today is a working day by the official
// schedule of days off ("工作日", "休息日 (國慶節)", "工作日 (補班)"), or that
// the schedule does not reach this year yet, a row left out when there is no
// schedule at all; and the link to the project's page. On the border's top
// right, the button 我的日子 (the owner opens the dialog of the user's days
// with it); along the bottom, left of the link, a line naming today's own
// days and the next ones within 30 days ("今天：媽媽生日；3 天後：阿公生日"),
// or, while the file of days cannot be read, which line of it is wrong
// ("days.ics 第 7 行有誤", the whole problem in its tooltip); no line when
// there is nothing to say. The rows above keep clear of it. Refresh rewrites
// every value from the clock and keeps today's date and hour for the Today
// button and the month calendar's frame; the values of the day are rendered
// from its facts, which it computes once a day and keeps, with the
// schedule's word on the day, for the window's other views of today (the
// tray's icon and tooltip, the reminders). Refresh says when the day changed. A date outside the lunar range keeps
// the last lunar date and its line.
//
// Everything is in the window's language (platform/UiLanguage.h): captions
// through Qt's translation, calendar words from its name table, and in
// Simplified Chinese and English the date and the clock through its locale
// ("2024年9月18日 星期三", "Wednesday, 18 September 2024"); Traditional
// Chinese keeps the layout's "18-September-2024 (Wednesday)" with the
// desktop's names of months and weekdays. English writes the calendar's
// words without their pinyin here ("丙午, Horse"), and the value's tooltip
// and screen-reader name with it. The values sit where the layout puts them,
// and move right when the text before them would reach them (丙午 (馬)
// before 月：); a field that no longer fits its row goes to a line of its own,
// and when there are more lines than the layout's rows they close up. A value
// too long for the room its line leaves is cut, whole in its tooltip.
//
// Screen readers hear each value once, under its caption ("年：甲辰 (龍)"):
// the captions themselves are left out of the accessibility tree.
//
//   auto* panel = new TTodayPanel(form);
//   panel->Refresh();          // 陽曆：18-September-2024 (Wednesday), ...; true: a new day
//   panel->Facts().Festivals   // today's
//   panel->Today().Hour        // -> 10
//   panel->SetHolidays(schedule);   // 作息：休息日 (國慶節) on 1 October 2026
//   panel->SetOwnDays(days.Calendar(), {});   // 3 天後：媽媽生日
#pragma once

#include <QGroupBox>
#include <memory>
#include <optional>
#include <vector>

#include "calendar/CivilDate.h"
#include "calendar/DayFacts.h"

class TButton;
class TLabel;
class TLinkLabel;
class THolidayCalendar;
class TUserDayCalendar;

class TTodayPanel : public QGroupBox {
    Q_OBJECT
public:
    // Today's date and hour as of the last refresh.
    struct TToday {
        quint16 Year = 0;
        quint16 Month = 0;
        quint16 Day = 0;
        quint16 Hour = 0;
    };
    // Today's lunar date as of the last refresh that had one.
    struct TLunarToday {
        int Year = 0;
        int Month = 0;
        int Day = 0;
        bool IsLeapMonth = false;
    };

    explicit TTodayPanel(QWidget* Parent = nullptr);

    // Reads the clock and rewrites every value; true when the day is another
    // than at the last refresh (the first refresh included).
    bool Refresh();
    // The schedule the working-day row follows; null or empty: no row.
    void SetHolidays(std::shared_ptr<const THolidayCalendar> Holidays);
    // The user's days the bottom line names, or, when Problem is not empty,
    // what it says instead (Brief on the panel, Problem in its tooltip).
    void SetOwnDays(std::shared_ptr<const TUserDayCalendar> Days, const QString& Brief = {},
                    const QString& Problem = {});
    // The button that opens the dialog of the user's days.
    TButton* OwnDaysButton() const { return ownDaysButton; }

    const TToday& Today() const { return today; }
    const TLunarToday& LunarToday() const { return lunarToday; }
    // Today's facts as of the last refresh, Report detail, with the schedule's status.
    const TDayFacts& Facts() const { return facts; }

    // What screen readers find in the panel: the values, the link, then the
    // line and the button of the user's days.
    std::vector<QWidget*> SpokenChildren() const;

private:
    // A value, the caption it stands beside (none for the clock) and where
    // the layout puts the two.
    struct TField {
        TLabel* Caption;
        TLabel* Value;
        int CaptionLeft, ValueLeft, Top, ValueTop;
    };

    void CreateLabels();
    void ShowWorkday(const TCivilDate& Date);
    void ShowOwnDays(const TCivilDate& Date);
    // Places every field for the texts it shows now.
    void Arrange();

    TLabel* solarDateValue;
    TLabel* lunarDateValue;
    TLabel* yearGanZhiValue;
    TLabel* monthGanZhiValue;
    TLabel* dayGanZhiValue;
    TLabel* hourGanZhiValue;
    TLabel* clockValue;
    TLabel* zodiacSignValue;
    TLabel* mansionValue;
    TLabel* naYinValue;
    TLabel* solarTermValue;
    TLabel* fetusGodValue;
    TLabel* workdayCaption;
    TLabel* workdayValue;
    TLinkLabel* link;
    TButton* ownDaysButton;
    TLabel* ownDaysValue;
    // The layout's rows, each its fields from left to right.
    std::vector<std::vector<TField>> rows;

    TToday today;
    TLunarToday lunarToday;
    std::optional<TCivilDate> shownDay;  // whose facts the values show
    TDayFacts facts;
    std::shared_ptr<const THolidayCalendar> holidays;
    std::shared_ptr<const TUserDayCalendar> ownDays;
    QString ownDaysBrief, ownDaysProblem;
};
