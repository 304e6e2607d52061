/*
 * Builds the port dialog: a label and a combo box of the system's ports above an OK / Cancel row.
 * Loading fills the list around ModGlobeV::ComPort and starts a repeating timer that refills it
 * every kRefreshMs, keeping portId_ selected, while a user pick only updates portId_. OK alone
 * writes the chosen port into ModGlobeV::ComPort, saving it when it is not 0, and every way of
 * closing passes through done(), which stops the timer.
 */
#include "radio_link/dialogs/frm_com_set.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/globals.h"
#include "platform/timer.h"
#include "radio_link/dialogs/port_list.h"
#include "radio_link/set_comm.h"

namespace {
constexpr int kLabelGap = 6;
}  // namespace

FrmComSet::FrmComSet(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmComSet");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Label1_ = new QLabel(this);
  Label1_->setObjectName("Label1");
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName("Combo1");
  // Long device paths stay readable.
  Combo1_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Combo1_->setMinimumContentsLength(22);
  auto* row = new QHBoxLayout;
  row->setSpacing(kLabelGap);
  row->addWidget(Label1_);
  row->addWidget(Combo1_, 1);
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  setMinimumWidth(340);

  // Timers::Create may give no timer; each use checks for that, and the list then stays as it was
  // first filled.
  ReShowComPortTimer_ = Timers::Create();
  if (ReShowComPortTimer_) {
    ReShowComPortTimer_->SetSingleShot(false);
    ReShowComPortTimer_->SetCallback([this] { ReShowComPortTimer_Timer(); });
  }
  // Only the user's pick: the refresh's own selection is no click.
  connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  Form_Load();
}

FrmComSet::~FrmComSet() = default;

void FrmComSet::Form_Load() {
  ModFunLang::SetTag(this, 1401);
  ModFunLang::SetTag(Label1_, 1402);
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
  // The port FillPortList returns becomes portId_, which every refill passes back so the selection
  // follows the port as the list changes.
  portId_ = ModSetComm2::FillPortList(Combo1_, ModGlobeV::ComPort);
  if (ReShowComPortTimer_) ReShowComPortTimer_->Start(kRefreshMs);
}

// The refill is given portId_, not ModGlobeV::ComPort, so a pick not yet confirmed stays selected;
// ComPort is untouched until OK.
void FrmComSet::ReShowComPortTimer_Timer() { portId_ = ModSetComm2::FillPortList(Combo1_, portId_); }

void FrmComSet::Combo1_Click() { portId_ = ModSetComm2::ChosenPort(Combo1_); }

void FrmComSet::CommandOK_Click() {
  const int port = ModSetComm2::ChosenPort(Combo1_);
  ModGlobeV::ComPort = static_cast<Integer>(port);
  // With nothing chosen the port is only cleared for this run; the file keeps the last port.
  if (port != 0) ModSetComm2::SaveComPort();
  accept();
}

void FrmComSet::CommandCancel_Click() { reject(); }

void FrmComSet::Form_Unload() {
  if (ReShowComPortTimer_) ReShowComPortTimer_->Stop();
}

// accept, reject and the close box all end here, so the refresh timer stops however the dialog
// closes.
void FrmComSet::done(int result) {
  Form_Unload();
  QDialog::done(result);
}
