// Font: fonts by face and by a height in pixels, the two ways a layout gives them.
//
// A character height is the em size (what QFont::setPixelSize takes); a cell
// height is the full line, ascent plus descent, so the font chosen is the
// largest whose line fits that many pixels.
//
//   CharacterHeightFont("Tahoma", 16)  -> DejaVu Sans, 16 px em
//   CellHeightFont("Arial", 14)        -> Liberation Sans, 12 px em (14 px line)
#pragma once

#include <QFont>
#include <QString>

QFont CharacterHeightFont(const QString& Face, int Pixels);
QFont CellHeightFont(const QString& Face, int Pixels);
