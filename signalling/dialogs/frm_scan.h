#pragma once
// The scan dialog: the scan settings on the dialog's own copy of the ScanSet. Its load writes the
// repaired copy back to the live record (so the repairs stay after Cancel); OK writes the copy.
// What it shows and takes at OK are its view and store (signalling/frm_scan_view.h); the
// reactions fill the revert list, enable the settings and keep the revert choice in the copy.
#include <QDialog>
#include <array>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class FrmScan : public QDialog {
  Q_OBJECT
 public:
  explicit FrmScan(QWidget* parent = nullptr);

  void Form_Load();
  void ChangShowByLanguage();
  // Fills every control from the view of the copy (which the view repairs and writes back), then
  // runs the reactions the load runs.
  void ShowByData();
  // Rebuilds the revert list for the shown priority mode; the copy's revert choice moves with it.
  void InitRevertList();
  void EnablePriorityChannel();
  void Combo1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  ScanSet scan_;
  std::array<QLabel*, 13> Label1_{};
  std::array<QComboBox*, 13> Combo1_{};
  QCheckBox* Check1_;
  QComboBox* Combo2_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
