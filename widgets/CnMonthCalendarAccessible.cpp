/*
 * Exposes the month calendar to Qt's accessibility layer and sends the events that follow a moving
 * highlight. Qt calls Factory for a widget, which yields a table for the calendar or a button for
 * a label; the table in turn creates and registers a cell object the first time someone asks for
 * it. Cells hold just the calendar and their number and query the calendar on every call, so a
 * change of month needs no update here. One numbering ties the parts together: a cell's grid
 * number is also its child index in the table and the child number in the events.
 * AnnounceHighlight expects the calendar's fields to be updated already and receives the values
 * from before.
 */
#include "widgets/CnMonthCalendarAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

#include "widgets/CnMonthCalendar.h"
#include "widgets/NavigationLabel.h"

namespace {

class TCalendarCell;

// The calendar: a table whose children are the 42 cells, then the four labels.
class TCalendarTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TCalendarTable(TCnMonthCalendar* Calendar) : QAccessibleWidget(Calendar, QAccessible::Table) {}
    // Cells have no QObject whose destruction could make Qt drop them, so the table removes them
    // from the registry itself. An id of 0 marks a cell that was never requested.
    ~TCalendarTable() override {
        for (QAccessible::Id id : FCellIds)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    TCnMonthCalendar* Calendar() const { return static_cast<TCnMonthCalendar*>(widget()); }

    // The cell objects live as long as the table; Qt's registry owns them.
    QAccessibleInterface* Cell(int N) const;

    void* interface_cast(QAccessible::InterfaceType T) override {
        if (T == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(T);
    }

    // An accessible name set on the widget wins; the calendar's title is the fallback.
    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name && Calendar()->accessibleName().isEmpty()) return Calendar()->TitleText();
        return QAccessibleWidget::text(T);
    }

    // The 4 must match the number of entries in NavigationLabels(), because child() indexes that
    // list with whatever lies past the cells.
    int childCount() const override { return TCnMonthCalendar::CellCount + 4; }
    // Indexes 0 to 41 are cells and 42 to 45 labels: index 44 gives label 44 - 42 = 2.
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= childCount()) return nullptr;
        if (Index < TCnMonthCalendar::CellCount) return Cell(Index);
        return QAccessible::queryAccessibleInterface(Calendar()->NavigationLabels()[Index - TCnMonthCalendar::CellCount]);
    }
    // Comparing pointers works because Cell() returns the same registered object each time. The
    // search creates cells as it goes, so looking up a label brings all 42 into being.
    int indexOfChild(const QAccessibleInterface* Child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == Child) return i;
        return -1;
    }
    // X and Y are screen coordinates. Visible labels are tried before the grid, and a point on
    // neither gives null.
    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint local = Calendar()->mapFromGlobal(QPoint(X, Y));
        for (TNavigationLabel* label : Calendar()->NavigationLabels())
            if (label->isVisible() && label->geometry().contains(local))
                return QAccessible::queryAccessibleInterface(label);
        const int n = Calendar()->CellIndexAt(local);
        return n >= 0 ? Cell(n) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int n = Calendar()->HighlightedCell();
        return Calendar()->hasFocus() && n >= 0 ? Cell(n) : nullptr;
    }

    // --- QAccessibleTableInterface: one selected cell, the highlighted one.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row 2, column 3 is cell 2 * 7 + 3 = 17; columnIndex() and rowIndex() of the cell undo this.
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        if (Row < 0 || Row >= rowCount() || Column < 0 || Column >= columnCount()) return nullptr;
        return Cell(Row * TCnMonthCalendar::ColumnCount + Column);
    }
    int selectedCellCount() const override { return Calendar()->HighlightedCell() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int n = Calendar()->HighlightedCell();
        return n >= 0 ? QList<QAccessibleInterface*>{Cell(n)} : QList<QAccessibleInterface*>{};
    }
    QString columnDescription(int Column) const override {
        return Column >= 0 && Column < columnCount() ? Calendar()->WeekdayName(Column) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return TCnMonthCalendar::ColumnCount; }
    int rowCount() const override { return TCnMonthCalendar::RowCount; }
    // The selection is a single cell, so no whole row or column ever counts as selected, and the
    // select and unselect requests below are refused with false.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells read the calendar afresh: nothing to update.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Filled on demand by the const Cell(), hence mutable; 0 means not created yet.
    mutable std::array<QAccessible::Id, TCnMonthCalendar::CellCount> FCellIds{};
};

// Cell N of the grid, whatever day it shows at the moment.
class TCalendarCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCalendarCell(TCnMonthCalendar* Calendar, int N) : FCalendar(Calendar), FN(N) {}

    // False once the calendar is destroyed. The methods that read the calendar use the pointer
    // unchecked, so callers must test this first.
    bool isValid() const override { return !FCalendar.isNull(); }
    // A cell is no QObject, which is why events about it are sent for the calendar with a child
    // number.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FCalendar->window()->windowHandle(); }
    void* interface_cast(QAccessible::InterfaceType T) override {
        return T == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FCalendar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text T) const override {
        switch (T) {
        case QAccessible::Name:
            //: Between the facts of a day as a screen reader reads its cell.
            return FCalendar->CellDescription(FN, TCnMonthCalendar::tr("，"));
        // Only a day outside the calendar's month gets a description. Such a day lies wholly
        // before or after that month, so comparing it with Date() tells the side: with 17 March
        // 2010 as the date, 28 February has month 2, not 3, and is earlier, hence the previous
        // month.
        case QAccessible::Description: {
            int y, m, d;
            const TDate day = FCalendar->CellDate(FN);
            if (!FCalendar->CellShowsDay(FN) || !DecodeDate(day, y, m, d) || m == FCalendar->Month()) return {};
            return day < FCalendar->Date() ? TCnMonthCalendar::tr("上個月的日子") : TCnMonthCalendar::tr("下個月的日子");
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Only the corner is mapped to the screen; the size carries over unchanged.
    QRect rect() const override {
        const QRect r = FCalendar->CellRect(FN);
        return QRect(FCalendar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !FCalendar->isVisible();
        s.disabled = !FCalendar->CellShowsDay(FN);  // a blank cell beyond 0001 or 9999
        s.focusable = true;
        s.selectable = true;
        s.selected = isSelected();
        // Derived from the selection, so at most one cell reports focus, and none while the
        // calendar lacks it.
        s.focused = s.selected && FCalendar->hasFocus();
        return s;
    }

    // --- QAccessibleTableCellInterface.
    bool isSelected() const override { return FCalendar->HighlightedCell() == FN; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Cell 17 gives column 17 % 7 = 3 and, below, row 17 / 7 = 2.
    int columnIndex() const override { return FN % TCnMonthCalendar::ColumnCount; }
    int rowIndex() const override { return FN / TCnMonthCalendar::ColumnCount; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TCnMonthCalendar> FCalendar;
    int FN;
};

// Defined after TCalendarCell because creating one needs the complete type. The id is stored on
// the first request, and later requests look up that same object, which indexOfChild() relies on.
QAccessibleInterface* TCalendarTable::Cell(int N) const {
    if (N < 0 || N >= TCnMonthCalendar::CellCount) return nullptr;
    if (!FCellIds[N]) FCellIds[N] = QAccessible::registerAccessibleInterface(new TCalendarCell(Calendar(), N));
    return QAccessible::accessibleInterface(FCellIds[N]);
}

// A navigation label: a button that a screen reader can press.
class TNavigationButton : public QAccessibleWidget {
public:
    explicit TNavigationButton(TNavigationLabel* Label) : QAccessibleWidget(Label, QAccessible::Button) {}

    // Falls back to the label's visible text when no accessible name is set.
    QString text(QAccessible::Text T) const override {
        const QString own = QAccessibleWidget::text(T);
        if (T == QAccessible::Name && own.isEmpty()) return static_cast<TNavigationLabel*>(widget())->text();
        return own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Goes through the label's Click(); any action name other than press is ignored.
    void doAction(const QString& Action) override {
        if (Action == pressAction()) static_cast<TNavigationLabel*>(widget())->Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Returning null tells Qt that this factory does not handle the object, so it can try others. Qt
// takes ownership of what is returned.
QAccessibleInterface* Factory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TCnMonthCalendar"))
        if (auto* calendar = qobject_cast<TCnMonthCalendar*>(Object)) return new TCalendarTable(calendar);
    if (ClassName == QLatin1String("TNavigationLabel"))
        if (auto* label = qobject_cast<TNavigationLabel*>(Object)) return new TNavigationButton(label);
    return nullptr;
}

// Cell can be passed as the child number directly because the cells come first among the table's
// children.
void Announce(TCnMonthCalendar* Calendar, QAccessible::Event Type, int Cell) {
    QAccessibleEvent event(Calendar, Type);
    event.setChild(Cell);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallCnMonthCalendarAccessibility() {
    // installFactory returns nothing, so the comma expression supplies the value for the static,
    // whose initialiser runs only once.
    static const bool installed = (QAccessible::installFactory(&Factory), true);
    (void)installed;
}

// SetDate and SelectCellAt call this after changing the fields. SelectCellAt passes the current
// first date, so a highlight moved by the mouse never takes the reset branch.
void TCnMonthCalendar::AnnounceHighlight(TDate OldView, TDate OldFirst) {
    if (!QAccessible::isActive()) return;
    if (FFirstDate != OldFirst) {
        // Another month: every cell names another day, and the title changed.
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    } else if (FViewDate != OldView) {
        // The grid has not moved in this branch, so the old day's index still names the cell that
        // lost the highlight. After a reset it would name another day, so no removal is sent
        // there.
        if (const int old = CellIndexOf(OldView); old >= 0) Announce(this, QAccessible::SelectionRemove, old);
        if (FShowGanZhi) {  // the title names the solar month, which can change inside a civil month
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    } else {
        // Reached, for example, when releasing the mouse commits a day of the same month that was
        // already announced while it was being highlighted; this avoids reading it twice.
        return;
    }
    const int n = HighlightedCell();
    if (n < 0) return;
    Announce(this, QAccessible::Selection, n);
    // Selection is announced even without keyboard focus, focus only with it.
    if (hasFocus()) Announce(this, QAccessible::Focus, n);
}

// Does not test for keyboard focus itself; DoEnter checks hasFocus() just before the queued call.
void TCnMonthCalendar::AnnounceFocusedCell() {
    const int n = HighlightedCell();
    if (QAccessible::isActive() && n >= 0) Announce(this, QAccessible::Focus, n);
}
