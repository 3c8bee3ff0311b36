// Skin: the window's look, one style sheet compiled into the program.
//
// A light, calm look: pale blue-grey surfaces, white panels and inputs, thin
// grey borders and one slate-blue accent for the selected tab, focus and
// hover. Fonts are not part of it; the layout sets them.
//
//   ApplySkin(form);
#pragma once

#include <QString>

class QWidget;

const QString& SkinStyleSheet();
void ApplySkin(QWidget* Form);
