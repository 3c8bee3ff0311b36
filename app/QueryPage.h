// QueryPage: the query page of the main window (月歷尋找).
//
// One row of inputs for year, month and day and the hour, each with its
// spinner and unit, the Calculate and Today buttons, and the report area
// below. The inputs keep digits only, however the text comes (typed, pasted,
// dropped, from an input method), and their numbers in range: the year up to
// 2100 (0 becomes 2100), the month up to 12, the day up to 31, the hour up to
// 24. Calculate (the button, Enter in an input) moves the month calendar to
// the query date and writes the report of that date at the query hour; Today
// first puts today's date and hour into the inputs. When the calendar moves or
// is clicked, the window asks the page for the report of the calendar's day
// (ReportCalendarDay), which the page writes at the hour in its hour input;
// for a day after 2100, where the report ends, the report area says so
// instead. Every control carries its layout name as objectName. Captions,
// names and the report are in the window's language (WindowReport.h).
//
//   TQueryPage page(calendar, todayPanel);
//   page.ShowTodayInInputs();   // 2024 9 18 10
//   page.Calculate();           // the calendar on 18 September 2024, its report at 10 h
#pragma once

#include <QWidget>

#include "platform/DateTime.h"

class TButton;
class TCnMonthCalendar;
class TEdit;
class TMemo;
class TTodayPanel;
class TUpDown;

class TQueryPage : public QWidget {
    Q_OBJECT
public:
    // The last year the report covers, that of the lunar table, and what the
    // report area says for a calendar day after it.
    static constexpr int LastReportYear = 2100;
    static constexpr const char* ReportEndNotice = QT_TR_NOOP("報告只到 2100 年");

    // Calendar: the calendar that Calculate moves and whose day is reported.
    // Today: the panel whose date and hour the Today button takes.
    TQueryPage(TCnMonthCalendar* Calendar, const TTodayPanel* Today, QWidget* Parent = nullptr);

    // Today's date and hour of the today panel's last refresh into the inputs
    // and their spinners.
    void ShowTodayInInputs();
    // Reads the inputs, moves the calendar to their date and writes its
    // report. Throws EDateError for a date that does not exist, leaving the
    // report area empty and the calendar where it was.
    void Calculate();
    // The calendar's day into the year, month and day inputs, and its report
    // at the hour in the hour input; after 2100 the report's end instead.
    void ReportCalendarDay();

    // Tab goes from Previous through the inputs, the buttons and the report area.
    void ChainFocusAfter(QWidget* Previous);
    TMemo* ReportArea() const { return reportArea; }

private:
    void CreateControls();
    void NameControls();
    void BindHandlers();
    // The key filter of the four inputs: digits and the editing keys; Enter
    // calculates while the year input holds a text.
    void FilterKey(QChar& Key);
    void ShowReport(TDate Day);
    // The inputs read into the query date; an input without a number gives
    // 2010, 2, 15 and 0.
    void ReadQuery();
    // The report of the query date at the query hour, in place of the last.
    void WriteReport();

    TCnMonthCalendar* calendar;
    const TTodayPanel* todayPanel;
    TEdit* yearInput;
    TEdit* monthInput;
    TEdit* dayInput;
    TEdit* hourInput;
    TUpDown* yearSpinner;
    TUpDown* monthSpinner;
    TUpDown* daySpinner;
    TUpDown* hourSpinner;
    TButton* queryButton;
    TButton* todayButton;
    TMemo* reportArea;

    // The date and hour last read from the inputs.
    struct {
        quint16 Year = 0;
        quint16 Month = 0;
        quint16 Day = 0;
        quint16 Hour = 0;
    } query;
};
