// TrayIconImage: today as the tray shows it, a small page of a tear-off
// calendar with the lunar day on it ("十五"; "15" in English), drawn from
// shapes and text at whatever size the tray asks for and at the screen's
// scale, so it is sharp at 16, 22 or 24 pixels and at twice that. The day
// of a festival has its lunar day in the festival colour, and a day off by
// the schedule a green band instead of the red one.
//
//   const TTrayDay day = TrayDayOf(facts, UiNames());   // {"十五", festival: true, day off: true}
//   trayIcon->setIcon(TrayIconOf(day));
//   PaintTrayIcon(day, 22, 2.0)   -> a 44 x 44 image of device pixel ratio 2
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include "calendar/DayFacts.h"
#include "calendar/Names.h"

class QPainter;
class QPainterPath;
class QRectF;

struct TTrayDay {
    QString Text;          // the lunar day, in the names' cell form
    bool Festival = false;
    bool DayOff = false;

    friend bool operator==(const TTrayDay&, const TTrayDay&) = default;
};

TTrayDay TrayDayOf(const TDayFacts& Facts, const TNames& Names);
void PaintTrayIcon(QPainter& Painter, const QRectF& Box, const TTrayDay& Day);
QImage PaintTrayIcon(const TTrayDay& Day, int Size, qreal Scale = 1);
// The same from the day's text outlines made once (TrayTextOutline), as an
// icon drawn again and again does.
QPainterPath TrayTextOutline(const QString& Text);
void PaintTrayIcon(QPainter& Painter, const QRectF& Box, const TTrayDay& Day, const QPainterPath& TextOutline);
QImage PaintTrayIcon(const TTrayDay& Day, int Size, qreal Scale, const QPainterPath& TextOutline);
// An icon whose every size and scale is drawn afresh.
QIcon TrayIconOf(const TTrayDay& Day);
