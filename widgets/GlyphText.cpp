#include "widgets/GlyphText.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace {

// Characters that shaping leaves one glyph each, at its own (kerned) advance:
// digits, ASCII marks and the ideographs with their punctuation. Letters may
// form ligatures and other scripts need shaping: QPainter lays those out.
bool OneGlyphEach(QChar C) {
    const char16_t u = C.unicode();
    if (u < 0x80) return !C.isLetter() && u >= 0x20 && u != 0x7F;
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

}  // namespace

TGlyphText::TGlyphText(const QFont& Font, const QPaintDevice* Device)
    : FFont(Device ? QFont(Font, Device) : Font), FRaw(QRawFont::fromFont(FFont)) {
    const QFontMetrics fm(FFont);
    FHeight = fm.height();
    FAscent = fm.ascent();
}

TGlyphText::TLine TGlyphText::Layout(const QString& Text) const {
    TLine line;
    line.Text = Text;
    const QList<quint32> glyphs = FRaw.isValid() ? FRaw.glyphIndexesForString(Text) : QList<quint32>();
    // One glyph per character and none missing, or QPainter's full layout.
    bool direct = FRaw.isValid() && glyphs.size() == Text.size();
    for (qsizetype i = 0; direct && i < glyphs.size(); ++i) direct = glyphs[i] != 0 && OneGlyphEach(Text[i]);
    if (!direct) {
        line.ViaPainter = true;
        line.Width = QFontMetrics(FFont).horizontalAdvance(Text);
        return line;
    }
    const QList<QPointF> advances = FRaw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x();
    }
    line.Run.setRawFont(FRaw);
    line.Run.setGlyphIndexes(glyphs);
    line.Run.setPositions(positions);
    line.Width = qRound(x);
    return line;
}

void TGlyphText::Draw(QPainter& Canvas, const TLine& Line, int X, int Top) const {
    if (Line.ViaPainter) {
        Canvas.setFont(FFont);
        Canvas.drawText(X, Top + FAscent, Line.Text);
    } else if (!Line.Text.isEmpty()) {
        Canvas.drawGlyphRun(QPointF(X, Top + FAscent), Line.Run);
    }
}
