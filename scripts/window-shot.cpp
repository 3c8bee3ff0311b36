// Draws the main window as it looks on a given day into a PNG, in the light
// or the dark look of the skin, and with a second file its dialog of the
// user's days: window-shot [--dark] YYYY-MM-DD FILE [DIALOG_FILE].
// The README's pictures of the marks of days off and of the user's days are
// made with it. The window is the real one, with the clock fixed on the day
// at 10:00, the schedule of days off read from the usual folders (set
// XDG_DATA_DIRS to the build's share/ to use the files of the build) and the
// user's days from $XDG_DATA_HOME/yuelin/days.ics.
#include <QImage>
#include <QPalette>
#include <QString>
#include <cstdio>
#include <cstring>

#include "app/Form1.h"
#include "app/OwnDaysDialog.h"
#include "platform/Application.h"
#include "platform/Clock.h"

int main(int argc, char** argv) {
    const bool dark = argc == 4 && std::strcmp(argv[1], "--dark") == 0;
    int y = 0, m = 0, d = 0;
    char rest = 0;
    const bool dialog = argc == 4 + dark;
    if (argc != 3 + dark + dialog || std::sscanf(argv[1 + dark], "%d-%d-%d%c", &y, &m, &d, &rest) != 3 ||
        !IsValidDate(y, m, d)) {
        std::fprintf(stderr, "usage: window-shot [--dark] YYYY-MM-DD FILE [DIALOG_FILE]\n");
        return 2;
    }
    int count = 1;
    TApplication app(count, argv);
    if (dark) {
        // A dark desktop, as far as the skin asks: its window text lighter than its window.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(53, 53, 53));
        palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
        QApplication::setPalette(palette);
    }
    const TDateTime moment = EncodeDate(y, m, d) + EncodeTime(10, 0, 0, 0);
    SetClockSource([moment] { return moment; });
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    const QImage shot = form.grab().toImage();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2 + dark]), "PNG")) {
        std::fprintf(stderr, "window-shot: cannot save %s\n", argv[2 + dark]);
        return 1;
    }
    if (dialog) {
        form.OpenOwnDays();
        QWidget* days = form.OwnDaysDialog();
        QCoreApplication::processEvents();
        const QImage dialogShot = days->grab().toImage();
        if (dialogShot.isNull() || !dialogShot.save(QString::fromLocal8Bit(argv[3 + dark]), "PNG")) {
            std::fprintf(stderr, "window-shot: cannot save %s\n", argv[3 + dark]);
            return 1;
        }
    }
    return 0;
}
