#include "app/ApplicationBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

// How long a second launch waits for the first one's answer.
constexpr int AnswerMilliseconds = 10000;

// What lets the desktop bring a window of another process to the front: the
// Wayland activation token, or the X11 startup notification id.
void TakeActivation(const QVariantMap& PlatformData) {
    const QString token = PlatformData.value(QStringLiteral("activation-token")).toString();
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    const QString startup = PlatformData.value(QStringLiteral("desktop-startup-id")).toString();
    if (!startup.isEmpty()) qputenv("DESKTOP_STARTUP_ID", startup.toUtf8());
}

}  // namespace

TApplicationBus::TClaim TApplicationBus::Claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Alone;
    // The object first: a call that comes as soon as the name is ours finds it.
    if (!bus.registerObject(Path, this, QDBusConnection::ExportScriptableSlots)) return Alone;
    if (bus.registerService(Name)) return First;
    bus.unregisterObject(Path);
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(Name);
    return owned.isValid() && owned.value() ? Running : Alone;
}

bool TApplicationBus::ActivateRunning(QString& Error) const {
    QVariantMap platformData;
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        platformData.insert(QStringLiteral("activation-token"), QString::fromUtf8(token));
    if (const QByteArray startup = qgetenv("DESKTOP_STARTUP_ID"); !startup.isEmpty())
        platformData.insert(QStringLiteral("desktop-startup-id"), QString::fromUtf8(startup));
    QDBusMessage call = QDBusMessage::createMethodCall(Name, Path, Interface, QStringLiteral("Activate"));
    call << platformData;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, AnswerMilliseconds);
    if (reply.type() == QDBusMessage::ReplyMessage) return true;
    Error = reply.errorMessage();
    return false;
}

void TApplicationBus::Activate(const QVariantMap& PlatformData) {
    TakeActivation(PlatformData);
    emit activated();
}

void TApplicationBus::Open(const QStringList&, const QVariantMap& PlatformData) { Activate(PlatformData); }

void TApplicationBus::ActivateAction(const QString& ActionName, const QVariantList&, const QVariantMap& PlatformData) {
    TakeActivation(PlatformData);
    emit actionActivated(ActionName);
}
