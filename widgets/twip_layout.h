#pragma once
// Placing a window's controls at the twip positions of its layout.
#include <QLabel>
#include <QWidget>

#include "widgets/twips.h"

namespace TwipUnits {

// The twips between a label's right edge and the control it names.
inline constexpr int kLabelGap = 100;

// The control's geometry, given in twips.
inline void Place(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(Rect(left, top, width, height));
}

// The label sized to its caption and moved so that it ends `gap` twips left of its control,
// centred on the control's height.
inline void PlaceLabelLeftOf(QLabel* label, const QWidget* control, double gap) {
  label->adjustSize();
  label->move(control->x() - label->width() - Px(gap), control->y() + (control->height() - label->height()) / 2);
}

}  // namespace TwipUnits
