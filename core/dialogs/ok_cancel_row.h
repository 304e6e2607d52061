#pragma once
// The OK / Cancel button row at the foot of a dialog.
class QHBoxLayout;
class QPushButton;
class QWidget;

// Creates the buttons "CommandOK" (the default button) and "CommandCancel" on the form and
// returns them right-aligned in a row.
QHBoxLayout* MakeOkCancelRow(QWidget* form, QPushButton*& ok, QPushButton*& cancel);
