#include "app/frm_splash.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/globals.h"
#include "main_window/frm_main.h"
#include "platform/app_paths.h"
#include "platform/safe_file.h"

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setAttribute(Qt::WA_DeleteOnClose);
  picLogo_ = new QLabel(this);
  picLogo_->setObjectName("picLogo");
  picLogo_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picLogo_);
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");
  Timer1_->setInterval(2000);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Form_Load();
}

QString frmSplash::PictureFile() {
  return QString::fromStdString(AppPaths::InProgramDir(ModGlobeV::Language == 2 ? "StartC.jpg" : "StartE.jpg"));
}

void frmSplash::Form_Load() {
  // Read like every other file of the program: a pipe or a device in its place never holds up
  // the start, and a picture larger than any splash is not read at all.
  constexpr std::size_t kMaxPictureSize = 16 << 20;
  const SafeFile::ReadResult file = SafeFile::ReadWholeFile(PictureFile().toStdString(), kMaxPictureSize);
  QPixmap picture;
  if (file.Ok()) picture.loadFromData(file.bytes.data(), static_cast<uint>(file.bytes.size()));
  hasPicture_ = !picture.isNull();
  if (hasPicture_) {
    picLogo_->setPixmap(picture);
    setFixedSize(picture.size());
  }
  Timer1_->start();
}

void frmSplash::Show() {
  if (!hasPicture_) {
    // Nothing to show: the main window opens as soon as the event loop runs, so the rest of
    // the start-up (the factory mode, the option flags) is in place before its load.
    Timer1_->start(0);
    return;
  }
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  show();
  repaint();
}

void frmSplash::Timer1_Timer() { OpenMainWindow(); }
void frmSplash::picLogo_Click() { OpenMainWindow(); }

void frmSplash::OpenMainWindow() {
  if (done_) return;  // the timer and a click close it only once
  done_ = true;
  Timer1_->stop();
  auto* main = new frmMain;
  main->setAttribute(Qt::WA_DeleteOnClose);
  // Shown before the splash goes, so the program never has no window between the two.
  main->show();
  close();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picLogo_ && event->type() == QEvent::MouseButtonRelease) {
    picLogo_Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
