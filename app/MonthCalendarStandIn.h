// MonthCalendarStandIn: the month calendar's place in the window until the
// real control lands.
//
// It offers the part of TCnMonthCalendar the window uses (the date and its
// year, month and day, the change and click events, the colour set and the
// navigation switches) and draws only the title of the month it holds, so
// the window's code is already in its final form.
//
//   calendar->SetDate(Now());   // raises OnChange when the day changes
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/DateTime.h"

using TColor = std::uint32_t;  // $00BBGGRR

class TCnCalColors {
public:
    TColor DaySelectTextColor() const { return FDaySelectTextColor; }
    void SetDaySelectTextColor(TColor Value) { FDaySelectTextColor = Value; }

private:
    TColor FDaySelectTextColor = 0xFF000008;  // the window-text colour
};

class TCnMonthCalendar : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TCnMonthCalendar(QWidget* Parent = nullptr);

    TDate Date() const { return FDate; }
    // Takes the new date and raises OnChange, unless its whole day is the
    // date already held, in which case nothing happens.
    void SetDate(TDate Value);

    quint16 Year() const { return FYear; }
    quint16 Month() const { return FMonth; }
    quint16 Day() const { return FDay; }

    TCnCalColors* CalColors() { return &FCalColors; }
    void SetShowMonthButton(bool Value) { FShowMonthButton = Value; }
    void SetShowYearButton(bool Value) { FShowYearButton = Value; }
    bool ShowMonthButton() const { return FShowMonthButton; }
    bool ShowYearButton() const { return FShowYearButton; }

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TDate FDate = 0;
    quint16 FYear = 0, FMonth = 0, FDay = 0;
    TCnCalColors FCalColors;
    bool FShowMonthButton = false;
    bool FShowYearButton = false;
};
