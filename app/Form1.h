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
// is a working day. A timer
// refreshes the today panel every second and moves the calendar's frame of
// today to the panel's day, which repaints the calendar only at midnight.
// Every caption and every name screen readers find is in the window's
// language (platform/UiLanguage.h).
//
//   TForm1 form;      // today panel, inputs, calendar and report already show today
//   form.show();
#pragma once

#include <QWidget>
#include <memory>

class QFrame;
class THolidayCalendar;
class TCnMonthCalendar;
class TPageControl;
class TQueryPage;
class TTimer;
class TTodayPanel;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* Parent = nullptr);

protected:
    // A new application palette can ask for the other scheme of the skin.
    bool event(QEvent* Event) override;

private:
    void CreateControls();
    void BindHandlers();
    void Skin();
    // The schedule of days off into the calendar and the today panel.
    void LoadHolidays();
    // Today into the panel, the inputs and the calendar, and its report.
    void ShowNow();
    // Every second: the today panel, and the calendar's frame of today.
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
};
