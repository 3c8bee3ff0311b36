// Icon: the program's icon, a calendar page with a crescent moon.
//
// Drawn from shapes at whatever size is asked for, so the window icon stays
// sharp and the installed PNGs come from the same drawing.
//
//   form->setWindowIcon(YuelinIcon());
//   PaintIcon(256).save("yuelin.png");
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;
class QRectF;

void PaintIcon(QPainter& Painter, const QRectF& Box);
QImage PaintIcon(int Size);
QIcon YuelinIcon();
