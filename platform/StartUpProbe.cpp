#include "platform/StartUpProbe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <cstdio>
#include <ctime>

namespace {

// Long enough that a loop which is only between two pieces of work delivers
// the next one within it; short beside a start-up. Checked every few
// milliseconds (the check's own timer is not work).
constexpr double QuietSeconds = 0.05;
constexpr int CheckMilliseconds = 5;

double Monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class TStartUpProbe : public QObject {
public:
    TStartUpProbe() {
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { AboutToBlock(); });
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == this) return false;
        if (firstPaint == 0) return FirstFrame(Watched, Event);
        // Anything delivered is work: the loop was not idle after all.
        waiting = 0;
        return false;
    }

    void timerEvent(QTimerEvent* Event) override {
        if (Event->timerId() != quiet || waiting == 0 || Monotonic() - waiting < QuietSeconds) return;
        std::fprintf(stderr, "startup: first-paint %.6f first-idle %.6f\n", firstPaint, waiting);
        std::fflush(stderr);
        killTimer(quiet);
        QCoreApplication::exit(0);
    }

private:
    // The first frame ends when the window's expose or update request that
    // painted it has been handled, backing store flushed: the filter hands
    // those on itself, to see them end.
    bool FirstFrame(QObject* Watched, QEvent* Event) {
        if (Event->type() == QEvent::Paint) painted = true;
        const bool frame = Event->type() == QEvent::Expose || Event->type() == QEvent::UpdateRequest;
        if (!frame || delivering) return false;
        delivering = true;
        painted = false;
        QCoreApplication::sendEvent(Watched, Event);
        delivering = false;
        if (painted) {
            firstPaint = Monotonic();
            quiet = startTimer(CheckMilliseconds, Qt::PreciseTimer);
        }
        return true;
    }

    void AboutToBlock() {
        if (firstPaint != 0 && waiting == 0) waiting = Monotonic();
    }

    bool delivering = false;
    bool painted = false;
    double firstPaint = 0;
    double waiting = 0;  // since when the loop has waited with nothing delivered
    int quiet = 0;
};

}  // namespace

void WatchStartUpWhenAsked() {
    if (qEnvironmentVariableIntValue("YUELIN_QUIT_WHEN_IDLE") != 1 || !QCoreApplication::instance()) return;
    new TStartUpProbe;  // lives as long as the program
}
