// ApplicationBus: one running program per session, by the desktop's
// convention for D-Bus-activatable applications.
//
// The first program of a session owns the name io.github.qorvane.yuelin on
// the session bus and answers org.freedesktop.Application at
// /io/github/qorvane/yuelin: Activate (a launcher's start, a second launch)
// and Open (the program opens no files: the same) ask for the window;
// ActivateAction asks for one of the program's actions by name ("report",
// today's report; "quit"), raising actionActivated. A launcher's activation
// token or startup id in the call's platform data is handed to the toolkit,
// so the desktop lets the window come to the front. A later program finds
// the name owned and hands its launch to the first one (ActivateRunning)
// instead of starting. Without a session bus every program runs alone, as
// it did before.
//
//   TApplicationBus bus;
//   if (bus.Claim() == TApplicationBus::Running) return bus.ActivateRunning(error) ? 0 : 1;
//   QObject::connect(&bus, &TApplicationBus::activated, ...);   // show the window
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class TApplicationBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    static inline const QString Name = QStringLiteral(YUELIN_APP_ID);
    static inline const QString Path = QStringLiteral("/io/github/qorvane/yuelin");
    static inline const QString Interface = QStringLiteral("org.freedesktop.Application");

    enum TClaim {
        Alone,    // no session bus: this program runs on its own
        First,    // this program owns the name and answers for the session
        Running,  // another program owns it
    };

    explicit TApplicationBus(QObject* Parent = nullptr) : QObject(Parent) {}
    // Offers the interface and asks for the name, once.
    TClaim Claim();
    // Asks the program that owns the name for its window, passing on this
    // launch's activation token or startup id; false with Error when it did
    // not answer.
    bool ActivateRunning(QString& Error) const;

public slots:
    // org.freedesktop.Application.
    Q_SCRIPTABLE void Activate(const QVariantMap& PlatformData);
    Q_SCRIPTABLE void Open(const QStringList& Uris, const QVariantMap& PlatformData);
    Q_SCRIPTABLE void ActivateAction(const QString& ActionName, const QVariantList& Parameter,
                                     const QVariantMap& PlatformData);

signals:
    void activated();
    void actionActivated(const QString& ActionName);
};
