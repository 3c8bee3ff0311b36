// LinkLabel: a label that opens a web address in the desktop's browser.
//
// It shows a hand cursor and an underlined caption with a soft glow; a click
// hands the address to the desktop's URL opener (xdg-open on Linux).
//
//   auto* link = new TLinkLabel(panel);
//   link->SetCaption("Qorvane Blog");
//   link->SetUrl(QUrl("https://github.com/qorvane/yuelin"));
#pragma once

#include <QUrl>

#include "platform/Label.h"

class TLinkLabel : public TLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* Parent = nullptr);

    QUrl Url() const { return FUrl; }
    void SetUrl(const QUrl& Url) { FUrl = Url; }

    // A glow of the given radius behind the caption; 0 removes it. It is
    // white behind a dark caption and black behind a light one, so it only
    // ever sets the caption off.
    void SetGlowSize(int Size);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void ColourGlow();

    QUrl FUrl;
};
