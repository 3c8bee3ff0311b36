// WatchedDays: the user's file of days (days/DaysStore.h) as the window holds
// it: read when the window opens, read again whenever the file or its folder
// changes on disk, and changed only through the days library's one locked
// way of change, so that a change the command line makes while the window is
// open (`yuelin-cli days add`) is never lost and soon shown.
//
// The watcher follows the file and its folder. A change writes a new file
// and renames it over the old one, which ends the watch of the old file: the
// file is watched again after every event, and the folder tells of a file
// that appears. While the folder does not exist yet (no day was ever
// written), the nearest folder above it that exists is watched instead.
// Each reading compares what it read with what the window holds, and says
// changed() only when the days, or why the file cannot be read, differ; the
// other files of the folder (days.ics~, the lock) change nothing.
//
// A file that cannot be read wholly keeps what could be read of it and its
// problem (LoadError), and cannot be changed until it is fixed on disk.
//
//   TWatchedDays days(DaysPlaceOf("", TDaysEnvironment::OfProcess()));
//   days.Calendar()->OwnDaysOn({2025, 10, 6})   -> 媽媽生日
//   days.Change([&](TDaysFile& f) { return !f.Add(day, stamp).empty(); });   // changed() follows
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "days/DaysStore.h"
#include "days/UserDayCalendar.h"

class TWatchedDays : public QObject {
    Q_OBJECT
public:
    explicit TWatchedDays(TDaysPlace Place, QObject* Parent = nullptr);

    const TDaysPlace& Place() const { return place_; }
    // The days as last read, in the file's order.
    const std::vector<TUserDay>& Days() const { return calendar_->Days(); }
    // The same days, to ask which fall on a date; a new object after each change.
    std::shared_ptr<const TUserDayCalendar> Calendar() const { return calendar_; }
    // Why the file could not be read (Read, Refused with its problem), or none.
    const TDaysStoreError& LoadError() const { return error_; }
    // Whether a change can be tried: there is a place, and the file was read whole.
    bool CanChange() const { return !place_.File.empty() && !error_; }

    // Changes the file as the days library does (ChangeDays), then reads it
    // again; the answer is the library's.
    TDaysChange Change(const std::function<bool(TDaysFile&)>& Edit);

    // Reads the file again, as the watcher does when something changed.
    void Reload();

signals:
    // The days, or the file's problem, differ from those held before.
    void changed();

private:
    void Watch();

    TDaysPlace place_;
    std::shared_ptr<const TUserDayCalendar> calendar_;
    TDaysStoreError error_;
    QFileSystemWatcher watcher_;
    QTimer reloadSoon_;
};
