// The control's mode, and the menus that offer it.
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

#include "platform/Application.h"
#include "widgets/CnMonthCalendar.h"

TCnCalMode TCnMonthCalendar::Mode() const {
    if (FCalStyle == csNone) return TCnCalMode::DayNumbers;
    return FShowGanZhi ? TCnCalMode::GanZhi : TCnCalMode::LunarDays;
}

void TCnMonthCalendar::SetMode(TCnCalMode Value) {
    const TCnCalMode before = Mode();
    if (Value == before) return;
    // One change, one signal: the fields first, then the layout and the paint.
    FShowGanZhi = Value == TCnCalMode::GanZhi;
    FCalStyle = Value == TCnCalMode::DayNumbers ? csNone : FTextStyle;
    CalcLayout();
    update();
    ModeSet(before);
}

void TCnMonthCalendar::ModeSet(TCnCalMode Before) {
    if (Mode() != Before) emit modeChanged();
}

void TCnMonthCalendar::AddModeActions(QMenu* Menu) {
    const struct {
        TCnCalMode Mode;
        const char* Name;
        const char* Text;
    } modes[] = {
        //: The month calendar's mode: each day with its lunar day (or term, festival, month).
        {TCnCalMode::LunarDays, "ModeLunarDays", QT_TR_NOOP("農曆日期")},
        //: The month calendar's mode: each day with its Gan-Zhi.
        {TCnCalMode::GanZhi, "ModeGanZhi", QT_TR_NOOP("干支")},
        //: The month calendar's mode: the day numbers alone.
        {TCnCalMode::DayNumbers, "ModeDayNumbers", QT_TR_NOOP("只有日期")},
    };
    auto* group = new QActionGroup(Menu);
    group->setExclusive(true);
    for (const auto& m : modes) {
        QAction* action = Menu->addAction(tr(m.Text));
        action->setObjectName(QLatin1String(m.Name));
        action->setCheckable(true);
        action->setChecked(Mode() == m.Mode);
        group->addAction(action);
        const TCnCalMode mode = m.Mode;
        // The menu may outlive the calendar (a tray's), or the calendar it.
        const QPointer<TCnMonthCalendar> calendar(this);
        connect(action, &QAction::triggered, action, [calendar, mode] {
            if (calendar) calendar->SetMode(mode);
        });
        connect(this, &TCnMonthCalendar::modeChanged, action, [this, action, mode] { action->setChecked(Mode() == mode); });
    }
}

void TCnMonthCalendar::contextMenuEvent(QContextMenuEvent* Event) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("CalendarModeMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // From the keyboard, for the highlighted day and at it, rather than at the pointer.
    const bool keyboard = Event->reason() == QContextMenuEvent::Keyboard;
    const int cell = keyboard ? HighlightedCell() : CellIndexAt(Event->pos());
    if (OnContextMenu) {
        GuardHandler([&] { OnContextMenu(menu, cell); });
        menu->addSeparator();
    }
    AddModeActions(menu);
    const QPoint at = keyboard && cell >= 0 ? mapToGlobal(CellRect(cell).center()) : Event->globalPos();
    menu->popup(at);
    Event->accept();
}
