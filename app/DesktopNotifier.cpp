/*
 * Sends notifications over D-Bus without blocking, holding back the early ones until the server
 * has said whether it reads markup. The state goes from Unasked through Asking to Known and never
 * back: Notify queues in the first two and sends directly in the last. Each call gets a watcher
 * owned by the notifier, whose finished signal carries the flow on.
 */
#include "app/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QVariantMap>
#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

// Service serves as the interface name too. A failed call shows only in the reply, as an error, so
// callers must look there.
QDBusPendingCall CallServer(const QString& Method, const QVariantList& Arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, Method);
    call.setArguments(Arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace

// Unlike the sending, these questions to the bus wait for their answers. Notify does not ask them
// itself.
bool TDesktopNotifier::Available() const {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    const QDBusReply<bool> running = bus.interface()->isServiceRegistered(Service);
    if (running.isValid() && running.value()) return true;
    // A server the bus starts on the first call (dunst, notify-osd...).
    const QDBusReply<QStringList> startable = bus.interface()->activatableServiceNames();
    return startable.isValid() && startable.value().contains(Service);
}

void TDesktopNotifier::Notify(const QString& Title, const QString& Body, std::function<void(bool)> Done) {
    TNotification notification{Title, Body, std::move(Done)};
    if (capabilities == Known) {
        Send(notification);
        return;
    }
    // Queued before the question goes out; later calls made while it is pending only join the
    // queue.
    waiting.push_back(std::move(notification));
    if (capabilities == Unasked) AskCapabilities();
}

void TDesktopNotifier::AskCapabilities() {
    capabilities = Asking;
    auto* watcher = new QDBusPendingCallWatcher(CallServer(QStringLiteral("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* W) {
        const QDBusPendingReply<QStringList> reply = *W;
        // An error counts as no markup, so the queue still goes out, as plain text. This must be
        // set before the loop, because Send reads it.
        markup = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
        capabilities = Known;
        // The queue is emptied before the first Send, and the notifications leave in the order
        // they came.
        for (const TNotification& n : std::exchange(waiting, {})) Send(n);
        W->deleteLater();
    });
}

void TDesktopNotifier::Send(const TNotification& N) {
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(YUELIN_APP_ID));
    // The order and types are those of the Notify method: 0u, unsigned, replaces no earlier
    // notification, and -1 leaves the expiry to the server. With markup, a body "A<B" goes as
    // "A&lt;B"; the title is not escaped.
    const QVariantList arguments = {
        //: The program's name in a desktop notification.
        tr("月曆"), 0u, QStringLiteral(YUELIN_APP_ID), N.Title, markup ? N.Body.toHtmlEscaped() : N.Body,
        QStringList(), hints, -1,
    };
    auto* watcher = new QDBusPendingCallWatcher(CallServer(QStringLiteral("Notify"), arguments), this);
    // Done is copied because N may be gone when the answer comes. If the notifier is destroyed
    // first, Done is not called.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [Done = N.Done](QDBusPendingCallWatcher* W) {
        const QDBusPendingReply<uint> reply = *W;
        if (reply.isError())
            qWarning("yuelin: the notification server refused a notification: %s", qPrintable(reply.error().message()));
        if (Done) Done(!reply.isError());
        W->deleteLater();
    });
}
