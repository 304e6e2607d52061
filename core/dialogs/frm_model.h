#pragma once
// The model dialog: shows the model and switches the band variant. A change of band discards the
// data in memory (after a question) and starts new data for the new variant.
#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmModel : public QDialog {
  Q_OBJECT
 public:
  explicit FrmModel(QWidget* parent = nullptr);
  void Form_Load();
  void Combo1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  QLabel* Label1_[2];
  QComboBox* Combo1_[2];
  QPlainTextEdit* Text1_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
