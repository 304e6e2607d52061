#pragma once
// The note list: the radio's notes, newest first; the user deletes some, OK writes the rest back
// without gaps (signalling/frm_note_view.h), Cancel writes nothing. Notes are neither added nor
// edited here.
#include <QDialog>

class QListWidget;
class QPushButton;

class FrmNote : public QDialog {
  Q_OBJECT
 public:
  explicit FrmNote(QWidget* parent = nullptr);

  void Form_Load();
  void ChangShowByLanguage();
  void ShowByData();
  // Removes the selected line; nothing when no line is selected. No line is selected after it.
  void CommandDel_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  QListWidget* List1_;
  QPushButton* CommandDel_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
