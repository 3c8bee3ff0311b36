// Timer: a handler run at a fixed interval on the user-interface thread.
//
// Enabled from creation; the first tick comes one interval after it.
//
//   auto* timer = new TTimer(form);
//   timer->SetInterval(1000);
//   timer->OnTimer = [&](QObject*) { refresh(); };
#pragma once

#include <QObject>
#include <functional>

class QTimer;

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* Parent = nullptr);

    int Interval() const;
    void SetInterval(int Milliseconds);
    bool Enabled() const;
    void SetEnabled(bool Value);

    std::function<void(QObject* Sender)> OnTimer;

private:
    QTimer* FTimer;
};
