// DesktopNotifier: desktop notifications, through the notification server's
// org.freedesktop.Notifications on the session bus.
//
// Available says whether a server is there, running or ready to be started
// by the bus; without one nothing is sent. Notify sends without waiting and
// tells, once the server has answered, whether it took the notification.
// The first one asks the server what it can do, also without waiting, and
// the notifications go once it has answered: a body goes as plain text,
// escaped for a server that reads markup in it. Every notification names
// the program (its desktop entry, its icon).
//
//   TDesktopNotifier notifier;
//   if (notifier.Available()) notifier.Notify("中秋節", "2025年10月6日 星期一", [](bool taken) { ... });
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class TDesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit TDesktopNotifier(QObject* Parent = nullptr) : QObject(Parent) {}

    bool Available() const;
    void Notify(const QString& Title, const QString& Body, std::function<void(bool Taken)> Done = {});

private:
    struct TNotification {
        QString Title, Body;
        std::function<void(bool)> Done;
    };
    void AskCapabilities();
    void Send(const TNotification& N);

    enum { Unasked, Asking, Known } capabilities = Unasked;
    bool markup = false;  // the server reads markup in a body
    std::vector<TNotification> waiting;
};
