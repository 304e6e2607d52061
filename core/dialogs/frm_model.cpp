/*
 * The model dialog puts two labelled lists above a read-only text box and an OK/Cancel row, and
 * its constructor loads them at once through Form_Load. The first list holds only the model's
 * display name and stays disabled. The second offers two band items and starts at the item of the
 * band variant in force; each change to it rewrites the text box with that band's table. OK
 * compares the chosen item with the variant in force. Only when they differ, and the user answers
 * OK to the warning, does it store the new variant and start new data.
 */
#include "core/dialogs/frm_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/band_table.h"
#include "core/data_files.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/prompter.h"

namespace {

// The band list item of the variant in force: any variant other than 1 uses the band table of
// variant 0, so it shows as "Band 1".
int BandItemInForce() { return ModMain::BandVariant == 1 ? 1 : 0; }

// Each label stands 50 twips (about 3 pixels) to the left of its list, right-aligned to it.
constexpr int kLabelGap = 3;

}  // namespace

FrmModel::FrmModel(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmModel");
  setModal(true);
  auto* grid = new QGridLayout;
  // The spacing is the gap between the right-aligned label column and the list column.
  grid->setHorizontalSpacing(kLabelGap);
  for (int i = 0; i < 2; ++i) {
    Label1_[i] = new QLabel(this);
    Label1_[i]->setObjectName(QString("Label1(%1)").arg(i));
    Label1_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1_[i] = new QComboBox(this);
    Combo1_[i]->setObjectName(QString("Combo1(%1)").arg(i));
    grid->addWidget(Label1_[i], i, 0, Qt::AlignRight);
    grid->addWidget(Combo1_[i], i, 1);
  }
  // Only the list column stretches, so the lists take any extra width and the labels keep their
  // own.
  grid->setColumnStretch(1, 1);
  Text1_ = new QPlainTextEdit(this);
  Text1_->setObjectName("Text1");
  Text1_->setReadOnly(true);
  Text1_->setMinimumHeight(90);
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Text1_);
  layout->addLayout(buttons);
  setMinimumWidth(320);

  // Only the band list is connected, because the model list is disabled and has one item. The
  // connection is made before Form_Load, so the list's own index changes during loading also reach
  // Combo1_Click.
  connect(Combo1_[1], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(1); });
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  Form_Load();
}

void FrmModel::Form_Load() {
  ModFunLang::SetTag(this, 2300);
  ModFunLang::SetTag(Label1_[0], 2301);
  ModFunLang::SetTag(Label1_[1], 2302);
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);

  Combo1_[0]->clear();
  Combo1_[0]->addItem(QString::fromStdString(ModPreFile::ModelDisplayName("VZ714KR")));
  Combo1_[0]->setCurrentIndex(0);
  Combo1_[0]->setEnabled(false);

  Combo1_[1]->clear();
  Combo1_[1]->addItem("Band 1");
  Combo1_[1]->addItem("Band 2");
  // Adding "Band 1" to the empty list has already made item 0 current. With BandVariant 0, this
  // call changes nothing and emits no signal.
  Combo1_[1]->setCurrentIndex(BandItemInForce());
  // Called directly because the signal may not have fired for the final index, as in the
  // BandVariant 0 case above. This way the text box always shows the table of the item that ends
  // up selected.
  Combo1_Click(1);
}

void FrmModel::Combo1_Click(int index) {
  // Only the band list (1) has a table to show.
  if (index != 1) return;
  const int item = Combo1_[1]->currentIndex();
  // The index is -1 while the list is empty, for instance while Form_Load clears it.
  if (item < 0) return;
  // The band lines are joined by CR LF; the text box wants plain line breaks.
  QString lines = QString::fromStdString(ModPreFile::BandTableText(static_cast<Integer>(item)));
  Text1_->setPlainText(lines.replace("\r\n", "\n"));
}

void FrmModel::CommandOK_Click() {
  const int chosen = Combo1_[1]->currentIndex();
  // Compared with the item shown, not the raw variant. With BandVariant 2 the list shows item 0,
  // so picking "Band 1" counts as no change, while picking "Band 2" asks and then sets variant 1.
  if (chosen >= 0 && chosen != BandItemInForce()) {
    const auto answer = Prompter::MsgBox(ModFunLang::Current(ModFunLang::FreqClearedText), Prompter::Buttons::OkCancel,
                                         Prompter::Icon::Exclamation, ModFunLang::Current(ModFunLang::WarningText));
    if (answer == Prompter::Answer::Ok) {
      // The item number becomes the variant number: item 0 gives 0 and item 1 gives 1.
      ModMain::BandVariant = static_cast<Integer>(chosen);
      ModPreFile::SetBandVariant(ModMain::BandVariant);
      ModPreFile::NewData();
    }
  }
  // The dialog closes accepted whether the warning was answered OK, Cancel or not shown at all.
  accept();
}

void FrmModel::CommandCancel_Click() { reject(); }
