/*
 * Reduces a day's facts to the few things the small picture shows and draws them as a calendar
 * page. TrayDayOf makes that reduction, and TrayIconOf wraps it in an icon engine that draws on
 * request instead of storing pictures. The shorter PaintTrayIcon overloads make the text's outline
 * and pass it on; the engine keeps its own outline. Every route ends in the overload that takes a
 * painter and an outline, which draws page, band and text.
 */
#include "app/TrayIconImage.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <algorithm>

#include "app/Icon.h"
#include "app/Layout.h"

namespace {

// In fractions of the side; the page is the program's icon's (Icon.h).
constexpr qreal kMargin = 0.04;
constexpr qreal kRadius = 0.12;
constexpr qreal kBand = 0.20;
constexpr QRgb kRed = IconRed, kGreen = 0x2f8a3e, kInk = 0x1f2328;

// The text's outlines, as large as their ink fits Box, centred, their
// strokes thickened for a small picture.
void DrawFittedText(QPainter& Painter, const QPainterPath& Outline, const QRectF& Box) {
    const QRectF ink = Outline.boundingRect();
    // Empty ink has no width or height to divide by below.
    if (ink.isEmpty()) return;
    const qreal thickening = std::max<qreal>(0.5, Box.height() * 0.07);
    // Half of the stroke falls outside the outline, so the room shrinks by that half on each side.
    // A box 14.6 high gets a stroke of about 1.02 and leaves about 13.58 for the ink.
    const QRectF room = Box.adjusted(thickening / 2, thickening / 2, -thickening / 2, -thickening / 2);
    // The smaller ratio keeps the text's proportions and fits it both ways.
    const qreal scale = std::min(room.width() / ink.width(), room.height() / ink.height());
    QTransform fit;
    // QTransform applies the last call first: the ink's centre moves to the origin, is scaled
    // there, then moves to the room's centre. In another order the scaling would shift the text.
    fit.translate(room.center().x(), room.center().y());
    fit.scale(scale, scale);
    fit.translate(-ink.center().x(), -ink.center().y());
    const QPainterPath glyphs = fit.map(Outline);
    const QColor colour = Painter.pen().color();
    // The outline is mapped before it is stroked, so the thickening stays in the picture's units
    // and is not scaled with the glyphs.
    Painter.fillPath(glyphs, colour);
    Painter.strokePath(glyphs, QPen(colour, thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

class TTrayIconEngine : public QIconEngine {
public:
    // The day's text never changes: its outlines are made once, for every picture.
    explicit TTrayIconEngine(TTrayDay Day) : day_(std::move(Day)), outline_(TrayTextOutline(day_.Text)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode, QIcon::State) override {
        PaintTrayIcon(*Painter, Rect, day_, outline_);
    }
    // At a screen's scale, QIcon asks for the device's pixels and marks the
    // pixmap's ratio itself.
    QPixmap pixmap(const QSize& Size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(PaintTrayIcon(day_, std::min(Size.width(), Size.height()), 1, outline_));
    }
    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
        // The picture is square, on the shorter side, as pixmap draws it: 24 x 22 gives 22 x 22.
        const int side = std::min(Size.width(), Size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // These sizes are only what is offered; pixmap draws whatever size it is asked for.
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    QIconEngine* clone() const override { return new TTrayIconEngine(day_); }
    QString key() const override { return QStringLiteral("yuelin-tray"); }

private:
    TTrayDay day_;
    QPainterPath outline_;
};

}  // namespace

TTrayDay TrayDayOf(const TDayFacts& F, const TNames& Names) {
    TTrayDay day;
    // A day without a lunar date leaves the text empty, and the page is drawn without any.
    if (F.Lunar) day.Text = QString::fromStdString(Names.LunarDayShort(F.Lunar->Day));
    day.Festival = !F.Festivals.Empty();
    // Off alone turns the band green; any other status keeps it red.
    day.DayOff = F.Holiday.Day == THolidayDay::Off;
    return day;
}

QPainterPath TrayTextOutline(const QString& Text) {
    // The outlines of one reference size, scaled to each picture: no size of
    // the face has to be loaded for a picture.
    const bool latin = std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // One character from 0x80 up is enough to choose MingLiU; "15" is set in Arial.
    QFont font(latin ? Arial : MingLiU);
    font.setPixelSize(64);
    QPainterPath path;
    if (!Text.isEmpty()) path.addText(0, 0, font, Text);
    return path;
}

void PaintTrayIcon(QPainter& Painter, const QRectF& Box, const TTrayDay& Day) {
    PaintTrayIcon(Painter, Box, Day, TrayTextOutline(Day.Text));
}

void PaintTrayIcon(QPainter& Painter, const QRectF& Box, const TTrayDay& Day, const QPainterPath& TextOutline) {
    const qreal s = std::min(Box.width(), Box.height());
    // A box that is not square gets the page in its middle.
    const QPointF origin = Box.center() - QPointF(s / 2, s / 2);
    // The floors keep margin and band visible in small pictures: at 22 the margin would be 0.88
    // and becomes 1, while the band is 4.4, above its floor of 2.
    const qreal margin = std::max<qreal>(1, kMargin * s);
    const QRectF page(origin + QPointF(margin, margin), QSizeF(s - 2 * margin, s - 2 * margin));

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal band = std::max<qreal>(2, kBand * s);
    PaintCalendarPage(Painter, page, kRadius * s, band, QColor(Day.DayOff ? kGreen : kRed), std::max<qreal>(1, s / 32));

    if (!Day.Text.isEmpty()) {
        // Below the band, to the page's edges less a hair.
        const qreal inset = std::max<qreal>(0.5, s / 48);
        const QRectF text(page.left() + inset, page.top() + band + inset, page.width() - 2 * inset,
                          page.height() - band - 2 * inset);
        // DrawFittedText takes its colour from the painter's pen, so this must come before it.
        Painter.setPen(QColor(Day.Festival ? kRed : kInk));
        DrawFittedText(Painter, TextOutline, text);
    }
    Painter.restore();
}

QImage PaintTrayIcon(const TTrayDay& Day, int Size, qreal Scale) {
    return PaintTrayIcon(Day, Size, Scale, TrayTextOutline(Day.Text));
}

QImage PaintTrayIcon(const TTrayDay& Day, int Size, qreal Scale, const QPainterPath& TextOutline) {
    // Size 22 at scale 2.0 gives 44 pixels; at least one pixel keeps the image from being null.
    const int pixels = std::max(1, qRound(Size * Scale));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // With the device pixel ratio set, the painter works in logical units, so the box is Size and
    // not pixels.
    PaintTrayIcon(painter, QRectF(0, 0, Size, Size), Day, TextOutline);
    return image;
}

// QIcon takes ownership of the engine.
QIcon TrayIconOf(const TTrayDay& Day) { return QIcon(new TTrayIconEngine(Day)); }
