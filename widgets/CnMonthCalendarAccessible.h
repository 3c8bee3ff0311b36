// CnMonthCalendarAccessible: the month calendar as screen readers see it.
//
// The calendar is a table of 6 rows and 7 columns, named by its title
// ("2010年3月"), with the weekday names as column descriptions. Each cell is
// an object of its own with the role Cell, named by its day in full (the
// hover tooltip's text on one line), selected while it holds the highlight
// and focused when, besides, the calendar has the keyboard focus; a day of
// the previous or the next month says so in its description. After the 42
// cells come the four navigation labels, buttons named 上一年, 上個月, 下個月,
// 下一年 that a screen reader can press. Every name is in the calendar's
// language ("March 2010", "Monday, 6 October 2025, ...", "Previous year").
//
// The calendar tells screen readers when the highlight moves (selection and,
// with the focus, focus of the new cell) and when another month makes the
// table new (a model reset and a new name).
//
//   QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar);
//   table->tableInterface()->cellAt(2, 3)->text(QAccessible::Name)
//       -> "2010年3月17日 星期三，農曆庚寅(虎)年二月初二，..."
#pragma once

// Lets Qt build these interfaces for every TCnMonthCalendar and its labels;
// the calendar's constructor calls it, a second call does nothing.
void InstallCnMonthCalendarAccessibility();
