// Edit: a single-line text input with synchronous handlers.
//
// Setting the text, by the program or by typing, pasting or a spinner, runs
// OnChange before the setter returns (no change, no handler). OnKeyPress sees
// each typed character the way the keyboard produced it (Enter is U+000D,
// Backspace U+0008, Escape U+001B, Ctrl+C U+0003, Ctrl+V U+0016, Ctrl+X U+0018)
// and may replace it, or drop it by setting it to the null character. Text
// typed several units at once (a character beyond 16 bits, an input method's
// commit) reaches it one UTF-16 unit at a time; pasted text does not.
//
//   edit->OnKeyPress = [](QObject*, QChar& key) { if (!key.isDigit()) key = QChar(); };
//   edit->OnChange = [&](QObject*) { if (edit->Text() == "0") edit->SetText("1"); };
#pragma once

#include <QLineEdit>
#include <functional>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    using TChangeEvent = std::function<void(QObject* Sender)>;
    using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

    explicit TEdit(QWidget* Parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& Text);

    // Caret after the last character, nothing selected.
    void SelectEnd();

    TChangeEvent OnChange;
    TKeyPressEvent OnKeyPress;

    // The character a key press types, or the null character for keys that
    // type none (arrows, Delete, function keys).
    static QChar TypedCharacter(const QKeyEvent& Event);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;

private:
    // Runs each unit of Text through OnKeyPress; returns the units it kept.
    QString FilterTyped(const QString& Text);
};
