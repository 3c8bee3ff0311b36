#include "app/Icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

void PaintIcon(QPainter& Painter, const QRectF& Box) {
    const qreal s = std::min(Box.width(), Box.height());
    const QPointF o = Box.center() - QPointF(s / 2, s / 2);
    auto at = [&](qreal x, qreal y) { return o + QPointF(x * s, y * s); };
    auto rect = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(at(x, y), QSizeF(w * s, h * s)); };

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);

    // The page, with a coloured band on top.
    QPainterPath page;
    page.addRoundedRect(rect(0.08, 0.12, 0.84, 0.80), 0.10 * s, 0.10 * s);
    Painter.fillPath(page, QColor(0xfb, 0xfa, 0xf6));
    Painter.save();
    Painter.setClipPath(page);
    Painter.fillRect(rect(0.08, 0.12, 0.84, 0.22), QColor(0xb8, 0x3b, 0x32));
    Painter.restore();
    Painter.setPen(QPen(QColor(0x5a, 0x66, 0x72), std::max<qreal>(1, 0.025 * s)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(page);

    // Two rings holding the page.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0x3d, 0x48, 0x54));
    for (qreal x : {0.28, 0.64}) Painter.drawRoundedRect(rect(x, 0.05, 0.08, 0.16), 0.04 * s, 0.04 * s);

    // A crescent moon on the page.
    QPainterPath moon;
    moon.addEllipse(rect(0.27, 0.40, 0.44, 0.44));
    QPainterPath bite;
    bite.addEllipse(rect(0.40, 0.34, 0.42, 0.42));
    Painter.fillPath(moon.subtracted(bite), QColor(0xd9, 0x9a, 0x1e));
    Painter.restore();
}

QImage PaintIcon(int Size) {
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintIcon(painter, QRectF(0, 0, Size, Size));
    return image;
}

namespace {

// Paints the icon on demand at the size the desktop asks for.
class TIconEngine : public QIconEngine {
public:
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode, QIcon::State) override {
        PaintIcon(*Painter, QRectF(Rect));
    }
    QIconEngine* clone() const override { return new TIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }
};

}  // namespace

QIcon YuelinIcon() { return QIcon(new TIconEngine); }
