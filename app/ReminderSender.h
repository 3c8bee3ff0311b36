// ReminderSender: a day's reminders (reminders/Reminders.h) sent as desktop
// notifications (DesktopNotifier.h), each once.
//
// Send takes the day's reminders in the window's language, leaves out those
// the record already holds (reminders/SentReminders.h) and sends the rest;
// a reminder the server took goes into the record then, so a restart on the
// same day sends none of them again. Without a notification server nothing
// is sent and one line says so on the log (category yuelin.reminders); its
// info messages, off unless QT_LOGGING_RULES turns them on, tell what each
// day's pass did.
//
//   TReminderSender sender(notifier, TSentReminders(SentRemindersPath(...)));
//   sender.Send(ReminderDayOf(form.TodayFacts(), form.Holidays()));
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <set>
#include <string>

#include "reminders/Reminders.h"
#include "reminders/SentReminders.h"

Q_DECLARE_LOGGING_CATEGORY(RemindersLog)

class TDesktopNotifier;

class TReminderSender : public QObject {
    Q_OBJECT
public:
    TReminderSender(TDesktopNotifier& Notifier, TSentReminders Record, QObject* Parent = nullptr);

    void Send(const TReminderDay& Day);

private:
    TDesktopNotifier& notifier;
    TSentReminders record;
    // Sent, the server's answer not yet in: a second pass meanwhile (the
    // file of days changed) must not send them again.
    std::set<std::string> pending;
};
