// The window the start-up benchmark measures ours against: the least a Qt
// program with a Chinese month calendar is, a QMainWindow holding a
// QCalendarWidget with the names of Taiwan's Chinese (三月, 週一), at the
// size of our window. It takes the start-up probe as our program does, right
// after the application object (platform/StartUpProbe.h).
#include <QApplication>
#include <QCalendarWidget>
#include <QLocale>
#include <QMainWindow>

#include "platform/StartUpProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WatchStartUpWhenAsked();
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
    QMainWindow window;
    window.setCentralWidget(new QCalendarWidget);
    window.resize(800, 570);
    window.show();
    return app.exec();
}
