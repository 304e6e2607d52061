/*
 * Builds the progress dialog and the calls the exchange engine drives on it: SetProgressValue,
 * SetCaption, ShowCancelButton and Unload. ShowModal queues Form_Load so that it runs inside
 * exec's loop, where it sets the captions, resets the bar to 0% and then tells the engine through
 * ModCommFun::ProgressLoaded. The Cancel button only asks the engine to stop; Esc and the close
 * box are refused while ModCommFun::IsCommRunning holds.
 */
#include "radio_link/dialogs/frm_progress.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/globals.h"
#include "core/language.h"
#include "radio_link/comm_engine.h"

FrmProgress::FrmProgress(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmProgress");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ProgressBar1_ = new QProgressBar(this);
  ProgressBar1_->setObjectName("ProgressBar1");
  ProgressBar1_->setRange(0, 100);
  ProgressBar1_->setTextVisible(false);
  Label1_ = new QLabel(this);
  Label1_->setObjectName("Label1");
  Label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label2_ = new QLabel("0%", this);
  Label2_->setObjectName("Label2");
  // Hidden until the settings search shows it; not auto-default, so Enter does not press it.
  Command1_ = new QPushButton("&Cancel", this);
  Command1_->setObjectName("Command1");
  Command1_->setAutoDefault(false);
  Command1_->hide();

  auto* percent = new QHBoxLayout;
  percent->addStretch(1);
  percent->addWidget(Label1_);
  percent->addWidget(Label2_);
  percent->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ProgressBar1_);
  layout->addLayout(percent);
  layout->addLayout(buttons);
  setMinimumWidth(360);

  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FrmProgress::ShowModal() {
  // The first frame goes out from inside the modal loop, so that the exchange's end, however
  // soon it comes, finds the dialog open and closes it.
  QMetaObject::invokeMethod(this, [this] { Form_Load(); }, Qt::QueuedConnection);
  exec();
}

void FrmProgress::Unload() {
  // Only a visible dialog is closed, so Unload before ShowModal, or a second Unload, does nothing.
  if (isVisible()) done(QDialog::Rejected);
}

void FrmProgress::SetProgressValue(int percent) {
  // The bar is held to 0..100 while the label shows the number as given: 120 fills the bar and
  // reads "120%".
  ProgressBar1_->setValue(percent < 0 ? 0 : percent > 100 ? 100 : percent);
  Label2_->setText(QString::number(percent) + "%");
}

void FrmProgress::SetCaption(const QString& caption) {
  setWindowTitle(caption);
  // Wide enough for the whole caption next to the title bar's buttons.
  const int wanted = QFontMetrics(font()).horizontalAdvance(caption) + 120;
  if (width() < wanted) resize(wanted, height());
}

void FrmProgress::ShowCancelButton(bool shown) { Command1_->setVisible(shown); }

void FrmProgress::ChangShowByLanguage() {
  const Long mode = ModCommFun::CommMode;
  // Only read and write set the title, from the caption text indexed by the mode; other modes keep
  // the caption they set themselves.
  if (mode == ModCommFun::kModeRead || mode == ModCommFun::kModeWrite)
    setWindowTitle(QString::fromStdString(ModFunLang::Current(ModFunLang::ProgressCaptionText[mode])));
  Label1_->setText(QString::fromStdString(ModFunLang::Current(ModFunLang::PercentLabelText)));
}

void FrmProgress::justSize() {
  // The caption label ends right where the percentage begins (the layout places both).
  Label1_->adjustSize();
  Label2_->adjustSize();
}

void FrmProgress::Form_Load() {
  ChangShowByLanguage();
  justSize();
  ProgressBar1_->setValue(0);
  Label2_->setText("0%");
  // Called last, after the reset to 0%, so the engine's first progress update is not overwritten.
  ModCommFun::ProgressLoaded();
}

// The dialog stays open; the engine's end closes it.
void FrmProgress::Command1_Click() { ModCommFun::RequestCancel(); }

void FrmProgress::reject() {
  // Esc: only the exchange's end closes the dialog.
  if (!ModCommFun::IsCommRunning()) QDialog::reject();
}

void FrmProgress::closeEvent(QCloseEvent* event) {
  if (ModCommFun::IsCommRunning())
    event->ignore();
  else
    QDialog::closeEvent(event);
}
