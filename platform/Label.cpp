/*
 * Shows a caption and keeps the label's width in step with it: the width is recomputed after a new
 * caption, a font change or a call to SetAutoSize. A click needs a left press followed by a left
 * release inside the label.
 */
#include "platform/Label.h"

#include <QEvent>
#include <QMouseEvent>

#include "platform/Application.h"

TLabel::TLabel(QWidget* Parent) : QLabel(Parent) {
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TLabel::SetCaption(const QString& Caption) {
    // The same caption again changes nothing the user could see.
    if (Caption == text()) return;
    setText(Caption);
    FitWidth();
    UpdateAccessibleName();
}

void TLabel::SetAccessiblePrefix(const QString& Prefix) {
    FAccessiblePrefix = Prefix;
    UpdateAccessibleName();
}

void TLabel::UpdateAccessibleName() {
    if (!FAccessiblePrefix.isEmpty()) setAccessibleName(FAccessiblePrefix + text());
}

void TLabel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    FitWidth();
}

void TLabel::FitWidth() {
    if (!FAutoSize) return;
    const int left = contentsMargins().left() + contentsMargins().right() + 2 * margin();
    // A text 40 pixels wide with contents margins of 2 on each side and a margin() of 3 gives 40 +
    // 4 + 6 = 50.
    resize(fontMetrics().horizontalAdvance(text()) + left, height());
}

void TLabel::changeEvent(QEvent* Event) {
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) FitWidth();
}

void TLabel::mousePressEvent(QMouseEvent* Event) {
    FPressed = Event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(Event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* Event) {
    const bool click = FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    // Cleared before OnClick runs, so events handled inside the handler find no press left over.
    FPressed = false;
    QLabel::mouseReleaseEvent(Event);
    if (click && OnClick) GuardHandler([this] { OnClick(this); });
}
