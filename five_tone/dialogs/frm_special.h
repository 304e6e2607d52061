#pragma once
// The special-call composer: a data call with a short message, an ANI call or a PTT-ID call,
// written into an entry of the 5-Tone dialog's call list with its grid row (mode 0) or into its
// PTT-ID begin or end box (modes 1 and 2, ModGlobeV::SpecialCallMode). It also stores the ANI
// separator into the working copy. Its view and OK: five_tone/frm_special_view.h.
#include <QDialog>
#include <array>

#include "five_tone/dialogs/focus_leave_watch.h"

class Frm5Tone;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmSpecial : public QDialog {
  Q_OBJECT
 public:
  // Modal over the 5-Tone dialog that opens it, in the mode ModGlobeV::SpecialCallMode holds.
  explicit FrmSpecial(Frm5Tone& owner);

  void Form_Load();
  // Both call frames hidden, the separator list back at the stored separator.
  void HideCallFrames();
  // The call type (index 1) shows its frame; the position list (index 0) does nothing.
  void Combo1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();
  // An ID box left with fewer than 5 characters shows "900C"; the focus moves on.
  void Text1_LostFocus(int index);

  void done(int result) override;

 private:
  void FocusLeft(QWidget* left, QWidget* now);

  Frm5Tone& owner_;
  int mode_;
  QGroupBox* Frame1_ = nullptr;
  std::array<QLabel*, 2> Label1_{};
  std::array<QComboBox*, 2> Combo1_{};
  QPushButton* CommandOK_ = nullptr;
  QPushButton* CommandCancel_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
  std::array<QLabel*, 2> Label2_{};
  std::array<QLineEdit*, 2> Text1_{};
  QLabel* Label3_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QLabel* Label5_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  // Leaving an ID box; stopped when the composer closes.
  FocusLeaveWatch focusWatch_{this, [this](QWidget* left, QWidget* now) { FocusLeft(left, now); }};
};
