/*
 * Forwards each click of the button to OnClick through GuardHandler; with no handler set, a click
 * is ignored.
 */
#include "platform/Button.h"

#include "platform/Application.h"

TButton::TButton(const QString& Caption, QWidget* Parent) : QPushButton(Caption, Parent) {
    setAutoDefault(false);
    setAutoRepeat(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) GuardHandler([this] { OnClick(this); });
    });
}
