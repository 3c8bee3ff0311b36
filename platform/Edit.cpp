#include "platform/Edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/Application.h"

TEdit::TEdit(QWidget* Parent) : QLineEdit(Parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) GuardHandler([this] { OnChange(this); });
    });
}

void TEdit::SetText(const QString& Text) { setText(Text); }

void TEdit::SelectEnd() { setCursorPosition(static_cast<int>(text().size())); }

QChar TEdit::TypedCharacter(const QKeyEvent& Event) {
    const int key = Event.key();
    // Ctrl with a letter types the control character of that letter, whatever
    // text the platform attached to the event.
    if ((Event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 1));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(u'\r');
    case Qt::Key_Backspace: return QChar(u'\b');
    case Qt::Key_Escape: return QChar(u'\x1b');
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar();
    default: break;
    }
    const QString text = Event.text();
    return text.size() == 1 ? text.front() : QChar();
}

QString TEdit::FilterTyped(const QString& Text) {
    QString kept;
    for (const QChar typed : Text) {
        QChar key = typed;
        bool completed = false;
        GuardHandler([&] {
            OnKeyPress(this, key);
            completed = true;
        });
        if (completed && !key.isNull()) kept += key;
    }
    return kept;
}

void TEdit::keyPressEvent(QKeyEvent* Event) {
    const QChar typed = TypedCharacter(*Event);
    // A key that types several units at once (a character beyond 16 bits, a
    // composed sequence): the handler sees each unit, as it would have them
    // one by one, and only what it keeps is typed.
    if (OnKeyPress && typed.isNull() && Event->text().size() > 1 &&
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QString kept = FilterTyped(Event->text());
        if (!kept.isEmpty()) {
            QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kept);
            QLineEdit::keyPressEvent(&replaced);
        }
        Event->accept();
        return;
    }
    if (!OnKeyPress || typed.isNull()) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    QChar key = typed;
    bool completed = false;
    GuardHandler([&] {
        OnKeyPress(this, key);
        completed = true;
    });
    // A handler that failed or dropped the character leaves the text alone.
    if (!completed || key.isNull()) {
        Event->accept();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
    QLineEdit::keyPressEvent(&replaced);
    Event->setAccepted(replaced.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* Event) {
    // What an input method commits is typed text too: it goes through the
    // handler unit by unit. (Its composition, not yet text, is shown as is.)
    if (!OnKeyPress || Event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(Event);
        return;
    }
    QInputMethodEvent filtered(Event->preeditString(), Event->attributes());
    filtered.setCommitString(FilterTyped(Event->commitString()), Event->replacementStart(),
                             Event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    Event->accept();
}
