// NavigationLabel: a small text label that acts as a button.
//
// A left-button press and release on the label runs OnClick; to screen
// readers it is a button with its accessible name. The label never
// takes the keyboard focus and keeps its presses and moves to itself, so
// clicking or dragging on it moves neither the focus nor anything of the
// widget underneath. Its background is
// transparent, it sizes itself to its text when it is given its look and
// draws that text in its own colour, whatever colour a style sheet gives
// labels.
#pragma once

#include <QLabel>
#include <functional>

class TNavigationLabel : public QLabel {
    Q_OBJECT

public:
    TNavigationLabel(const QString& Caption, QWidget* Parent);

    std::function<void()> OnClick;
    // What a click does: runs OnClick (a screen reader's press comes here).
    void Click();

    // The label's font and text colour, resized to its text; nothing happens
    // when both are already so and the label has its size.
    void SetLook(const QFont& Font, const QColor& TextColor);
    QColor TextColor() const { return FTextColor; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    bool FPressed = false;
    bool FFitted = false;  // sized to its text in its look
    QColor FTextColor{Qt::white};
};
