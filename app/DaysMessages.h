// DaysMessages: what the window says, in its language, when the user's file
// of days cannot be read or written: the problem of a file it refuses, by
// its line, and the failure of a change, by the file or folder it concerns
// and the system's own words for the error. What the file itself says (a
// name, a part of a rule, the iCalendar library's words) is quoted as it is.
//
//   TDaysMessages::ProblemText({Syntax, 7, "Got a data line, but could not find a property name"})
//       -> "第 7 行無法讀取：Got a data line, but could not find a property name"
//   TDaysMessages::ProblemBrief({UnknownScale, 12, "HEBREW"}, "days.ics")   -> "days.ics 第 12 行有誤"
//   DaysErrorText({Write, ENOSPC, "/home/a/.local/share/yuelin/days.ics"})
//       -> "無法寫入 /home/a/.local/share/yuelin/days.ics：No space left on device，舊檔案保持原樣"
#pragma once

#include <QCoreApplication>
#include <QString>

#include "days/DaysStore.h"

class TDaysMessages {
    Q_DECLARE_TR_FUNCTIONS(TDaysMessages)
public:
    // The problem in a sentence, its line first.
    static QString ProblemText(const TDaysProblem& Problem);
    // The problem in a few words, for a line of the today panel.
    static QString ProblemBrief(const TDaysProblem& Problem, const QString& FileName);
    // A failure of reading or changing the file; a refused file says its problem.
    static QString ErrorText(const TDaysStoreError& Error);
};

inline QString DaysErrorText(const TDaysStoreError& Error) { return TDaysMessages::ErrorText(Error); }
