// Skin: the window's look, one light and one dark scheme.
//
// The light scheme is calm: pale blue-grey surfaces, white panels and inputs,
// thin grey borders and one slate-blue accent. The dark scheme is the same
// look on dark slate surfaces. The application palette picks the scheme: dark
// when its window text is lighter than its window (Qt 6.4 has no colour-scheme
// query). A scheme is applied whole: the window's palette (every role, so the
// month calendar's system colours come from it), a style sheet made from the
// same colours, and the calendar's colours that would not read on a dark
// panel. Nothing of the desktop's palette mixes into it, so every text keeps
// its contrast whatever the desktop's colours. The report area's scroll bar
// is slim and its text close to the edge, so that each line of the report's
// solar-term table fits one row. Fonts are not part of it; the layout sets them.
//
//   ApplySkin(form, calendar, reportArea);   // at creation, and when the application palette changes
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "widgets/Color.h"

class QWidget;
class TCnMonthCalendar;
class TMemo;

struct TSkinScheme {
    bool Dark;
    QColor Face;          // the window
    QColor Panel;         // the today panel and the month calendar
    QColor Page;          // the query page
    QColor Text;          // labels, tabs, buttons, the calendar's days
    QColor Dim;           // the calendar's days of other months
    QColor Heading;       // the today panel's title and the link
    QColor LinkHover;
    QColor Accent;        // selection, the calendar's title band and highlighted day
    QColor AccentText;
    QColor Border, BorderStrong;
    QColor InputBack, InputText, InputBorder, InputBorderHover;
    QColor ButtonTop, ButtonBottom, ButtonBorder, ButtonHoverTop, ButtonHoverBottom, ButtonHoverBorder, ButtonPressed;
    QColor Tab, TabHover;
    QColor Spin, SpinHover, SpinPressed;
    QColor MemoBack, MemoText;
    QColor ScrollTrack, ScrollHandle, ScrollHandleHover;
    QColor SplitterFrom, SplitterTo;
    QColor ToolTipBack, ToolTipBorder;
    // The month calendar's colours that are not system colours of the palette.
    TColor WeekText, Sunday, Saturday, Festival;
    // The fills of the badges of days off (休) and make-up working days (班),
    // whose characters take the panel's colour: at least 4.5:1 against it.
    TColor OffBadge, WorkBadge;
    // The mark of the user's own days: at least 3:1 against the panel, and
    // apart from the reds.
    TColor OwnDay;
};

const TSkinScheme& LightScheme();
const TSkinScheme& DarkScheme();
// Whether a palette is a dark one: its window text lighter than its window.
bool IsDarkPalette(const QPalette& Palette);

QPalette SkinPalette(const TSkinScheme& Scheme);
QString SkinStyleSheet(const TSkinScheme& Scheme);

// The report area's space between its frame and its text, in pixels.
inline constexpr qreal ReportMargin = 1;

// Applies the scheme the application palette asks for to a window and every
// widget in it; Calendar and ReportArea, two of them, take the calendar's own
// colours and the report's margin.
void ApplySkin(QWidget* Window, TCnMonthCalendar* Calendar, TMemo* ReportArea);
