#pragma once
// The progress dialog of a read or write: the bar, the percentage and, while the settings search
// runs, a Cancel button. Its load sends the first frame once its modal loop runs, so the
// exchange's end (FinishComm) always finds it open and closes it. While an exchange runs, Esc
// and the close box do nothing: only the exchange's end closes it.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class FrmProgress : public QDialog {
  Q_OBJECT
 public:
  explicit FrmProgress(QWidget* parent = nullptr);

  // Shows the dialog modally; returns once it has been unloaded.
  void ShowModal();
  // Closes the dialog; nothing when it is not open.
  void Unload();

  void SetProgressValue(int percent);
  // The settings search shows its own caption and the Cancel button while it runs.
  void SetCaption(const QString& caption);
  void ShowCancelButton(bool shown);
  void ChangShowByLanguage();
  void justSize();
  void Form_Load();
  void Command1_Click();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QProgressBar* ProgressBar1_;
  QLabel* Label1_;
  QLabel* Label2_;
  QPushButton* Command1_;
};
