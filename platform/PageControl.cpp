#include "platform/PageControl.h"

#include <QScopedValueRollback>
#include <QTabBar>
#include <QToolButton>

#include "platform/Application.h"

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
    // The tabs are the one stop of the page control in the tab order; the
    // frame around the pages takes no focus and forwards none.
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::NoFocus);
    // The tabs never scroll; the bar's buttons for it stay hidden, and a
    // screen reader that finds them anyway hears them in the window's language.
    tabBar()->setUsesScrollButtons(false);
    for (QToolButton* button : tabBar()->findChildren<QToolButton*>())
        button->setAccessibleName(button->objectName() == QLatin1String("ScrollLeftButton") ? tr("向左捲動頁籤")
                                                                                             : tr("向右捲動頁籤"));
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
