#pragma once
// The OK / Cancel button row at the foot of a dialog.
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

enum class OkCancel {
  // OK is the default button: Enter in the dialog presses it.
  OkIsDefault,
  // No default button, nor one that becomes it when focused (autoDefault off): Enter never
  // presses OK; Escape presses Cancel (its handler runs), as for a dialog whose Cancel is no
  // cancel button of the window system.
  NoDefault,
};

// Creates the buttons "CommandOK" and "CommandCancel" on the form, for a form that places them
// itself.
void MakeOkCancelButtons(QWidget* form, QPushButton*& ok, QPushButton*& cancel,
                         OkCancel kind = OkCancel::OkIsDefault);
// The same buttons, returned right-aligned in a row.
QHBoxLayout* MakeOkCancelRow(QWidget* form, QPushButton*& ok, QPushButton*& cancel,
                             OkCancel kind = OkCancel::OkIsDefault);

// Escape in the dialog presses the button (its click handler runs) instead of closing the
// dialog by itself.
void EscapePresses(QDialog* dialog, QPushButton* button);
