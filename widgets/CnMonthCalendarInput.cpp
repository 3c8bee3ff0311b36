// The control's date, navigation, keyboard, mouse, hover tooltip and focus.
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <cmath>

#include "platform/Application.h"
#include "widgets/CnMonthCalendar.h"
#include "widgets/VirtualKey.h"

namespace {

bool InDateRange(double Day) { return Day >= MinDateDays && Day <= MaxDateDays; }

constexpr Qt::KeyboardModifiers HeldModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool IsArrow(int QtKey) {
    return QtKey == Qt::Key_Left || QtKey == Qt::Key_Right || QtKey == Qt::Key_Up || QtKey == Qt::Key_Down;
}

}  // namespace

// --- Date ---------------------------------------------------------------

void TCnMonthCalendar::SetDate(TDate Value) {
    const double day = DatePart(Value);
    if (!InDateRange(day)) throw EDateError();  // NaN too
    if (day == FDate) return;
    FDate = day;
    const TDate oldView = FViewDate;
    FViewDate = FDate;
    const TDate oldFirst = FFirstDate;
    UpdateDateFields();

    // The smallest repaint known to be enough, and the news for screen
    // readers; both even when the change handler throws, since the date has
    // changed by then.
    const auto repaint = [this, oldFirst, oldView] {
        AnnounceHighlight(oldView, oldFirst);
        if (FFirstDate != oldFirst) {
            update(FTitleRect);  // another month: title and grid, the weekday names stay
            update(FDaysRect);
        } else if (FNeedUpdate) {
            update(FPaintedSelectionRect);
            update(DateCellRect(FViewDate));
            // The solar month, and with it the title's Gan-Zhi, can change
            // inside a civil month.
            if (FShowGanZhi) update(FTitleRect);
        } else if (FShowGanZhi) {
            update(FTitleRect);
        }
    };
    try {
        Change();
    } catch (...) {
        repaint();
        throw;
    }
    repaint();
}

void TCnMonthCalendar::Change() {
    if (OnChange) OnChange(this);
    emit changed();
}

void TCnMonthCalendar::Click() {
    if (OnClick) OnClick(this);
    emit clicked();
}

void TCnMonthCalendar::SetTodayDate(TDate Value) {
    const TDate day = DatePart(Value);
    if (day == FToday) return;
    update(DateCellRect(FToday));  // an empty rectangle when the grid does not show it
    FToday = day;
    update(DateCellRect(FToday));
}

// --- Navigation ---------------------------------------------------------

void TCnMonthCalendar::StepTo(TDate NewDate) {
    if (!InDateRange(DatePart(NewDate))) throw EDateError();
    FNeedUpdate = true;
    SetDate(NewDate);
}

void TCnMonthCalendar::PriorYear() { StepTo(IncMonth(FDate, -12)); }
void TCnMonthCalendar::NextYear() { StepTo(IncMonth(FDate, 12)); }
void TCnMonthCalendar::PriorMonth() { StepTo(IncMonth(FDate, -1)); }
void TCnMonthCalendar::NextMonth() { StepTo(IncMonth(FDate, 1)); }
void TCnMonthCalendar::PriorDay() { StepTo(FDate - 1); }
void TCnMonthCalendar::NextDay() { StepTo(FDate + 1); }
void TCnMonthCalendar::PriorWeek() { StepTo(FDate - 7); }
void TCnMonthCalendar::NextWeek() { StepTo(FDate + 7); }
void TCnMonthCalendar::FirstDayOfMonth() { StepTo(EncodeDate(FYear, FMonth, 1)); }
// From the month's length, not from the 1st of the next month, which does not
// exist after December 9999.
void TCnMonthCalendar::LastDayOfMonth() { StepTo(EncodeDate(FYear, FMonth, DaysInGregorianMonth(FYear, FMonth))); }

// --- Keyboard -----------------------------------------------------------

void TCnMonthCalendar::KeyDown(quint16& Key, Qt::KeyboardModifiers Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    if (Shift & HeldModifiers) return;
    FNeedUpdate = true;
    switch (Key) {
    case VK_PRIOR: PriorMonth(); break;
    case VK_NEXT: NextMonth(); break;
    case VK_END: LastDayOfMonth(); break;
    case VK_HOME: FirstDayOfMonth(); break;
    case VK_LEFT: PriorDay(); break;
    case VK_UP: PriorWeek(); break;
    case VK_RIGHT: NextDay(); break;
    case VK_DOWN: NextWeek(); break;
    case VK_RETURN: Click(); break;  // Enter changes no date
    default: break;
    }
}

void TCnMonthCalendar::keyPressEvent(QKeyEvent* Event) {
    const quint16 original = VirtualKeyOf(Event->key());
    quint16 Key = original;
    const Qt::KeyboardModifiers Shift = Event->modifiers() & HeldModifiers;
    GuardHandler([&] { KeyDown(Key, Shift); });

    bool used = original != 0 && Key == 0;  // swallowed by OnKeyDown
    if (!Shift) {
        switch (original) {
        case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_RETURN:
            used = true;
            break;
        default: break;
        }
    }
    // Keys the control did not use go on to its parents.
    if (used)
        Event->accept();
    else
        Event->ignore();
}

bool TCnMonthCalendar::event(QEvent* Event) {
    // The arrow keys belong to the control: no shortcut of the window takes
    // them, so they never move the focus. Tab keeps its meaning.
    if (Event->type() == QEvent::ShortcutOverride && IsArrow(static_cast<QKeyEvent*>(Event)->key())) {
        Event->accept();
        return true;
    }
    if (Event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(Event);
        ShowCellToolTip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(Event);
}

// --- Hover --------------------------------------------------------------

void TCnMonthCalendar::ShowCellToolTip(const QPoint& P, const QPoint& GlobalP) {
    const int n = CellIndexAt(P);
    const QString text = CellDescription(n);
    if (text.isEmpty()) {
        FToolTipCell = -1;
        QToolTip::hideText();
        return;
    }
    FToolTipCell = n;
    // Bound to the cell: the tip goes when the pointer leaves it.
    QToolTip::showText(GlobalP, text, this, CellRect(n));
}

// --- Mouse --------------------------------------------------------------

void TCnMonthCalendar::SelectCellAt(int X, int Y) {
    const int n = CellIndexAt(QPoint(X, Y));
    if (!CellShowsDay(n)) return;  // outside the grid, or a blank cell beyond 0001 and 9999
    const TDate D = CellDate(n);
    if (D == FViewDate) return;
    const TDate oldView = FViewDate;
    FViewDate = D;
    update(FPaintedSelectionRect);
    update(CellRect(n).adjusted(1, 1, -1, -1));
    AnnounceHighlight(oldView, FFirstDate);
}

void TCnMonthCalendar::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
    setFocus(Qt::MouseFocusReason);
    if (Button == Qt::LeftButton) SelectCellAt(X, Y);
}

void TCnMonthCalendar::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
    if (Buttons & Qt::LeftButton) SelectCellAt(X, Y);
}

void TCnMonthCalendar::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
    if (Button == Qt::LeftButton) {
        FNeedUpdate = false;
        SetDate(FViewDate);
    }
}

void TCnMonthCalendar::mousePressEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton) FClicked = true;
    GuardHandler([&] { MouseDown(Event->button(), Event->modifiers(), p.x(), p.y()); });
    Event->accept();
}

void TCnMonthCalendar::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (OnDblClick) GuardHandler([&] { OnDblClick(this); });
    mousePressEvent(Event);  // the second press of a double click is a press
}

void TCnMonthCalendar::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    // A tooltip that is up follows the pointer to the next cell at once.
    if (FToolTipCell >= 0 && CellIndexAt(p) != FToolTipCell) {
        if (QToolTip::isVisible())
            ShowCellToolTip(p, Event->globalPosition().toPoint());
        else
            FToolTipCell = -1;
    }
    GuardHandler([&] { MouseMove(Event->buttons(), Event->modifiers(), p.x(), p.y()); });
    Event->accept();
}

void TCnMonthCalendar::mouseReleaseEvent(QMouseEvent* Event) {
    // Qt keeps sending the mouse here while a button is held, so a release
    // outside still commits; only a release inside is a click, and the click
    // comes first, while the date is still the old one.
    const QPoint p = Event->position().toPoint();
    const bool left = Event->button() == Qt::LeftButton;
    const bool click = left && FClicked && rect().contains(p);
    if (left) FClicked = false;
    if (click) GuardHandler([&] { Click(); });
    // Separately guarded: a failing click handler must not leave the highlight
    // away from the date.
    GuardHandler([&] { MouseUp(Event->button(), Event->modifiers(), p.x(), p.y()); });
    Event->accept();
}

// --- Focus --------------------------------------------------------------

// The focus frame is part of the selected cell's painting while the control
// has the focus; gaining or losing the focus repaints that cell, which draws
// or removes the frame. (No full repaint, which the base class would ask for.)
void TCnMonthCalendar::DoEnter() {
    update(FPaintedSelectionRect);
    // A screen reader is to read the day, not only the table: the cell's focus
    // goes out once the toolkit has told it of the calendar's.
    QMetaObject::invokeMethod(this, [this] { if (hasFocus()) AnnounceFocusedCell(); }, Qt::QueuedConnection);
}
void TCnMonthCalendar::DoExit() { update(FPaintedSelectionRect); }

void TCnMonthCalendar::focusInEvent(QFocusEvent*) { DoEnter(); }
void TCnMonthCalendar::focusOutEvent(QFocusEvent*) { DoExit(); }
