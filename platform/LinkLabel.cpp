#include "platform/LinkLabel.h"

#include <QDesktopServices>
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
    glow->setColor(QColor(255, 255, 255, 230));
    setGraphicsEffect(glow);
}
