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

// The icon's red, which its page's band has.
inline constexpr QRgb IconRed = 0xb83b32;

void PaintIcon(QPainter& Painter, const QRectF& Box);
// The icon's page alone, in the icon's paper and outline colours: Page with
// rounded corners, a band of Band pixels in BandColour along its top, an
// outline of Outline pixels. The tray's picture is such a page too.
void PaintCalendarPage(QPainter& Painter, const QRectF& Page, qreal Radius, qreal Band, const QColor& BandColour,
                       qreal Outline);
QImage PaintIcon(int Size);
QIcon YuelinIcon();
QString IconSvg();  // the same icon as SVG, 256 units square
