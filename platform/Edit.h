// Edit: a single-line text input with synchronous handlers.
//
// Setting the text, by the program or by typing, pasting or a spinner, runs
// OnChange before the setter returns (no change, no handler). OnKeyPress sees
// each typed character the way the keyboard produced it (Enter is U+000D,
// Backspace U+0008, Escape U+001B, Ctrl+C U+0003, Ctrl+V U+0016, Ctrl+X U+0018)
// and may replace it, or drop it by setting it to the null character. The
// keys of the edit's other editing commands (Ctrl+A selects all, Ctrl+Z and
// Ctrl+Y undo and redo, ...) type nothing and act without it.
//
// Text that arrives whole goes through OnKeyPress as well, one UTF-16 unit at
// a time as if typed: a key that types several units (a character beyond 16
// bits), an input method's commit, a paste (Ctrl+V, Shift+Insert, the context
// menu, the middle button) and a drop. Control characters in such a text are
// dropped without asking, since only keys type them. Only what the handler
// keeps is inserted, in place of the selection; when it keeps nothing, nothing
// changes.
//
//   edit->OnKeyPress = [](QObject*, QChar& key) { if (!key.isDigit()) key = QChar(); };
//   edit->OnChange = [&](QObject*) { if (edit->Text() == "0") edit->SetText("1"); };
//   // the clipboard holds "-12": Ctrl+V inserts "12"
#pragma once

#include <QClipboard>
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
    // type none (arrows, Delete, function keys, editing commands).
    static QChar TypedCharacter(const QKeyEvent& Event);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // Runs each unit of Text but control characters through OnKeyPress;
    // returns the units it kept.
    QString FilterTyped(const QString& Text);
    // Inserts what OnKeyPress keeps of a clipboard's text.
    void Paste(QClipboard::Mode Mode);
};
