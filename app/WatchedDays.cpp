/*
 * Holds the last reading of the user's file of days and keeps it in step with the disk. Watcher
 * events start a zero timer, whose timeout calls Reload; Change writes through ChangeDays and then
 * calls Reload itself. Reload renews the watches, reads the file, and emits changed only if the
 * days or the error differ.
 */
#include "app/WatchedDays.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

QString PathText(const fs::path& Path) { return QString::fromStdString(Path.string()); }

bool SameError(const TDaysStoreError& A, const TDaysStoreError& B) {
    return A.Failure == B.Failure && A.Errno == B.Errno && A.Problem == B.Problem;
}

}  // namespace

TWatchedDays::TWatchedDays(TDaysPlace Place, QObject* Parent)
    : QObject(Parent), place_(std::move(Place)), calendar_(std::make_shared<const TUserDayCalendar>()) {
    // One change is several events (the lock, the copy kept, the rename, the
    // folder): they are read once, when the loop has taken them all.
    reloadSoon_.setSingleShot(true);
    reloadSoon_.setInterval(0);
    connect(&reloadSoon_, &QTimer::timeout, this, [this] { Reload(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &reloadSoon_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &reloadSoon_, qOverload<>(&QTimer::start));
    Reload();
}

void TWatchedDays::Reload() {
    Watch();  // first, so that a change while reading is not missed
    // Without a file the empty calendar made in the constructor stays.
    if (place_.File.empty()) return;
    TDaysLoad load = LoadDays(place_.File);
    if (load.File.Days() == calendar_->Days() && SameError(load.Error, error_)) return;
    // A new object replaces the old one, so whoever still holds the earlier pointer keeps an
    // unchanged calendar.
    calendar_ = std::make_shared<const TUserDayCalendar>(load.File.Days());
    error_ = std::move(load.Error);
    emit changed();
}

TDaysChange TWatchedDays::Change(const std::function<bool(TDaysFile&)>& Edit) {
    TDaysChange change = ChangeDays(place_, Edit);
    // Reading at once means the new days are held, and changed has been emitted, before the caller
    // gets the answer; the watcher's later events then find nothing different.
    Reload();
    return change;
}

void TWatchedDays::Watch() {
    if (place_.File.empty()) return;
    std::error_code ec;
    QStringList files, folders;
    if (fs::is_regular_file(place_.File, ec)) files << PathText(place_.File);
    fs::path folder = place_.File.parent_path().empty() ? fs::path(".") : place_.File.parent_path();
    // Climbs to the nearest folder that exists: for /a/b/c with only /a there, it ends at /a. The
    // root is its own parent, which ends the loop.
    while (!fs::is_directory(folder, ec) && folder.has_parent_path() && folder.parent_path() != folder)
        folder = folder.parent_path();
    if (fs::is_directory(folder, ec)) folders << PathText(folder);

    const auto follow = [this](const QStringList& Watched, const QStringList& Wanted) {
        // Only the differences are applied. A file replaced by a rename has dropped out of the
        // watcher's list, so it counts as new here and is added again.
        for (const QString& path : Watched)
            if (!Wanted.contains(path)) watcher_.removePath(path);
        for (const QString& path : Wanted)
            if (!Watched.contains(path)) watcher_.addPath(path);
    };
    follow(watcher_.files(), files);
    follow(watcher_.directories(), folders);
}

