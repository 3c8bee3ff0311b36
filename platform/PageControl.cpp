#include "platform/PageControl.h"

#include <QScopedValueRollback>

#include "platform/Application.h"

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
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
