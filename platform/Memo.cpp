/*
 * Keeps the text twice: in FLines as it was given, and in the editor without its line breaks.
 * Clear and AppendLine change both together, so text should enter through them.
 */
#include "platform/Memo.h"

TMemo::TMemo(QWidget* Parent) : QPlainTextEdit(Parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::Clear() {
    FLines.clear();
    clear();
}

void TMemo::AppendLine(const QString& Line) {
    FLines.append(Line);
    QString shown = Line;
    shown.remove(QChar(u'\r'));
    shown.remove(QChar(u'\n'));
    appendPlainText(shown);
}

void TMemo::ScrollToTop() {
    // Moves the text cursor itself, which also drops a selection.
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}
