/*
 * Runs OnTimer from a QTimer that is its child, set to 1000 ms and started in the constructor. A
 * tick without a handler does nothing, so OnTimer may be set later.
 */
#include "platform/Timer.h"

#include <QTimer>

#include "platform/Application.h"

TTimer::TTimer(QObject* Parent) : QObject(Parent), FTimer(new QTimer(this)) {
    FTimer->setTimerType(Qt::CoarseTimer);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, [this] {
        if (OnTimer) GuardHandler([this] { OnTimer(this); });
    });
    FTimer->start();
}

int TTimer::Interval() const { return FTimer->interval(); }

void TTimer::SetInterval(int Milliseconds) { FTimer->setInterval(Milliseconds); }

bool TTimer::Enabled() const { return FTimer->isActive(); }

// Enabling a timer that already runs restarts its interval.
void TTimer::SetEnabled(bool Value) {
    if (Value)
        FTimer->start();
    else
        FTimer->stop();
}
