#include "platform/Edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "platform/Application.h"

namespace {

// The editing commands a line edit runs for a key: they type nothing, even
// with Ctrl held. (Copy, cut and paste keep their control characters.)
constexpr QKeySequence::StandardKey EditingCommands[] = {
    QKeySequence::SelectAll,          QKeySequence::Deselect,          QKeySequence::Undo,
    QKeySequence::Redo,               QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,    QKeySequence::DeleteCompleteLine, QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,    QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
    QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock,  QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
};

bool IsEditingCommand(const QKeyEvent& Event) {
    for (QKeySequence::StandardKey command : EditingCommands)
        if (Event.matches(command)) return true;
    return false;
}

}  // namespace

TEdit::TEdit(QWidget* Parent) : QLineEdit(Parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) GuardHandler([this] { OnChange(this); });
    });
}

void TEdit::SetText(const QString& Text) { setText(Text); }

void TEdit::SelectEnd() { setCursorPosition(static_cast<int>(text().size())); }

QChar TEdit::TypedCharacter(const QKeyEvent& Event) {
    if (IsEditingCommand(Event)) return QChar();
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
        if (typed.category() == QChar::Other_Control) continue;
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

void TEdit::Paste(QClipboard::Mode Mode) {
    if (isReadOnly()) return;
    const QString kept = FilterTyped(QGuiApplication::clipboard()->text(Mode));
    if (!kept.isEmpty()) insert(kept);
}

void TEdit::keyPressEvent(QKeyEvent* Event) {
    if (!OnKeyPress) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    const QChar typed = TypedCharacter(*Event);
    const bool paste = Event->matches(QKeySequence::Paste);
    // A key that types several units at once (a character beyond 16 bits, a
    // composed sequence): the handler sees each unit, as it would have them
    // one by one, and only what it keeps is typed.
    if (typed.isNull() && !paste && Event->text().size() > 1 &&
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QString kept = FilterTyped(Event->text());
        if (!kept.isEmpty()) {
            QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kept);
            QLineEdit::keyPressEvent(&replaced);
        }
        Event->accept();
        return;
    }
    if (typed.isNull()) {
        if (paste)  // Shift+Insert: no character, but a text
            Paste(QClipboard::Clipboard);
        else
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
        if (paste) {
            Paste(QClipboard::Clipboard);
            Event->accept();
        } else {
            QLineEdit::keyPressEvent(Event);
        }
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

void TEdit::contextMenuEvent(QContextMenuEvent* Event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste pastes what the handler keeps, as Ctrl+V does. (The
    // menu's own connection is by name in Qt 6.4, by member elsewhere.)
    if (OnKeyPress) {
        for (QAction* action : menu->actions()) {
            const bool pastes = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                                disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
            if (pastes) connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    menu->popup(Event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* Event) {
    // The middle button pastes the desktop's selection, where it has one.
    if (OnKeyPress && Event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Paste(QClipboard::Selection);
        Event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(Event);
}

void TEdit::dragEnterEvent(QDragEnterEvent* Event) {
    // A text of which the handler keeps nothing is refused at once.
    if (OnKeyPress && Event->mimeData()->hasText() && FilterTyped(Event->mimeData()->text()).isEmpty()) {
        Event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(Event);
}

void TEdit::dropEvent(QDropEvent* Event) {
    if (!OnKeyPress || !Event->mimeData()->hasText()) {
        QLineEdit::dropEvent(Event);
        return;
    }
    const QString kept = FilterTyped(Event->mimeData()->text());
    if (kept.isEmpty()) {
        Event->ignore();
        return;
    }
    QMimeData filtered;
    filtered.setText(kept);
    QDropEvent replaced(Event->position(), Event->possibleActions(), &filtered, Event->buttons(),
                        Event->modifiers());
    QLineEdit::dropEvent(&replaced);
    Event->setDropAction(replaced.dropAction());
    Event->setAccepted(replaced.isAccepted());
}
