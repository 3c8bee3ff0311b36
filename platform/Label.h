// Label: a caption on a transparent background that can follow its text.
//
// With AutoSize on (the default) the width follows the caption; the height
// stays as laid out, so rows of labels keep their spacing. A left click
// released over the label raises OnClick. A label that shows a value can
// carry the caption of that value for screen readers (SetAccessiblePrefix).
//
//   auto* label = new TLabel(panel);
//   label->setGeometry(62, 18, 32, 19);
//   label->SetCaption("甲子");   // width becomes that of the text
#pragma once

#include <QLabel>
#include <functional>

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Caption);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    // What a screen reader hears before the caption: with "陽曆：" a label
    // showing "16-March-2010 (Tuesday)" is named "陽曆：16-March-2010 (Tuesday)",
    // and the name follows the caption. Empty: the caption alone.
    void SetAccessiblePrefix(const QString& Prefix);

    std::function<void(QObject* Sender)> OnClick;

protected:
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

    void FitWidth();

private:
    void UpdateAccessibleName();

    QString FAccessiblePrefix;
    bool FAutoSize = true;
    bool FPressed = false;
};
