// Button: a push button whose click runs a handler.
//
// The caption may carry a mnemonic ("計算(&C)": Alt+C clicks it). Enter in
// another control never clicks it on its own.
//
//   auto* calc = new TButton("計算(&C)", page);
//   calc->OnClick = [&](QObject*) { Calculate(); };
#pragma once

#include <QPushButton>
#include <functional>

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(const QString& Caption, QWidget* Parent = nullptr);

    std::function<void(QObject* Sender)> OnClick;
};
