/*
 * Lists the notes from ModGlobeV::DataImage.Notes in a single-selection list, lets the user delete
 * lines, and stores what remains with FrmNoteStore on OK.
 */
#include "signalling/dialogs/frm_note.h"

#include <QListWidget>
#include <QPushButton>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "signalling/frm_note_view.h"
#include "widgets/twips.h"

using TwipUnits::Px;

FrmNote::FrmNote(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmNote");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  List1_ = ViewControls::NewControl<QListWidget>(this, "List1");
  List1_->setSelectionMode(QAbstractItemView::SingleSelection);
  List1_->setSortingEnabled(false);
  // Geometry is given in twips and converted to pixels.
  List1_->setGeometry(TwipUnits::Rect(120, 120, 3615, 4560));
  CommandDel_ = ViewControls::NewControl<QPushButton>(this, "CommandDel");
  CommandDel_->setAutoDefault(false);
  CommandDel_->setGeometry(TwipUnits::Rect(4080, 720, 1215, 375));
  // The buttons stand at their own places, not in the row.
  MakeOkCancelButtons(this, CommandOK_, CommandCancel_);
  CommandOK_->setGeometry(TwipUnits::Rect(4080, 3360, 1215, 375));
  CommandCancel_->setGeometry(TwipUnits::Rect(4080, 4080, 1215, 375));
  // The size runs to the buttons' right edge plus a 120-twip margin, and to the list's height plus
  // top and bottom margins: 5415 by 4800 twips.
  setFixedSize(Px(4080 + 1215 + 120), Px(120 + 4560 + 120));

  connect(CommandDel_, &QPushButton::clicked, this, [this] { CommandDel_Click(); });
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  Form_Load();
}

void FrmNote::Form_Load() {
  ChangShowByLanguage();
  ShowByData();
}

void FrmNote::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmNote::ShowByData() { ViewControls::ShowView(this, FrmNoteView(ModGlobeV::DataImage.Notes)); }

void FrmNote::CommandDel_Click() {
  const auto selected = List1_->selectedItems();
  if (selected.isEmpty()) return;
  // takeItem removes the item from the list and hands it back, so the delete frees it.
  delete List1_->takeItem(List1_->row(selected.front()));
  // With no current row and no selection, a second click on Delete does nothing until the user
  // selects again.
  List1_->setCurrentRow(-1);
  List1_->clearSelection();
}

void FrmNote::CommandOK_Click() {
  // The lines still in the list are read from the controls and handed to FrmNoteStore.
  FrmNoteStore(ViewControls::ReadControls(this), ModGlobeV::DataImage.Notes);
  accept();
}

void FrmNote::CommandCancel_Click() { reject(); }
