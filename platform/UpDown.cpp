/*
 * Steps a bounded number and shows it in the associated edit. Arrow clicks and the edit's Up and
 * Down keys both lead to Step, which takes over the number shown and passes the new one to
 * SetPosition, which clamps it and writes it back. The keys arrive through an event filter, before
 * the edit handles them.
 */
#include "platform/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

#include "platform/Application.h"
#include "platform/Edit.h"

TUpDown::TUpDown(QWidget* Parent) : QWidget(Parent), FUp(new QToolButton(this)), FDown(new QToolButton(this)) {
    int row = 0;
    for (QToolButton* button : {FUp, FDown}) {
        button->setObjectName(row++ == 0 ? QStringLiteral("up") : QStringLiteral("down"));
        button->setArrowType(button == FUp ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(80);
        // A click on an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(FUp, &QToolButton::clicked, this, [this] { GuardHandler([this] { Step(+1); }); });
    connect(FDown, &QToolButton::clicked, this, [this] { GuardHandler([this] { Step(-1); }); });
    setFocusPolicy(Qt::NoFocus);
}

void TUpDown::SetAssociate(TEdit* Edit) {
    // The filter leaves the old edit before the new one gets it; null just detaches.
    if (FAssociate) FAssociate->removeEventFilter(this);
    FAssociate = Edit;
    if (FAssociate) FAssociate->installEventFilter(this);
}

void TUpDown::SetRange(int Min, int Max) {
    FMin = Min;
    // Keeps the range valid for std::clamp, which needs low <= high: SetRange(5, 1) gives 5 to 5.
    // A position moved by the new range is not written to the edit here.
    FMax = std::max(Min, Max);
    FPosition = std::clamp(FPosition, FMin, FMax);
}

void TUpDown::SetPosition(int Value) {
    FPosition = std::clamp(Value, FMin, FMax);
    if (FAssociate) FAssociate->SetText(QString::number(FPosition));
}

void TUpDown::Step(int Delta) {
    if (FAssociate) {
        bool isNumber = false;
        const int shown = FAssociate->Text().toInt(&isNumber);
        // Other text is ignored and the step starts from the last position: with range 1 to 2100
        // and position 2024, "9999" stepped up gives 2025.
        if (isNumber && shown >= FMin && shown <= FMax) FPosition = shown;
    }
    SetPosition(FPosition + Delta);
}

void TUpDown::SetButtonNames(const QString& Up, const QString& Down) {
    FUp->setAccessibleName(Up);
    FDown->setAccessibleName(Down);
}

bool TUpDown::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FAssociate && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            GuardHandler([&] { Step(key == Qt::Key_Up ? +1 : -1); });
            // Handled here, so the edit does not see the key.
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    const int upper = height() / 2;
    FUp->setGeometry(0, 0, width(), upper);
    FDown->setGeometry(0, upper, width(), height() - upper);
}
