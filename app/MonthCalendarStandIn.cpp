/*
 * Holds one date with its decoded year, month and day, paints it as a title and a day line, and
 * reports changes and clicks through handlers. The constructor fills the fields directly, so the
 * first date raises no OnChange; later dates come in through SetDate.
 */
#include "app/MonthCalendarStandIn.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/FormatDateTime.h"

TCnMonthCalendar::TCnMonthCalendar(QWidget* Parent) : QWidget(Parent) {
    setFocusPolicy(Qt::StrongFocus);
    FDate = Today();
    int y, m, d;
    DecodeDate(FDate, y, m, d);
    FYear = static_cast<quint16>(y);
    FMonth = static_cast<quint16>(m);
    FDay = static_cast<quint16>(d);
}

void TCnMonthCalendar::SetDate(TDate Value) {
    if (DatePart(Value) == FDate) return;
    int y, m, d;
    // Decoding into locals first means that a date that cannot be decoded throws with the old date
    // still held.
    if (!DecodeDate(Value, y, m, d)) throw EDateError();
    FDate = Value;
    FYear = static_cast<quint16>(y);
    FMonth = static_cast<quint16>(m);
    FDay = static_cast<quint16>(d);
    update();
    // Raised last, so that the handler reads the new date in all the fields.
    if (OnChange) OnChange(this);
}

void TCnMonthCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRect title(0, 0, width(), 36);
    painter.fillRect(title, palette().highlight());
    painter.setPen(palette().highlightedText().color());
    painter.setFont(font());
    painter.drawText(title, Qt::AlignCenter, QString::fromStdString(FormatDateTime("yyyy年mm月", FDate)));
    painter.setPen(palette().text().color());
    painter.drawText(rect().adjusted(0, title.height(), 0, 0), Qt::AlignCenter,
                     QString::fromStdString(FormatDateTime("dd (dddd)", FDate)));
}

void TCnMonthCalendar::mouseReleaseEvent(QMouseEvent* Event) {
    QWidget::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        GuardHandler([this] { OnClick(this); });
}
