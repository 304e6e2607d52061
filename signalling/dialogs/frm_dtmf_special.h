#pragma once
// The DTMF special call: composes an ANI call (party code, separator, own ID) or a PTT-ID
// (separator, own ID) into the code box of the DTMF settings that last had the focus. It reads
// the separator and own ID the settings show at its OK and changes nothing else; the settings'
// OK stores the code. Its view and code: signalling/frm_dtmf_special_view.h.
#include <QDialog>

class FrmDTMF;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMFSpecial : public QDialog {
  Q_OBJECT
 public:
  // Modal over the DTMF settings that open it.
  explicit FrmDTMFSpecial(FrmDTMF& owner);

  void Form_Load();
  // The call type: "ANI" shows the party-code frame, "PTTID" hides it.
  void Combo1_Click();
  void CommandOK_Click();
  void CommandCancel_Click();
  // The party code filled on the right to three digits.
  void Text1_LostFocus();

 private:
  FrmDTMF& owner_;
  QComboBox* Combo1_;
  QLabel* Label1_;
  QGroupBox* Frame1_;
  QLineEdit* Text1_;
  QLabel* Label2_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
