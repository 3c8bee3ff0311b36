// Texts drawn from glyphs must look and measure exactly as QPainter draws them.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "widgets/GlyphText.h"

namespace {

// The reference image. drawText takes the baseline, so the ascent is added to put the top of the
// text at y = 5. Whatever exceeds 360 by 120 pixels is cut off in both images.
QImage ByPainter(const QFont& Font, const QString& Text) {
    QImage img(360, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(Font);
    p.setPen(QColor(10, 20, 200));
    p.drawText(3, 5 + QFontMetrics(Font).ascent(), Text);
    return img;
}

QImage ByGlyphs(const QFont& Font, const QString& Text) {
    QImage img(360, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // If Draw used the painter's font instead of the one given to TGlyphText, the images would
    // differ.
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));  // not the font drawn with
    p.setPen(QColor(10, 20, 200));
    const TGlyphText glyphs(Font);
    // Takes the top of the text, not the baseline, hence the plain 5 where ByPainter adds the
    // ascent.
    glyphs.Draw(p, glyphs.Layout(Text), 3, 5);
    return img;
}

// Runs 2 faces, 5 sizes, 2 weights and 8 texts, 160 combinations, the empty text among them. Width
// and height are compared apart from the pixels, since an image does not show a wrong advance
// after the last character.
TEST(GlyphText, DrawsAndMeasuresAsQPainterDoes) {
    const QString texts[] = {QStringLiteral("15"),        QStringLiteral("2010年3月"), QStringLiteral("廿九"),
                             QStringLiteral("閏十一月"),   QStringLiteral("庚寅(虎)年戊寅月"), QStringLiteral("驚蟄"),
                             QStringLiteral("Wed"),       QString()};
    for (const char* face : {"宋体", "DejaVu Sans"})  // the second lacks the ideographs: QPainter falls back
        for (int size : {5, 9, 14, 25, 40})
            for (bool bold : {false, true})
                for (const QString& text : texts) {
                    QFont font{QString::fromUtf8(face)};
                    font.setPointSize(size);
                    font.setBold(bold);
                    const std::string what = std::string(face) + " " + std::to_string(size) + (bold ? " bold " : " ") +
                                             text.toStdString();
                    const TGlyphText glyphs(font);
                    EXPECT_EQ(glyphs.Layout(text).Width, QFontMetrics(font).horizontalAdvance(text)) << what;
                    EXPECT_EQ(glyphs.Height(), QFontMetrics(font).height()) << what;
                    EXPECT_EQ(ByGlyphs(font, text), ByPainter(font, text)) << what;
                }
}

// One character the font lacks is enough to need QPainter's fallback to another font. Two letters
// such as "fi" need it as well, because a ligature may replace their separate glyphs, while digits
// do not.
TEST(GlyphText, MissingCharactersGoThroughThePainter) {
    QFont latin(QStringLiteral("DejaVu Sans"));
    latin.setPointSize(12);
    EXPECT_TRUE(TGlyphText(latin).Layout(QStringLiteral("九")).ViaPainter);
    EXPECT_FALSE(TGlyphText(latin).Layout(QStringLiteral("31")).ViaPainter);
    EXPECT_TRUE(TGlyphText(latin).Layout(QStringLiteral("fi")).ViaPainter);  // letters may join
    EXPECT_FALSE(TGlyphText(QFont(QStringLiteral("宋体"), 12)).Layout(QStringLiteral("九")).ViaPainter);
}

}  // namespace
