#include "widgets/NavigationLabel.h"

#include <QMouseEvent>
#include <QPainter>

TNavigationLabel::TNavigationLabel(const QString& Caption, QWidget* Parent) : QLabel(Caption, Parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, 0, 0);
    // No size until its look comes: a size of its own also keeps the toolkit
    // from measuring it in whatever font it has when it is first shown, and
    // a font measured is a font loaded.
    resize(0, 0);
}

void TNavigationLabel::SetLook(const QFont& Font, const QColor& TextColor) {
    if (font() != Font || !FFitted) {
        setFont(Font);
        adjustSize();
        FFitted = true;
    }
    if (FTextColor != TextColor) {
        FTextColor = TextColor;
        update();
    }
}

void TNavigationLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(FTextColor);
    p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void TNavigationLabel::mousePressEvent(QMouseEvent* Event) {
    // Accepted, so that the press does not travel on to the calendar below.
    FPressed = Event->button() == Qt::LeftButton;
    Event->accept();
}

void TNavigationLabel::mouseDoubleClickEvent(QMouseEvent* Event) {
    // A quick second click is a second click.
    mousePressEvent(Event);
}

void TNavigationLabel::mouseMoveEvent(QMouseEvent* Event) {
    // Kept too: a drag that starts on the label must not move the calendar's
    // highlight below it.
    Event->accept();
}

void TNavigationLabel::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton || !FPressed) return;
    FPressed = false;
    if (rect().contains(Event->position().toPoint())) Click();
}

void TNavigationLabel::Click() {
    if (OnClick) OnClick();
}
