/*
 * Draws a calendar page with a crescent moon from one set of fractional shapes, and writes the
 * same shapes as SVG text. The painting side scales the fractions by the side of the target
 * square, the text side by 256, so changing a constant changes both pictures. The stacking order,
 * from paper to moon, is spelled out in both functions and has to be kept the same by hand. The
 * icon engine and the image overload both end in the painter overload.
 */
#include "app/Icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// The icon's shapes, in fractions of its side, and its colours: the one
// source of the painted icon and of its SVG.
struct TBox {
    // Left, top, width and height as fractions of the icon's side: 0.08 and 0.84 end at 0.92,
    // which leaves equal margins left and right.
    qreal X, Y, W, H;
};
constexpr TBox kPage{0.08, 0.12, 0.84, 0.80};
constexpr qreal kPageRadius = 0.10;
constexpr qreal kBandHeight = 0.22;  // the coloured band on top of the page
constexpr qreal kOutlineWidth = 0.025;
constexpr TBox kRings[] = {{0.28, 0.05, 0.08, 0.16}, {0.64, 0.05, 0.08, 0.16}};
constexpr qreal kRingRadius = 0.04;
// The disc is centred at (0.49, 0.62) with radius 0.22, the bite at (0.61, 0.55) with radius 0.21,
// so the crescent is thickest at the lower left. Width and height must stay equal, since the SVG
// takes its radius from the width alone.
constexpr TBox kMoon{0.27, 0.40, 0.44, 0.44};  // a disc, less the disc of kBite: a crescent
constexpr TBox kBite{0.40, 0.34, 0.42, 0.42};
constexpr QRgb kPaper = 0xfbfaf6, kBand = IconRed, kOutline = 0x5a6672, kRing = 0x3d4854, kGold = 0xd99a1e;

QString Hex(QRgb Colour) { return QColor(Colour).name(); }

// A number of the SVG's 256-unit square, as short as it stays exact.
QString N(qreal Fraction) { return QString::number(Fraction * 256, 'g', 6); }

}  // namespace

// Leaves the painter's pen and brush changed; PaintIcon saves and restores the painter around the
// call.
void PaintCalendarPage(QPainter& Painter, const QRectF& Page, qreal Radius, qreal Band, const QColor& BandColour,
                       qreal Outline) {
    QPainterPath page;
    page.addRoundedRect(Page, Radius, Radius);
    Painter.fillPath(page, QColor(kPaper));
    // The clip rounds the band's upper corners like the page's. It is dropped before the outline,
    // whose outer half lies beyond the page's edge and would be cut off.
    Painter.save();
    Painter.setClipPath(page);
    Painter.fillRect(QRectF(Page.topLeft(), QSizeF(Page.width(), Band)), BandColour);
    Painter.restore();
    Painter.setPen(QPen(QColor(kOutline), Outline));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(page);
}

void PaintIcon(QPainter& Painter, const QRectF& Box) {
    // A box that is not square gets the icon centred: 40 by 20 gives a side of 20, starting 10
    // pixels in from the left.
    const qreal s = std::min(Box.width(), Box.height());
    const QPointF o = Box.center() - QPointF(s / 2, s / 2);
    auto rect = [&](const TBox& b) { return QRectF(o + QPointF(b.X * s, b.Y * s), QSizeF(b.W * s, b.H * s)); };

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);

    // The page, with a coloured band on top.
    PaintCalendarPage(Painter, rect(kPage), kPageRadius * s, kBandHeight * s, QColor(kBand),
                      std::max<qreal>(1, kOutlineWidth * s));

    // Two rings holding the page.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(kRing));
    for (const TBox& ring : kRings) Painter.drawRoundedRect(rect(ring), kRingRadius * s, kRingRadius * s);

    // A crescent moon on the page.
    QPainterPath moon;
    moon.addEllipse(rect(kMoon));
    QPainterPath bite;
    bite.addEllipse(rect(kBite));
    Painter.fillPath(moon.subtracted(bite), QColor(kGold));
    Painter.restore();
}

QImage PaintIcon(int Size) {
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the icon leaves its corners unpainted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintIcon(painter, QRectF(0, 0, Size, Size));
    return image;
}

QString IconSvg() {
    auto box = [](const TBox& b) {
        return QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"").arg(N(b.X), N(b.Y), N(b.W), N(b.H));
    };
    auto disc = [](const TBox& b) {
        return QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\"").arg(N(b.X + b.W / 2), N(b.Y + b.H / 2), N(b.W / 2));
    };
    const QString pageBox = box(kPage) + QStringLiteral(" rx=\"%1\"").arg(N(kPageRadius));
    // The one call of arg fills every place in one pass, so %1, the page's rectangle, serves the
    // clip, the paper and the outline. In the mask white shows and black hides, which cuts the
    // bite out of the moon.
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                      "  <title>Yuelin</title>\n"
                      "  <defs>\n"
                      "    <clipPath id=\"page\"><rect %1/></clipPath>\n"
                      "    <mask id=\"crescent\"><circle %2 fill=\"#fff\"/><circle %3 fill=\"#000\"/></mask>\n"
                      "  </defs>\n"
                      "  <rect %1 fill=\"%4\"/>\n"
                      "  <rect %5 fill=\"%6\" clip-path=\"url(#page)\"/>\n"
                      "  <rect %1 fill=\"none\" stroke=\"%7\" stroke-width=\"%8\"/>\n")
                      .arg(pageBox, disc(kMoon), disc(kBite), Hex(kPaper),
                           box({kPage.X, kPage.Y, kPage.W, kBandHeight}), Hex(kBand), Hex(kOutline), N(kOutlineWidth));
    for (const TBox& ring : kRings)
        svg += QStringLiteral("  <rect %1 rx=\"%2\" fill=\"%3\"/>\n").arg(box(ring), N(kRingRadius), Hex(kRing));
    svg += QStringLiteral("  <circle %1 fill=\"%2\" mask=\"url(#crescent)\"/>\n</svg>\n").arg(disc(kMoon), Hex(kGold));
    return svg;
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
