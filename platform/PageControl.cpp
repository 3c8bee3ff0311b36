#include "platform/PageControl.h"

#include <QScopedValueRollback>

#include "platform/Application.h"

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
    // The tabs are the one stop of the page control in the tab order; the
    // frame around the pages takes no focus and forwards none.
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!FQuiet && OnChange) GuardHandler([this] { OnChange(this); });
    });
}

int TPageControl::AddPage(QWidget* Page, const QString& Caption) {
    QScopedValueRollback quiet(FQuiet, true);
    return addTab(Page, Caption);
}

void TPageControl::SetActivePageIndex(int Index) {
    QScopedValueRollback quiet(FQuiet, true);
    setCurrentIndex(Index);
}
