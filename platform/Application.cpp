#include "platform/Application.h"

#include <QFont>
#include <QMessageBox>
#include <utility>

#include "platform/StartUpProbe.h"
#include "platform/UiLanguage.h"

namespace {

TErrorSink& Sink() {
    static TErrorSink sink;
    return sink;
}

void ShowMessageBox(const TErrorReport& Report) {
    QMessageBox::critical(nullptr, QString::fromStdString(Report.Title), QString::fromStdString(Report.Text));
}

}  // namespace

void SetErrorSink(TErrorSink NewSink) { Sink() = std::move(NewSink); }

void ShowException(const std::exception& E) {
    const TErrorReport Report{QCoreApplication::applicationName().toStdString(), E.what()};
    if (Sink())
        Sink()(Report);
    else
        ShowMessageBox(Report);
}

void InstallFontSubstitutions(TLanguage Language) {
    // Simplified characters take the mainland's glyph forms, Traditional ones
    // Taiwan's. Both design faces take the same one: the collection's faces
    // share their glyphs, and a second face would be a second copy of the
    // font's tables in memory and a second font set up at start.
    const QString cjkCN = QStringLiteral("AR PL UMing CN");
    const QString cjkTW = QStringLiteral("AR PL UMing TW");
    const QString cjk = Language == TLanguage::Simplified ? cjkCN : cjkTW;
    const QString other = Language == TLanguage::Simplified ? cjkTW : cjkCN;  // for what the first lacks
    const std::pair<QString, QStringList> faces[] = {
        {QStringLiteral("宋体"), {cjk, other}},
        {QStringLiteral("新細明體"), {cjk, other}},
        {QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), cjk}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), cjk}},
        {QStringLiteral("Arial Narrow"), {QStringLiteral("Liberation Sans Narrow"), cjk}},
    };
    for (const auto& [face, substitutes] : faces) {
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, substitutes);
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    WatchStartUpWhenAsked();
    SetUiLanguage(LanguageOf(TLanguageEnvironment::OfProcess()));
}

void TApplication::SetTitle(const QString& Title) {
    setApplicationName(Title);
    setApplicationDisplayName(Title);
}

QString TApplication::Title() const { return applicationName(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
        return true;
    }
}
