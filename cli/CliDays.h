// CliDays: the user's file of days as the command line reads and changes it
// (days/DaysStore.h): the file --file names, else the default one under the
// context's XDG_DATA_HOME or HOME, and each way of failing as one line.
//
// A file that cannot be read wholly is bad input (exit status 2), said with
// its line; a failure of the system (a missing or read-only folder, a full
// disk) is a failure (exit status 1), saying that the file is as it was.
//
//   CliDaysPlace({--file /sync/days.ics}, context).File -> "/sync/days.ics"
//   LoadCliDays(options, context)    throws "/home/a/.local/share/yuelin/days.ics: line 7: a rule yuelin
//                                     cannot follow: FREQ=MONTHLY; it is left as it is until it is fixed"
//   ChangeCliDays(options, context, edit) throws "cannot write /full/days.ics: No space left on device; the
//                                     file is as it was"
#pragma once

#include <functional>

#include "cli/Command.h"
#include "days/DaysStore.h"

TDaysPlace CliDaysPlace(const TCliOptions& Options, const TCliContext& Context);

struct TCliDays {
    TDaysPlace Place;
    TDaysLoad Load;
};

// The file's days; none when there is no file yet. Throws as above.
TCliDays LoadCliDays(const TCliOptions& Options, const TCliContext& Context);

// Edit, under the store's lock: the file as it is afterwards. Throws as above,
// and ECliFailure when the context may not change the user's files.
TDaysFile ChangeCliDays(const TCliOptions& Options, const TCliContext& Context,
                        const std::function<bool(TDaysFile&)>& Edit);

// "line 7: a rule yuelin cannot follow: FREQ=MONTHLY"
TCliText DaysProblemText(const TDaysProblem& Problem);
