// OwnDaysDialog: the dialog 我的日子, where the user keeps their own days
// (lunar birthdays, memorial days) in their file of days (WatchedDays.h).
//
// A list of the days, by their next occurrence from today: the name, the
// date it falls on next and its rule ("農曆八月十五", "閏六月初一", "陽曆2月29日").
// Below it the editor of one day: its name; lunar or Gregorian; the month, the
// day and the leap month; a reminder on the day or 1, 3 or 7 days before, or
// none; and a note. Choosing a day of the list puts it into the editor; 新增
// adds what the editor holds as a new day, 儲存 writes it over the chosen
// day, 刪除 removes the chosen day, 清空 empties the editor.
//
// The editor checks the input as it is typed, as the query page does: the
// month and the day keep their digits only, and a number above the largest
// becomes the largest: 12 for the month, 30 for a lunar day, the month's
// days for a Gregorian one (29 in February). A leap month that no year of
// 1900..2100 has cannot be chosen. A line under the editor says what the day
// is and when it falls next, or what is still missing; the buttons that
// would write work only while the input is whole.
//
// Every change goes through the days library's one locked way of change, so
// that a change of another program made meanwhile is kept; the list follows
// the file as the window's watcher reads it. A file the window cannot read
// wholly is shown as far as it could be read, the line that is wrong is
// named above the list, and nothing can be changed until the file is fixed.
// A change that fails (a full disk, a read-only folder) says why in the same
// place; no message box ever opens.
//
//   TOwnDaysDialog dialog(&days, form);
//   dialog.show();
//   dialog.StartNewDayOn({2025, 10, 6});   // 農曆八月十五 in the editor, the name to type
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "calendar/CivilDate.h"
#include "days/UserDay.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;
class TButton;
class TEdit;
class TUpDown;
class TWatchedDays;

class TOwnDaysDialog : public QDialog {
    Q_OBJECT
public:
    TOwnDaysDialog(TWatchedDays* Days, QWidget* Parent = nullptr);

    // An empty editor for a new day on Date's lunar month and day (its
    // Gregorian ones beyond the lunar table), nothing chosen in the list.
    void StartNewDayOn(const TCivilDate& Date);

    // The UID of the day chosen in the list, or empty.
    std::string ChosenUid() const;

    // The list, the problem and the editor's state again from the days held;
    // also at midnight, when the next dates and their order change.
    void Refresh();

private:
    void CreateControls();
    void BindHandlers();
    // The editor's rule as typed, or none while it is not whole.
    std::optional<TDayRule> TypedRule() const;
    // The rule's check as typed: the day's limits, the leap month, the
    // line under the editor, and which buttons work.
    void CheckInput();
    void Choose(const std::string& Uid);
    void ShowDay(const TUserDay& Day);
    TUserDay TypedDay() const;
    void Add();
    void Save();
    void Remove();
    // After a change: its failure said, or the changed day chosen.
    void Report(const QString& Failure, const std::string& Uid);
    // Above the list: the last change's failure, or why the file cannot be changed.
    void ShowProblem();

    TWatchedDays* days;
    QLabel* problem;
    QTreeWidget* list;
    QGroupBox* editor;
    QLineEdit* nameInput;
    QRadioButton* lunarChoice;
    QRadioButton* gregorianChoice;
    TEdit* monthInput;
    TUpDown* monthSpinner;
    TEdit* dayInput;
    TUpDown* daySpinner;
    QCheckBox* leapChoice;
    QComboBox* remindChoice;
    QPlainTextEdit* noteInput;
    QLabel* check;
    TButton* addButton;
    TButton* saveButton;
    TButton* removeButton;
    TButton* clearButton;
    TButton* closeButton;
    QString failure;  // what the last change could not do, until the next
    bool refreshing = false;
};
