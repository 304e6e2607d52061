#pragma once
// The emergency-alarm dialog: the alarm and lone-worker settings on the dialog's own copy of the
// AlarmSet; only OK writes the live record. What it shows and takes at OK are its view and
// store (signalling/frm_alert_view.h); the interlocks only enable and fill lists.
#include <QDialog>
#include <array>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class FrmAlert : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAlert(QWidget* parent = nullptr);

  void Form_Load();
  void ChangShowByLanguage();
  // Fills every control from the view of the copy, then runs the handlers the load runs.
  void ShowByData();
  // The interlocks of a list (alarm mode, ID type, channel selection) and of the check box.
  void Combo1_Click(int index);
  void Check1_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  AlarmSet alarm_;
  std::array<QLabel*, 10> Label1_{};
  std::array<QComboBox*, 10> Combo1_{};
  QGroupBox* Frame1_;
  QCheckBox* Check1_;
  std::array<QLabel*, 2> Label2_{};
  std::array<QComboBox*, 2> Combo2_{};
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
