/*
 * Sends a day's reminders after two filters: keys still waiting for the server's answer are
 * dropped first, then those the record holds. A key stays in the pending set from just before its
 * notification goes out until the answer comes. Only a taken reminder is marked in the record, so
 * a refused one is tried again by the next pass.
 */
#include "app/ReminderSender.h"

#include <algorithm>
#include <cstring>

#include "app/DesktopNotifier.h"
#include "platform/UiLanguage.h"

Q_LOGGING_CATEGORY(RemindersLog, "yuelin.reminders", QtWarningMsg)

TReminderSender::TReminderSender(TDesktopNotifier& Notifier, TSentReminders Record, QObject* Parent)
    : QObject(Parent), notifier(Notifier), record(std::move(Record)) {}

void TReminderSender::Send(const TReminderDay& Day) {
    const std::string date = IsoDateText(Day.Today.Date);
    const std::vector<TReminder> reminders = RemindersOf(Day, UiNames());
    std::vector<std::string> keys;
    for (const TReminder& r : reminders)
        if (!pending.count(r.Key)) keys.push_back(r.Key);
    int error = 0;
    const std::vector<std::string> unsent = record.Unsent(keys, error);
    if (error != 0)
        qCWarning(RemindersLog, "cannot read %s: %s", record.File().c_str(), std::strerror(error));
    qCInfo(RemindersLog, "%s: %zu reminders, %zu to send", date.c_str(), reminders.size(), unsent.size());
    if (unsent.empty()) return;
    // Nothing has entered the pending set or the record yet, so a later pass can still send these.
    if (!notifier.Available()) {
        qCWarning(RemindersLog, "no notification server on the session bus: %zu reminders of %s not sent",
                  unsent.size(), date.c_str());
        return;
    }
    const TCivilDate today = Day.Today.Date;
    for (const TReminder& r : reminders) {
        if (std::find(unsent.begin(), unsent.end(), r.Key) == unsent.end()) continue;
        pending.insert(r.Key);
        // The answer may come after this loop has ended, so the callback holds its own copies of
        // the key and the date. A reminder answered past midnight is still marked under the day it
        // was sent for.
        notifier.Notify(QString::fromStdString(r.Title), QString::fromStdString(r.Body),
                        [this, key = r.Key, today](bool Taken) {
                            pending.erase(key);
                            if (!Taken) return;
                            if (const int failed = record.Mark({key}, today); failed != 0)
                                qCWarning(RemindersLog, "cannot write %s: %s", record.File().c_str(),
                                          std::strerror(failed));
                            qCInfo(RemindersLog, "sent %s", key.c_str());
                        });
    }
}
