// TodayPanel: the today panel of the main window (the group box GroupBox1).
//
// Rows of a caption and a value: the Gregorian date, the lunar date, the
// Gan-Zhi of year (with the lunar year's animal), month, day and hour, the
// clock, the sign of the zodiac, the lunar mansion, the NaYin, the day's solar
// term and the fetus god; whether today is a working day by the official
// schedule of days off ("工作日", "休息日 (國慶節)", "工作日 (補班)"), or that
// the schedule does not reach this year yet, a row left out when there is no
// schedule at all; and the link to the project's page. Refresh rewrites
// every value from the clock and keeps today's date and hour for the Today
// button and the month calendar's frame; the values of the day are rendered
// from its facts, which it computes once a day. A date outside the lunar range keeps
// the last lunar date and its line. Screen readers hear each value under its
// caption.
//
//   auto* panel = new TTodayPanel(form);
//   panel->Refresh();          // 陽曆：18-September-2024 (Wednesday), ...
//   panel->Today().Hour        // -> 10
//   panel->SetHolidays(schedule);   // 作息：休息日 (國慶節) on 1 October 2026
#pragma once

#include <QGroupBox>
#include <memory>
#include <optional>

#include "calendar/CivilDate.h"

class TLabel;
class THolidayCalendar;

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

    // Reads the clock and rewrites every value.
    void Refresh();
    // The schedule the working-day row follows; null or empty: no row.
    void SetHolidays(std::shared_ptr<const THolidayCalendar> Holidays);

    const TToday& Today() const { return today; }
    const TLunarToday& LunarToday() const { return lunarToday; }

private:
    void CreateLabels();
    void NameValues();
    void ShowWorkday(const TCivilDate& Date);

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

    TToday today;
    TLunarToday lunarToday;
    std::optional<TCivilDate> shownDay;  // whose facts the values show
    std::shared_ptr<const THolidayCalendar> holidays;
};
