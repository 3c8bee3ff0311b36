#include "app/TrayIconImage.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <algorithm>

#include "app/Layout.h"

namespace {

// In fractions of the side; the colours are those of the program's icon.
constexpr qreal kMargin = 0.04;
constexpr qreal kRadius = 0.12;
constexpr qreal kBand = 0.20;
constexpr QRgb kPaper = 0xfbfaf6, kRed = 0xb83b32, kGreen = 0x2f8a3e, kOutline = 0x5a6672, kInk = 0x1f2328;

// Text in Family as large as its ink fits Box, centred, its strokes
// thickened for a small picture: the outlines of one reference size scaled
// to fit, so that no size of the face has to be loaded for a picture.
void DrawFittedText(QPainter& Painter, const QString& Family, const QString& Text, const QRectF& Box) {
    QFont font(Family);
    font.setPixelSize(64);
    QPainterPath path;
    path.addText(0, 0, font, Text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty()) return;
    const qreal thickening = std::max<qreal>(0.5, Box.height() * 0.07);
    const QRectF room = Box.adjusted(thickening / 2, thickening / 2, -thickening / 2, -thickening / 2);
    const qreal scale = std::min(room.width() / ink.width(), room.height() / ink.height());
    QTransform fit;
    fit.translate(room.center().x(), room.center().y());
    fit.scale(scale, scale);
    fit.translate(-ink.center().x(), -ink.center().y());
    const QPainterPath glyphs = fit.map(path);
    const QColor colour = Painter.pen().color();
    Painter.fillPath(glyphs, colour);
    Painter.strokePath(glyphs, QPen(colour, thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

class TTrayIconEngine : public QIconEngine {
public:
    explicit TTrayIconEngine(TTrayDay Day) : day_(std::move(Day)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode, QIcon::State) override {
        PaintTrayIcon(*Painter, Rect, day_);
    }
    // At a screen's scale, QIcon asks for the device's pixels and marks the
    // pixmap's ratio itself.
    QPixmap pixmap(const QSize& Size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(PaintTrayIcon(day_, std::min(Size.width(), Size.height())));
    }
    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(Size.width(), Size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    QIconEngine* clone() const override { return new TTrayIconEngine(day_); }
    QString key() const override { return QStringLiteral("yuelin-tray"); }

private:
    TTrayDay day_;
};

}  // namespace

TTrayDay TrayDayOf(const TDayFacts& F, const TNames& Names) {
    TTrayDay day;
    if (F.Lunar) day.Text = QString::fromStdString(Names.LunarDayShort(F.Lunar->Day));
    day.Festival = !F.Festivals.Empty();
    day.DayOff = F.Holiday.Day == THolidayDay::Off;
    return day;
}

void PaintTrayIcon(QPainter& Painter, const QRectF& Box, const TTrayDay& Day) {
    const qreal s = std::min(Box.width(), Box.height());
    const QPointF origin = Box.center() - QPointF(s / 2, s / 2);
    const qreal margin = std::max<qreal>(1, kMargin * s);
    const QRectF page(origin + QPointF(margin, margin), QSizeF(s - 2 * margin, s - 2 * margin));

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath path;
    path.addRoundedRect(page, kRadius * s, kRadius * s);
    Painter.fillPath(path, QColor(kPaper));
    Painter.save();
    Painter.setClipPath(path);
    const qreal band = std::max<qreal>(2, kBand * s);
    Painter.fillRect(QRectF(page.topLeft(), QSizeF(page.width(), band)), QColor(Day.DayOff ? kGreen : kRed));
    Painter.restore();
    Painter.setPen(QPen(QColor(kOutline), std::max<qreal>(1, s / 32)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(path);

    if (!Day.Text.isEmpty()) {
        // Below the band, to the page's edges less a hair.
        const qreal inset = std::max<qreal>(0.5, s / 48);
        const QRectF text(page.left() + inset, page.top() + band + inset, page.width() - 2 * inset,
                          page.height() - band - 2 * inset);
        const bool latin = std::all_of(Day.Text.begin(), Day.Text.end(), [](QChar c) { return c.unicode() < 0x80; });
        Painter.setPen(QColor(Day.Festival ? kRed : kInk));
        DrawFittedText(Painter, latin ? Arial : MingLiU, Day.Text, text);
    }
    Painter.restore();
}

QImage PaintTrayIcon(const TTrayDay& Day, int Size, qreal Scale) {
    const int pixels = std::max(1, qRound(Size * Scale));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintTrayIcon(painter, QRectF(0, 0, Size, Size), Day);
    return image;
}

QIcon TrayIconOf(const TTrayDay& Day) { return QIcon(new TTrayIconEngine(Day)); }
