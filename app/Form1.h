// Form1: the main window.
//
// One fixed 800 x 570 window: the month calendar at the top left, the today
// panel below it, and on the right a page control whose one page, the query
// page, holds the query inputs, the Calculate and Today buttons and the
// report area. Every control carries its layout name as its objectName, by
// which tests find it. Creating the window lays out the controls, applies the
// skin, fills the today panel, puts today into the inputs and moves the
// calendar to the current moment, whose change writes today's report. Before
// that it reads the official schedule of days off of the locale's region from
// the XDG data folders (HolidaySources.h), once; a malformed file is skipped
// with one warning line on stderr, never a box. The calendar marks the days
// off and make-up working days by it, and the today panel says whether today
// is a working day. It also reads the user's own days (birthdays, memorial
// days) from their file, $XDG_DATA_HOME/yuelin/days.ics or the file named by
// --days-file, and watches it (WatchedDays.h): the calendar marks their days,
// the today panel names today's and the next, and a change on disk, by the
// window's dialog 我的日子 or by another program, shows at once; a file it
// cannot read says which line is wrong on the panel and in the dialog, never
// in a box. The dialog opens from the panel's button 我的日子, from the
// calendar's context menu (which can also start a new day on the cell's
// date) and from OpenOwnDays, for the owners of other ways in. A timer
// refreshes the today panel every second and moves the calendar's frame of
// today to the panel's day, which repaints the calendar only at midnight.
// Every caption and every name screen readers find is in the window's
// language (platform/UiLanguage.h).
//
// For the program's life beside the window (a tray icon, reminders): the
// tick raises dayChanged when the today panel turns to another day, and
// TodayFacts are today's facts with the schedule's word on them. Where the
// program lives on in a tray, closing the window only hides it
// (SetHideOnClose), raising hiddenOnClose.
//
//   TForm1 form;      // today panel, inputs, calendar and report already show today
//   form.show();
//   TForm1 other(nullptr, "/sync/days.ics");   // the user's days of another file
//   other.OpenOwnDays();
//   form.SetHideOnClose(true);  form.close();   // hidden; hiddenOnClose
//   form.ShowTodayReport();     // shown, the query page on today
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "calendar/CivilDate.h"

struct TDayFacts;
class QFrame;
class QMenu;
class THolidayCalendar;
class TCnMonthCalendar;
class TOwnDaysDialog;
class TWatchedDays;
class TPageControl;
class TQueryPage;
class TTimer;
class TTodayPanel;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // DaysFile: the file of the user's days; empty for the default place.
    explicit TForm1(QWidget* Parent = nullptr, const std::string& DaysFile = {});

    // The user's days as the window holds them.
    TWatchedDays* OwnDays() const { return ownDays; }
    // The dialog of the user's days, made on first use; null before.
    TOwnDaysDialog* OwnDaysDialog() const { return ownDaysDialog; }

    TCnMonthCalendar& Calendar() const { return *calendar; }
    // Today as of the last tick: Report detail, with the schedule's status.
    const TDayFacts& TodayFacts() const;
    const THolidayCalendar& Holidays() const { return *holidays; }

    // Shows the window, restored and in front.
    void Present();
    // Shows the window with the query page on today and today's report.
    void ShowTodayReport();
    // Closing hides the window instead (the program goes on in a tray).
    void SetHideOnClose(bool Value) { hideOnClose = Value; }

public slots:
    // Shows the dialog of the user's days, in front.
    void OpenOwnDays();
    // The same, with a new day on Date in its editor.
    void OpenOwnDays(const TCivilDate& Date);

signals:
    // The tick found another day than the last.
    void dayChanged();
    // A close only hid the window.
    void hiddenOnClose();

protected:
    // A new application palette can ask for the other scheme of the skin.
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateControls();
    void BindHandlers();
    void Skin();
    // The schedule of days off into the calendar and the today panel.
    void LoadHolidays();
    // The user's days, read and watched, into the calendar and the today panel.
    void LoadOwnDays(const std::string& DaysFile);
    void ShowOwnDays();
    // The user's days in the calendar's menu: the dialog, and a new day on
    // the date of cell N (none for -1).
    void CalendarMenu(QMenu* Menu, int N);
    // Today into the panel, the inputs and the calendar, and its report.
    void ShowNow();
    // Every second: the today panel, and the calendar's frame of today and
    // the dialog's next dates of the user's days, which change at midnight.
    void Tick();

    QFrame* splitter;
    TCnMonthCalendar* calendar;
    TPageControl* pages;
    TTodayPanel* todayPanel;
    TQueryPage* queryPage;
    TTimer* timer;
    // Shared with the calendar's lookup: the calendar, a child widget, goes
    // after this object's members.
    std::shared_ptr<const THolidayCalendar> holidays;
    TWatchedDays* ownDays = nullptr;
    TOwnDaysDialog* ownDaysDialog = nullptr;  // a child: it goes with the window
    bool hideOnClose = false;
};
