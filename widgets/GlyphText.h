// GlyphText: short texts drawn straight from a font's glyphs.
//
// QPainter shapes every text it draws and looks its font up again after each
// font change; the month calendar draws some ninety short texts in four fonts
// on every full paint. A TGlyphText prepares its font once and lays a text out
// from the font's glyph indices and advances alone, which for the calendar's
// texts (digits, ideographs and a few marks, which shaping never joins) gives
// the pixels QPainter::drawText gives, several times faster. A text with a
// character the font lacks is left to QPainter, whose fallback fonts supply it.
//
//   TGlyphText day(font);
//   const TGlyphText::TLine line = day.Layout("15");
//   day.Draw(painter, line, x, top);   // top-left corner at (x, top)
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>

class QPainter;
class QPaintDevice;

class TGlyphText {
public:
    struct TLine {
        QString Text;
        QGlyphRun Run;
        int Width = 0;           // pixels, as QFontMetrics::horizontalAdvance gives it
        bool ViaPainter = false; // the font lacks a character
    };

    TGlyphText() = default;
    // The font as it measures on Device (its resolution); null: the screen's.
    explicit TGlyphText(const QFont& Font, const QPaintDevice* Device = nullptr);

    const QFont& Font() const { return FFont; }
    int Height() const { return FHeight; }  // as QFontMetrics::height
    int Ascent() const { return FAscent; }

    TLine Layout(const QString& Text) const;
    // Draws a line with its top-left corner at (X, Top), in the painter's pen.
    void Draw(QPainter& Canvas, const TLine& Line, int X, int Top) const;

private:
    QFont FFont;
    QRawFont FRaw;
    int FHeight = 0;
    int FAscent = 0;
};
