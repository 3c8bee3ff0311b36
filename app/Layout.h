// Layout: the font faces of the window's layout and the helpers that make its
// controls, each named by its layout name (its objectName, by which tests and
// the style sheet find it).
//
//   auto* unit = MakeLabel(page, "bsSkinStdLabel1", QStringLiteral("年"), 71, 8, 12, 13);
//   auto* edit = Named(new TEdit(page), "bsSkinEdit1");
#pragma once

#include <QString>

#include "platform/Label.h"

// The faces of the layout; InstallFontSubstitutions maps them onto installed fonts.
inline const QString Tahoma = QStringLiteral("Tahoma");
inline const QString Arial = QStringLiteral("Arial");
inline const QString SongTi = QStringLiteral("宋体");
inline const QString MingLiU = QStringLiteral("新細明體");

template <typename Object>
Object* Named(Object* O, const char* Name) {
    O->setObjectName(QString::fromUtf8(Name));
    return O;
}

inline TLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Caption, int Left, int Top, int Width,
                         int Height) {
    auto* label = Named(new TLabel(Parent), Name);
    label->setGeometry(Left, Top, Width, Height);
    label->SetCaption(Caption);
    return label;
}
