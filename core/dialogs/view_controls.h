#pragma once
// Between a dialog's controls and its view (core/dialog_view.h): ShowView fills the controls
// from the view, ReadControls gives what the controls hold now. Controls are found by their
// objectName ("Combo1(3)").
#include <QString>
#include <string_view>

#include "core/control_enables.h"
#include "core/dialog_view.h"

class QWidget;

namespace ViewControls {

// Fills each control the view names, as its kind shows it: a label's, button's or frame's
// caption, a text box's text (through TextKeys::SetText), a list's items (refilled only when
// they differ) and selection, a list box's lines and selected line (-1: none), a check box's
// caption and tick (2 and above: grey), a tab control's tab captions and current tab, a grid's
// (FlexGrid's) cells, header row and label column included, as far as the grid reaches (its
// size and the editing of its cells are the dialog's); visibility and enabled state where the
// view sets them. The window takes the view's caption, where it has one; controls the view does
// not name keep what they show. No change handler runs: a dialog calls the handlers its load
// runs itself, after this.
void ShowView(QWidget* form, const DialogView& view);
// One control as ShowView fills it, for a handler that refills a list.
void ShowControl(QWidget* control, const ControlView& view);

// Each named control of the form enabled or disabled, as the user's choice runs an interlock.
void ApplyEnables(const Enables& enables, QWidget* form);

// What the form's named controls hold now (those of the kinds above but grids, whose cells a
// dialog's store reads by its own rules), with each one's visibility (!isHidden()) and enabled
// state; the window's caption as the view's caption.
DialogView ReadControls(const QWidget* form);

// A new control on the form, named as the program names it: NewControl<QComboBox>(form,
// "Combo1", 3) is "Combo1(3)".
template <class W>
W* NewControl(QWidget* parent, std::string_view base, int index = -1) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromStdString(ControlName(base, index)));
  return w;
}

}  // namespace ViewControls
