#include "platform/Application.h"

#include <QFont>
#include <QMessageBox>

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

void InstallFontSubstitutions() {
    const QString cjkCN = QStringLiteral("AR PL UMing CN");
    const QString cjkTW = QStringLiteral("AR PL UMing TW");
    QFont::insertSubstitutions(QStringLiteral("宋体"), {cjkCN, cjkTW});
    QFont::insertSubstitutions(QStringLiteral("新細明體"), {cjkTW, cjkCN});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), cjkTW});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), cjkTW});
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutions();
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
