// The main window's costs, offscreen: start-up to the first complete paint and
// one tick of the today panel.
//
// The cold start-up (the application object, font loading, the window, its
// first paint) happens once per process, so it is timed once in main before
// the benchmarks run and reported as StartUpCold with the resident memory at
// that point. StartUpWarm repeats the window's creation and first paint with
// the application and fonts already loaded.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Timer.h"

namespace {

// Counts the widgets of one window that have painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* Window) : window_(Window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Runs the event loop until every visible widget of the window has painted.
    bool WaitForCompletePaint() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            QCoreApplication::processEvents();
            if (AllPainted()) return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) painted_.insert(Watched);
        return false;
    }

private:
    bool AllPainted() const {
        if (!painted_.count(window_)) return false;
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (w->isVisible() && !w->size().isEmpty() && !painted_.count(w)) return false;
        return true;
    }

    QWidget* window_;
    std::set<QObject*> painted_;
};

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// What the window's timer runs on a tick.
void Tick(const TForm1& Form) {
    TTimer* timer = Form.findChild<TTimer*>(QStringLiteral("Timer1"));
    timer->OnTimer(timer);
}

double coldStartUpSeconds = 0;
double coldResidentMegabytes = 0;

void StartUpCold(benchmark::State& State) {
    for (auto _ : State) State.SetIterationTime(coldStartUpSeconds);
    State.counters["RSS_MB"] = coldResidentMegabytes;
}

void StartUpWarm(benchmark::State& State) {
    for (auto _ : State) {
        auto form = std::make_unique<TForm1>();
        PaintWatch watch(form.get());
        form->show();
        if (!watch.WaitForCompletePaint()) State.SkipWithError("the window did not paint");
        State.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
}

// One tick a second later than the last, as the timer brings them.
void Timer1Tick(benchmark::State& State) {
    TDateTime moment = EncodeDate(2024, 9, 18) + EncodeTime(13, 5, 9, 0);
    SetClockSource([&] { return moment; });
    TForm1 form;
    for (auto _ : State) {
        moment += 1.0 / 86400;
        Tick(form);
    }
    SetClockSource({});
}

// The tick and the repaint of the labels it changed.
void Timer1TickAndRepaint(benchmark::State& State) {
    TDateTime moment = EncodeDate(2024, 9, 18) + EncodeTime(13, 5, 9, 0);
    SetClockSource([&] { return moment; });
    TForm1 form;
    PaintWatch watch(&form);
    form.show();
    watch.WaitForCompletePaint();
    for (auto _ : State) {
        moment += 1.0 / 86400;
        Tick(form);
        QCoreApplication::processEvents();
    }
    SetClockSource({});
}

}  // namespace

BENCHMARK(StartUpCold)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(Timer1Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(Timer1TickAndRepaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    TApplication app(appArgc, argv);
    app.SetTitle(QStringLiteral("Qorvane: Yuelin V1.0"));
    {
        TForm1 form;
        PaintWatch watch(&form);
        form.show();
        if (!watch.WaitForCompletePaint()) {
            std::fprintf(stderr, "window_bench: the window did not paint\n");
            return 1;
        }
        coldStartUpSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        coldResidentMegabytes = ResidentMegabytes();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
