// What the tray shows of the program, against what the program draws: grabs
// the X screen's rectangle of the tray icon, saves it (and, when asked, four
// times as large for people to see), and compares it with the tray picture
// of the given day drawn over the tray's background (the grab's corner), and
// with that of the day before, whose lunar day differs. Exits 0 when the
// grab is the given day's picture: close to it, and much closer to it than
// to the other day's. `tray-shot wait` waits, at most ten seconds, for a tray
// to take icons (a tray's window may be up before it has taken the tray's
// selection), and exits 0 once there is one.
// Usage: tray-shot X Y WIDTH HEIGHT YYYY-MM-DD SHOT.png [LARGE.png] | tray-shot wait
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/TrayIconImage.h"
#include "holidays/HolidayCalendar.h"
#include "holidays/HolidaySources.h"
#include "platform/Application.h"
#include "platform/UiLanguage.h"
#include "reminders/Reminders.h"

namespace {

// The day's picture as the tray's icon paints it into its rectangle.
QImage Expected(const TCivilDate& Date, const THolidayCalendar& Schedule, QSize Size, QColor Background) {
    TDayFacts facts = DayFactsOf(Date, TFactsDetail::Cell);
    facts.Holiday = Schedule.StatusOf(Date);
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    PaintTrayIcon(painter, QRectF(QPointF(0, 0), QSizeF(Size)), TrayDayOf(facts, UiNames()));
    return image;
}

// The mean difference of the two images' channels, 0..255.
double Difference(const QImage& A, const QImage& B) {
    double sum = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * A.width() * A.height());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "wait") == 0) {
        int count = 1;
        TApplication app(count, argv);
        QElapsedTimer waited;
        waited.start();
        while (!QSystemTrayIcon::isSystemTrayAvailable()) {
            if (waited.elapsed() > 10000) return 1;
            QCoreApplication::processEvents();
            QThread::msleep(50);
        }
        return 0;
    }
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr, "usage: tray-shot X Y WIDTH HEIGHT YYYY-MM-DD SHOT.png [LARGE.png] | tray-shot wait\n");
        return 2;
    }
    int count = 1;
    TApplication app(count, argv);
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]), w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    TCivilDate date;
    if (std::sscanf(argv[5], "%d-%d-%d", &date.Year, &date.Month, &date.Day) != 3 || w < 8 || h < 8) {
        std::fprintf(stderr, "tray-shot: bad arguments\n");
        return 2;
    }
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h).toImage().convertToFormat(
        QImage::Format_RGB32);
    if (shot.size() != QSize(w, h) || !shot.save(QString::fromLocal8Bit(argv[6]), "PNG")) {
        std::fprintf(stderr, "tray-shot: cannot grab or save the tray\n");
        return 1;
    }
    if (argc == 8) shot.scaled(w * 4, h * 4).save(QString::fromLocal8Bit(argv[7]), "PNG");

    const THolidayEnvironment environment = THolidayEnvironment::OfProcess();
    const THolidayCalendar schedule = LoadHolidays(HolidayFolders(RegionOf(environment), environment)).Calendar;
    const QColor background = shot.pixelColor(0, 0);
    const double right = Difference(shot, Expected(date, schedule, shot.size(), background));
    const double wrong = Difference(shot, Expected(DaysAfter(date, -1), schedule, shot.size(), background));
    std::printf("tray-shot: differs by %.2f from %s's picture, by %.2f from the day before's\n", right, argv[5], wrong);
    return right < 6 && right * 3 < wrong ? 0 : 1;
}
