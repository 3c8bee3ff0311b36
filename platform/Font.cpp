/*
 * Turns a pixel height into a font, either directly or by trying smaller sizes until the line
 * fits.
 */
#include "platform/Font.h"

#include <QFontMetrics>

QFont CharacterHeightFont(const QString& Face, int Pixels) {
    QFont font(Face);
    font.setPixelSize(Pixels);
    return font;
}

QFont CellHeightFont(const QString& Face, int Pixels) {
    QFont font(Face);
    for (int size = Pixels; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= Pixels) break;
    }
    return font;
}
