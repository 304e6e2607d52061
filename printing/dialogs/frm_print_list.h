#pragma once
// The print dialog: one box per section of the programming report, "Select all", "Clear all",
// the printer set-up, OK (print) and Cancel. OK hands the ticked sections to the print run and
// closes only when the run went through; a cancelled or failed run leaves it open with its ticks.
// What it shows and what OK does are in printing/frm_print_list_view.h.
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

class FrmPrintList : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPrintList(QWidget* parent = nullptr);

  void Form_Load();
  // The captions in the current language; the window's caption stays.
  void ChangShowByLanguage();
  void Command1_Click();
  void Command2_Click();
  void CommandSelAll_Click();
  void CommandClrAll_Click();
  void CommandSet_Click();

 private:
  std::array<QCheckBox*, 10> Check1_{};
  QPushButton* CommandSelAll_;
  QPushButton* CommandClrAll_;
  QPushButton* CommandSet_;
  QPushButton* Command1_;
  QPushButton* Command2_;
};

namespace ModPrintEnglish {
// The captions of the form's buttons named "Command1" and "Command2": the print texts for OK
// and Cancel in the current language.
void SetOKCancelCaption(QWidget* form);
}  // namespace ModPrintEnglish
