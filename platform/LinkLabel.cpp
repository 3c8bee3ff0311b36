/*
 * Underlines the label's own font and opens the stored address on a click; while FUrl is not valid
 * a click does nothing. The glow is a drop shadow without offset, kept as the widget's graphics
 * effect and not in a field, and its colour is chosen again after each palette change.
 */
#include "platform/LinkLabel.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsDropShadowEffect>

TLinkLabel::TLinkLabel(QWidget* Parent) : TLabel(Parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    OnClick = [this](QObject*) {
        if (FUrl.isValid()) QDesktopServices::openUrl(FUrl);
    };
}

void TLinkLabel::SetGlowSize(int Size) {
    if (Size <= 0) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto* glow = new QGraphicsDropShadowEffect(this);
    glow->setOffset(0, 0);
    glow->setBlurRadius(Size);
    setGraphicsEffect(glow);
    // Comes after setGraphicsEffect, because ColourGlow looks the effect up on the widget.
    ColourGlow();
}

void TLinkLabel::ColourGlow() {
    auto* glow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect());
    if (!glow) return;
    const bool lightText = palette().color(foregroundRole()).lightness() > 127;
    glow->setColor(lightText ? QColor(0, 0, 0, 230) : QColor(255, 255, 255, 230));
}

void TLinkLabel::changeEvent(QEvent* Event) {
    TLabel::changeEvent(Event);
    if (Event->type() == QEvent::PaletteChange) ColourGlow();
}
