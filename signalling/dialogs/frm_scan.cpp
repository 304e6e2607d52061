/*
 * The scan dialog works on its own ScanSet copy, scan_. The constructor builds 13 labelled lists:
 * nine go into a two-column grid in kShownLists order and four are hidden. It adds Check1 and a
 * hidden Combo2, then runs Form_Load. The load sets the language, fills every control from
 * FrmScanView(scan_) and replays the reactions of lists 0, 1 and 6. OK stores the controls into
 * scan_ through FrmScanStore, then copies scan_ into ModGlobeV::DataImage.Functions.Scan; Cancel
 * only rejects.
 */
#include "signalling/dialogs/frm_scan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "signalling/frm_scan_view.h"
#include "widgets/twip_layout.h"

namespace {

using TwipUnits::Px;

// Each label ends kLabelGap left of its list.
using TwipUnits::kLabelGap;
constexpr int kListWidth = 2400;
// The lists on screen, top to bottom; the others are never shown.
constexpr int kShownLists[] = {0, 1, 2, 4, 6, 7, 8, 9, 10};
// These lists are created like the others but get no grid row and stay hidden.
constexpr int kHiddenLists[] = {3, 5, 11, 12};

}  // namespace

FrmScan::FrmScan(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmScan");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(Px(kLabelGap));
  for (int j = 0; j < static_cast<int>(Combo1_.size()); ++j) {
    Label1_[j] = ViewControls::NewControl<QLabel>(this, "Label1", j);
    Label1_[j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1_[j] = ViewControls::NewControl<QComboBox>(this, "Combo1", j);
    Combo1_[j]->setMinimumWidth(Px(kListWidth));
    // QComboBox::activated fires only on a user's choice, not when the load sets an index, so
    // ShowByData has to run the reactions itself.
    connect(Combo1_[j], &QComboBox::activated, this, [this, j] { Combo1_Click(j); });
  }
  for (int j : kHiddenLists) {
    Label1_[j]->hide();
    Combo1_[j]->hide();
  }
  // Each shown list takes the next grid row, so the check box lands in column 1 of the row after
  // the last shown list.
  int row = 0;
  for (int j : kShownLists) {
    grid->addWidget(Label1_[j], row, 0);
    grid->addWidget(Combo1_[j], row, 1);
    ++row;
  }
  Check1_ = ViewControls::NewControl<QCheckBox>(this, "Check1");
  grid->addWidget(Check1_, row, 1);
  Combo2_ = ViewControls::NewControl<QComboBox>(this, "Combo2");
  Combo2_->hide();

  // Enter never presses OK; Escape is Cancel.
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(Px(120));
  layout->addLayout(buttons);
  // The dialog takes the layout's size hint as its fixed size, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Form_Load();
}

void FrmScan::Form_Load() {
  ChangShowByLanguage();
  ShowByData();
}

void FrmScan::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmScan::ShowByData() {
  ViewControls::ShowView(this, FrmScanView(scan_));
  // The reactions each selection of the load runs; the view already holds what they give.
  for (int j : {0, 1, 6}) Combo1_Click(j);
}

void FrmScan::InitRevertList() {
  // The priority mode rule reads every control and scan_, and its result replaces the contents and
  // selection of list 6.
  ViewControls::ShowControl(Combo1_[6], FrmScanPriorityModeClick(ViewControls::ReadControls(this), scan_));
}

void FrmScan::EnablePriorityChannel() {
  // The enables depend only on the current indexes of lists 0 and 1.
  ViewControls::ApplyEnables(ScanRules::ScanEnables(Combo1_[0]->currentIndex(), Combo1_[1]->currentIndex()), this);
}

void FrmScan::Combo1_Click(int index) {
  switch (index) {
    case 0: EnablePriorityChannel(); break;
    case 1:
      // The revert choice moves into the list of the new mode, or to its first item.
      InitRevertList();
      EnablePriorityChannel();
      break;
    // A revert choice is read from the controls into scan_ at once, so a later rebuild of the
    // revert list starts from it.
    case 6: FrmScanRevertClick(ViewControls::ReadControls(this), scan_); break;
    default: break;
  }
}

void FrmScan::CommandOK_Click() {
  // The controls are stored into scan_ before the copy to the live record, so the record gets what
  // is on screen.
  FrmScanStore(ViewControls::ReadControls(this), scan_);
  ModGlobeV::DataImage.Functions.Scan = scan_;
  accept();
}

void FrmScan::CommandCancel_Click() { reject(); }
