// Memo: a read-only multi-line text area written line by line.
//
// The program clears it and appends whole lines; Lines() gives them back
// exactly as appended. A carriage return or line feed inside a line is kept in
// Lines() but not drawn, so one appended line always shows as one line.
//
//   memo->Clear();
//   memo->AppendLine("陽曆: 03-March-2010 (Wednesday) Hour: 9\r");
//   memo->Lines().size() -> 1
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* Parent = nullptr);

    void Clear();
    void AppendLine(const QString& Line);
    // Shows the first line (appending scrolls to the last).
    void ScrollToTop();
    const QStringList& Lines() const { return FLines; }

private:
    QStringList FLines;
};
