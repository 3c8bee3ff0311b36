// The main window's costs, offscreen: start-up to the first complete paint,
// alone and with the program's life beside it (the desktop shell with its
// tray icon, its menu and the picture drawn as a tray asks for it, the
// remembered settings, the start's reminders), and one tick of the today
// panel, alone and with the shell listening for the new day.
//
// The cold start-up (the application object, font loading, the window, its
// first paint) happens once per process, so it is timed once in main before
// the benchmarks run and reported as StartUpCold with the resident memory at
// that point; StartUpColdWithTray is the same start with the shell and its
// tray, timed in a process of its own (this program run again). StartUpWarm
// and StartUpWarmWithTray repeat the start with the application and fonts
// already loaded; the line after the table gives the tray's growth of it.
// Nothing reaches the user's files or session bus: the settings, the
// reminders' record and the autostart entry go to a temporary folder, and
// the bus address leads nowhere.
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "app/DesktopShell.h"
#include "app/Form1.h"
#include "app/Settings.h"
#include "app/TrayIcon.h"
#include "IsolatedSession.h"
#include "RatioReporter.h"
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
double coldWithTraySeconds = 0;

// The window as the program starts it with a tray: the shell, which gives
// the calendar its mode, puts the icon into the tray (none takes it
// offscreen) and shows the window, and the picture as a tray host asks for it.
std::unique_ptr<TDesktopShell> StartWithTray(TForm1& Form, TSettings& Settings) {
    auto shell = std::make_unique<TDesktopShell>(Form, Settings, true);
    shell->Start(false);
    const QIcon icon = shell->Tray()->Icon().icon();
    icon.pixmap(QSize(22, 22), 1.0);
    icon.pixmap(QSize(22, 22), 2.0);
    return shell;
}

QString SettingsFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/yuelin/yuelin.conf"); }

void StartUpCold(benchmark::State& State) {
    for (auto _ : State) State.SetIterationTime(coldStartUpSeconds);
    State.counters["RSS_MB"] = coldResidentMegabytes;
}

void StartUpColdWithTray(benchmark::State& State) {
    if (coldWithTraySeconds <= 0) State.SkipWithError("the start with the tray was not measured");
    for (auto _ : State) State.SetIterationTime(coldWithTraySeconds);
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

void StartUpWarmWithTray(benchmark::State& State) {
    TSettings settings(SettingsFile());
    for (auto _ : State) {
        auto form = std::make_unique<TForm1>();
        PaintWatch watch(form.get());
        auto shell = StartWithTray(*form, settings);
        if (!watch.WaitForCompletePaint()) State.SkipWithError("the window did not paint");
        State.PauseTiming();
        shell.reset();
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

// The same with the shell and its tray listening for the new day.
void Timer1TickWithTray(benchmark::State& State) {
    TDateTime moment = EncodeDate(2024, 9, 18) + EncodeTime(13, 5, 9, 0);
    SetClockSource([&] { return moment; });
    TForm1 form;
    TSettings settings(SettingsFile());
    TDesktopShell shell(form, settings, true);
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
BENCHMARK(StartUpColdWithTray)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpWarmWithTray)->Unit(benchmark::kMillisecond);
BENCHMARK(Timer1Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(Timer1TickWithTray)->Unit(benchmark::kMicrosecond);
BENCHMARK(Timer1TickAndRepaint)->Unit(benchmark::kMicrosecond);

// The environment variable that makes this program the one that times the
// cold start with the tray, printing its seconds.
const char* const ColdWithTrayRun = "YUELIN_BENCH_COLD_WITH_TRAY";

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool withTray = qEnvironmentVariableIsSet(ColdWithTrayRun);
    QTemporaryDir home;
    if (!withTray) IsolateFromSession(home.path().toStdString());  // the run with the tray inherits it
    int appArgc = 1;
    TApplication app(appArgc, argv);
    app.SetTitle(QStringLiteral("Qorvane: Yuelin V1.0"));
    // Offscreen no tray takes the icon, and Qt's XEmbed tray says so for each.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect.warning=false"));
    {
        TForm1 form;
        PaintWatch watch(&form);
        TSettings settings(SettingsFile());
        std::unique_ptr<TDesktopShell> shell;
        if (withTray)
            shell = StartWithTray(form, settings);
        else
            form.show();
        if (!watch.WaitForCompletePaint()) {
            std::fprintf(stderr, "window_bench: the window did not paint\n");
            return 1;
        }
        coldStartUpSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        coldResidentMegabytes = ResidentMegabytes();
    }
    if (withTray) {
        std::printf("%.6f\n", coldStartUpSeconds);
        return 0;
    }
    // The cold start with the tray, in a process of its own.
    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ColdWithTrayRun), QStringLiteral("1"));
    again.setProcessEnvironment(environment);
    again.start(QCoreApplication::applicationFilePath(), {});
    if (again.waitForFinished(60000) && again.exitCode() == 0)
        coldWithTraySeconds = again.readAllStandardOutput().trimmed().toDouble();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGrowth("start-up to the first paint with the tray", "StartUpWarmWithTray", "StartUpWarm", 0.020);
    if (coldWithTraySeconds > 0)
        std::printf("growth of the cold start-up with the tray: %.1f ms (one run each)\n",
                    (coldWithTraySeconds - coldStartUpSeconds) * 1000);
    benchmark::Shutdown();
    return 0;
}
