#pragma once
// The DTMF settings: the code memories M1..M16, the PTT-ID, kill and stun codes, the own ID, the
// separator, group code and timings. It edits the live DTMF record in place: its load repairs
// the record (they stay after Cancel), OK stores every control into it. What it shows and stores
// are its view and store (signalling/frm_dtmf_view.h). Special opens the special call
// (FrmDTMFSpecial) for the code box that last had the focus.
#include <QDialog>
#include <array>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMF : public QDialog {
  Q_OBJECT
 public:
  explicit FrmDTMF(QWidget* parent = nullptr);

  // The code box Text2(0..19) that last received the focus; 0 after the load. The special call
  // writes into it.
  Integer CurDTMFEditID = 0;

  // Captions, lists and the record, the load's repairs included.
  void Form_Load();
  // A list's change handler: the separator Combo1(5) rewrites the composed codes; the others do
  // nothing.
  void Combo1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();
  void CommandSpecial_Click();
  void Text2_GotFocus(int index);
  // The own ID filled on the right and the composed codes ending in it.
  void Text3_LostFocus();

  // The controls the special call reads and writes.
  QComboBox* Combo1(int index) const { return Combo1_[static_cast<std::size_t>(index)]; }
  QLineEdit* Text2(int index) const { return Text2_[static_cast<std::size_t>(index)]; }
  QLineEdit* Text3() const { return Text3_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each Label3 ends a fixed gap left of the combo column, at its own control's height.
  void PlaceLabels();

  std::array<QComboBox*, 13> Combo1_{};
  std::array<QLabel*, 13> Label3_{};
  std::array<QLineEdit*, 20> Text2_{};
  std::array<QLabel*, 20> Label1_{};
  QLineEdit* Text3_;
  QLineEdit* Text1_;
  QCheckBox* Check1_;
  QGroupBox* Frame1_;
  QGroupBox* Frame2_;
  QLabel* Label2_;
  QPushButton* CommandSpecial_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
