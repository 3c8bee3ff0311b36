// Yuelin: the Chinese calendar's desktop window.
//
// The calendar library has built its name tables before main runs; then the
// application takes its title, the main window is created (which fills it
// with today) and the message loop runs until the window is closed.
#include "app/Form1.h"
#include "platform/Application.h"

int main(int, char** argv) {
    // The program reads no command line: the toolkit sees only the program's name.
    int argumentCount = 1;
    TApplication Application(argumentCount, argv);
    Application.SetTitle(QStringLiteral("Qorvane: Yuelin V1.0"));
    // Lets the desktop match the window to its menu entry and icon.
    Application.setDesktopFileName(QStringLiteral(YUELIN_APP_ID));
    TForm1 Form1;
    Form1.show();
    return Application.exec();
}
