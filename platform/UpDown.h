// UpDown: an up-down spinner tied to one edit.
//
// It holds a minimum, a maximum and a position within them. Setting the
// position, or stepping it with the arrow buttons or with the Up and Down keys
// in the edit, writes the position into the edit as plain decimal digits, which
// runs the edit's change handler. A step starts from the number the edit shows
// when it shows one in range, so typing 2000 and stepping up gives 2001; it
// stops at the ends of the range.
//
//   auto* spin = new TUpDown(page);
//   spin->SetAssociate(yearEdit);
//   spin->SetRange(1, 2100);
//   spin->SetPosition(2024);   // yearEdit shows "2024"
#pragma once

#include <QWidget>

class TEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* Parent = nullptr);

    void SetAssociate(TEdit* Edit);
    TEdit* Associate() const { return FAssociate; }

    void SetRange(int Min, int Max);
    int Min() const { return FMin; }
    int Max() const { return FMax; }

    int Position() const { return FPosition; }
    void SetPosition(int Value);

    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int Delta);

    // What screen readers call the two arrow buttons.
    void SetButtonNames(const QString& Up, const QString& Down);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TEdit* FAssociate = nullptr;
    QToolButton* FUp;
    QToolButton* FDown;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};
