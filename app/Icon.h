// Icon: the program's icon, a calendar page with a crescent moon.
//
// Drawn from shapes at whatever size is asked for, so the window icon stays
// sharp and the installed PNGs and the scalable SVG come from the same shapes.
//
//   form->setWindowIcon(YuelinIcon());
//   PaintIcon(256).save("yuelin.png");
//   IconSvg()  -> "<?xml ...><svg ... viewBox=\"0 0 256 256\"> ... </svg>\n"
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

class QPainter;
class QRectF;

void PaintIcon(QPainter& Painter, const QRectF& Box);
QImage PaintIcon(int Size);
QIcon YuelinIcon();
QString IconSvg();  // the same icon as SVG, 256 units square
