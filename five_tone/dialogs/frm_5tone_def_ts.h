#pragma once
// The user-defined standard: the 16 tone frequencies (digits 0..F) of the five-tone standard the
// user defines. OK writes them into the 5-Tone dialog's working copy (FunctionEdit), which that
// dialog's own OK stores; Cancel, Escape and the close box write nothing. Its view and store:
// five_tone/frm_5tone_def_ts_view.h.
#include <QDialog>
#include <array>

#include "five_tone/dialogs/focus_leave_watch.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Frm5ToneDefTS : public QDialog {
  Q_OBJECT
 public:
  explicit Frm5ToneDefTS(QWidget* parent = nullptr);

  void Form_Load();
  void ChangShowByLanguage();
  void ShowUserTones();
  // A box left: no number or one out of range becomes the nearer limit; no message.
  void Text1_LostFocus(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

  void done(int result) override;

 private:
  void FocusLeft(QWidget* left);

  std::array<QLabel*, 16> Label1_{};
  std::array<QLineEdit*, 16> Text1_{};
  QPushButton* CommandOK_ = nullptr;
  QPushButton* CommandCancel_ = nullptr;
  // Leaving a box; stopped when the dialog closes.
  FocusLeaveWatch focusWatch_{this, [this](QWidget* left, QWidget*) { FocusLeft(left); }};
};
