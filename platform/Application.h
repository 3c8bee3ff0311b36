// Application: the desktop application object and its one error report.
//
// TApplication is the QApplication of the program: it takes the title, maps
// the window's font faces onto installed fonts, speaks the language the
// environment chooses (UiLanguage.h) and runs the message loop; with
// YUELIN_QUIT_WHEN_IDLE=1 it reports when the window has shown itself and
// quits (StartUpProbe.h). An exception that leaves a handler is reported
// once, by ShowException, through a replaceable sink: by default a message
// box titled with the application title and holding the exception's text;
// tests install a sink that records. Either way the loop goes on.
//
//   GuardHandler([&] { calendar->NextYear(); });   // a date error becomes a report
//   SetErrorSink([&](const TErrorReport& r) { reports.push_back(r); });
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

#include "calendar/Language.h"

struct TErrorReport {
    std::string Title;  // the application title
    std::string Text;   // the exception's text
};

using TErrorSink = std::function<void(const TErrorReport&)>;

// Replaces the sink; an empty one restores the message box.
void SetErrorSink(TErrorSink Sink);

// Reports an exception that left a handler.
void ShowException(const std::exception& E);

// Runs a handler and reports what it throws, so that no exception unwinds
// through the toolkit's own frames.
template <typename Handler>
void GuardHandler(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

// Maps the faces the window is designed with onto the installed fonts:
// 宋体 and 新細明體 -> AR PL UMing TW (CN in Simplified Chinese), Tahoma ->
// DejaVu Sans, Arial -> Liberation Sans, Arial Narrow -> Liberation Sans
// Narrow, each falling back to that CJK face for Chinese text. Choosing the
// language installs them (UiLanguage.h).
void InstallFontSubstitutions(TLanguage Language = TLanguage::Traditional);

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // The title of message boxes and of the task-bar entry.
    void SetTitle(const QString& Title);
    QString Title() const;

    // Last line of defence: an exception that escaped a guarded handler.
    bool notify(QObject* receiver, QEvent* event) override;
};
