// Yuelin: the Chinese calendar's desktop window.
//
// The calendar library has built its name tables before main runs; then the
// application takes its title and the language the environment chooses, or
// the one --lang names (WindowOptions.h), the main window is created (which
// fills it with today and reads the user's days, of the file --days-file
// names or of the default place) and the message loop runs until the window
// is closed.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/WindowOptions.h"
#include "platform/Application.h"
#include "platform/UiLanguage.h"

int main(int argc, char** argv) {
    const TWindowOptions options = ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.Error.empty()) {
        std::fprintf(stderr, "%s\n", options.Error.c_str());
        return 2;
    }
    // The toolkit sees only the program's name: none of its own options apply.
    int argumentCount = 1;
    TApplication Application(argumentCount, argv);
    if (options.Language) SetUiLanguage(*options.Language);
    Application.SetTitle(QStringLiteral("Qorvane: Yuelin V1.0"));
    // Lets the desktop match the window to its menu entry and icon.
    Application.setDesktopFileName(QStringLiteral(YUELIN_APP_ID));
    TForm1 Form1(nullptr, options.DaysFile);
    Form1.show();
    return Application.exec();
}
