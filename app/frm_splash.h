#pragma once
// The splash window: the start picture of the current language for two seconds, or until it is
// clicked; then the main window opens.
#include <QWidget>

class QLabel;
class QTimer;

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  frmSplash();
  // The picture of the current language in the program's folder (StartE.jpg or StartC.jpg).
  static QString PictureFile();

  void Form_Load();
  // Shows the splash and paints it at once. Without a picture the splash is left out and the
  // main window opens as soon as the event loop runs (after the rest of the start-up).
  void Show();
  void Timer1_Timer();
  void picLogo_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenMainWindow();

  QLabel* picLogo_;
  QTimer* Timer1_;
  bool hasPicture_ = false;
  bool done_ = false;
};
