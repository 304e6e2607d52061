/*
 * Edits a working copy of the communication book (ModGlobeV::CommBookEdit) in a three-column
 * FlexGrid, with a single QLineEdit laid over the current cell. CellEditing ties the grid and the
 * editor together. When the grid's current cell changes or is clicked, the editor's text is
 * committed through SaveGridCell into entry row - 1, and the editor reopens on the new cell.
 * Import and export first put the chosen name into CommBookFileName, then read or write the
 * working copy. Form_Load runs with loaded_ false so that filling the grid opens no editor. OK
 * commits the open cell before the copy goes to the live book, and done sorts the live book on
 * every close.
 */
#include "signalling/dialogs/frm_commu_book.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/comm_book.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/text_menu_hook.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "platform/file_dialogs.h"
#include "signalling/comm_book_file.h"
#include "signalling/frm_commu_book_view.h"
#include "widgets/cell_editing.h"
#include "widgets/flex_grid.h"
#include "widgets/twips.h"

namespace {

using TwipUnits::Px;
using BookFile::kCallIdCol;
using BookFile::kNameCol;

// Row 0 is the header row, so entry n sits in grid row n + 1 and the grid has one row more than
// the book has entries.
constexpr int kRows = kCommBookEntries + 1;
constexpr int kCols = 3;
// Column widths are in twips and add up to 3000; InitBookGrid converts them to pixels and uses
// their sum for the grid's width.
constexpr double kColWidths[kCols] = {500, 1000, 1500};
constexpr int kGridHeight = 4800;
// Help context IDs for the editor: fill sets one or the other according to the column it opens on.
constexpr int kHelpCallId = 3702;
constexpr int kHelpName = 3703;


// The editor's character filters ask BookFile::CellAccepts, the same per-column rule that
// BookFile::CommitCell is handed with the text.
bool CallIdChar(char32_t c) { return BookFile::CellAccepts(kCallIdCol, c); }
bool NameChar(char32_t c) { return BookFile::CellAccepts(kNameCol, c); }

}  // namespace

FrmCommuBook::FrmCommuBook(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmCommuBook");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  MSFlexGrid1_ = ViewControls::NewControl<FlexGrid>(this, "MSFlexGrid1");
  MSFlexGrid1_->SetCols(kCols);
  MSFlexGrid1_->SetRows(kRows);
  // Both a move of the current cell and a click end in MoveCellEditor, which commits the old cell
  // and opens the editor on the new one.
  connect(MSFlexGrid1_, &QTableWidget::currentCellChanged, this, [this] { MSFlexGrid1_EnterCell(); });
  connect(MSFlexGrid1_, &QTableWidget::cellClicked, this, [this] { MSFlexGrid1_Click(); });

  // The editor lies over the grid, outside every layout; it follows its cell when the grid
  // scrolls.
  Text1_ = ViewControls::NewControl<QLineEdit>(this, "Text1");
  Text1_->setAlignment(Qt::AlignCenter);
  Text1_->setAttribute(Qt::WA_InputMethodEnabled, false);
  // This creates editing_, so it must come after the grid and the editor exist and before
  // Form_Load, which calls editing_->Discard.
  InitCellEditing();
  ModRidTextMenu::HookTextMenu(Text1_);

  CommandInput_ = ViewControls::NewControl<QPushButton>(this, "CommandInput");
  CommandOutput_ = ViewControls::NewControl<QPushButton>(this, "CommandOutput");
  // With auto-default off, Enter in the editor does not press Import or Export.
  for (QPushButton* b : {CommandInput_, CommandOutput_}) b->setAutoDefault(false);
  connect(CommandInput_, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
  connect(CommandOutput_, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });
  // Enter in the editor moves on; only a click on OK closes the dialog. Escape is Cancel.
  MakeOkCancelButtons(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(CommandInput_);
  buttons->addWidget(CommandOutput_);
  buttons->addStretch();
  buttons->addWidget(CommandOK_);
  buttons->addWidget(CommandCancel_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(MSFlexGrid1_);
  layout->addLayout(buttons);
  // The dialog takes its layout's size and cannot be resized; the grid's fixed size from
  // InitBookGrid decides most of it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Enter in the editor goes on to the grid, where the arrow keys choose the next cell.
  setTabOrder(Text1_, MSFlexGrid1_);
  setTabOrder(MSFlexGrid1_, CommandInput_);
  setTabOrder(CommandInput_, CommandOutput_);
  setTabOrder(CommandOutput_, CommandOK_);
  setTabOrder(CommandOK_, CommandCancel_);

  // Form_Load is called last, once every control and editing_ exist.
  Form_Load();
}

void FrmCommuBook::Form_Load() {
  // While loaded_ is false, MoveCellEditor does nothing, so current-cell changes caused by
  // building and filling the grid open no editor.
  loaded_ = false;
  // Any open editor is dropped without a commit, so no leftover text reaches the copy that
  // GetBookData is about to make.
  editing_->Discard();
  // The first import after opening starts its file dialog with an empty name.
  lastChosen_.clear();
  ChangShowByLanguage();
  InitBookGrid();
  // The live book goes into the working copy before the view is built from that copy.
  GetBookData();
  ShowBookData();
  loaded_ = true;
}

void FrmCommuBook::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmCommuBook::InitBookGrid() {
  FlexGrid* grid = MSFlexGrid1_;
  double width = 0;
  for (int c = 0; c < kCols; ++c) {
    grid->SetColWidth(c, kColWidths[c]);
    width += kColWidths[c];
  }
  grid->ColourHeadings();
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Width: the 3000 twips of columns, plus the always-on vertical scroll bar, plus the frame on
  // both sides, so all three columns fit with no horizontal scrolling.
  grid->setFixedSize(Px(width) + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth(),
                     Px(kGridHeight));
}

void FrmCommuBook::GetBookData() { ModGlobeV::CommBookEdit = ModGlobeV::DataImage.CommBook; }

void FrmCommuBook::SetBookData() { ModGlobeV::DataImage.CommBook = ModGlobeV::CommBookEdit; }

void FrmCommuBook::ShowBookData() { ViewControls::ShowView(this, FrmCommuBookView(ModGlobeV::CommBookEdit)); }

void FrmCommuBook::FreLoadBookFile() {
  // The free function of the same name fills the working copy from CommBookFileName; when it
  // returns false, the editor and the grid are left untouched.
  if (!::FreLoadBookFile(ModGlobeV::CommBookEdit)) return;
  // The editor's text belongs to the book that was there: it is not carried into this one.
  editing_->Discard();
  ShowBookData();
}

void FrmCommuBook::FreSaveBookFile() {
  // The cell being edited is committed first, so the written file holds what the user last typed.
  editing_->Commit();
  ::FreSaveBookFile(ModGlobeV::CommBookEdit);
}

void FrmCommuBook::SaveGridCell(int row, int col) {
  // Only book cells are stored: the header row, column 0 and any row past the book are ignored.
  // For example, row 5 in kNameCol writes entry 4.
  if (row < 1 || row >= kRows || (col != kCallIdCol && col != kNameCol)) return;
  CommBookEntry& entry = ModGlobeV::CommBookEdit[static_cast<std::size_t>(row - 1)];
  // The cell shows the text CommitCell returns for the stored entry, not the raw editor text.
  MSFlexGrid1_->SetTextMatrix(row, col, Q(BookFile::CommitCell(entry, col, S(Text1_->text()))));
}

void FrmCommuBook::InitCellEditing() {
  CellEditing::Rules rules;
  rules.editorOf = [this](int row, int col) -> QWidget* {
    // Only rows from 1 and the call ID and name columns get the editor; for any other cell,
    // nullptr means no editor opens.
    return row >= 1 && (col == kCallIdCol || col == kNameCol) ? Text1_ : nullptr;
  };
  rules.fill = [this](QWidget*, int row, int col) {
    const bool callId = col == kCallIdCol;
    Text1_->setProperty("HelpContextID", callId ? kHelpCallId : kHelpName);
    // The key rules are installed again on every fill, because the two columns differ in accepted
    // characters and maximum length.
    TextKeys::Install(Text1_, {.accepts = callId ? CallIdChar : NameChar,
                               .selectOnFocus = true,
                               .upperCase = true,
                               .maxLength = callId ? BookFile::kCallIdLength : BookFile::kNameLength,
                               .enterMovesOn = true});
    TextKeys::SetText(Text1_, MSFlexGrid1_->TextMatrix(row, col));
  };
  rules.commit = [this](int row, int col) { SaveGridCell(row, col); };
  // The editor stays open over its cell while the grid scrolls.
  editing_ = new CellEditing(MSFlexGrid1_, {Text1_}, std::move(rules), {.scroll = CellEditing::OnScroll::Follow});
}

int FrmCommuBook::CurBookEditRow() const { return editing_->Row(); }
int FrmCommuBook::CurBookEditCol() const { return editing_->Col(); }

void FrmCommuBook::MoveCellEditor() {
  // Grid signals that arrive before the load has finished open nothing.
  if (loaded_) editing_->Enter();
}

void FrmCommuBook::MSFlexGrid1_EnterCell() { MoveCellEditor(); }

// A click also opens the editor on the cell that is already the grid's current one.
void FrmCommuBook::MSFlexGrid1_Click() { MoveCellEditor(); }

void FrmCommuBook::CommandInput_Click() {
  // The open dialog starts with the last chosen name; if the user cancels, nothing changes.
  const auto path = FileDialogs::Open({"", lastChosen_, ""});
  if (!path) return;
  lastChosen_ = *path;
  // The name must be in CommBookFileName before FreLoadBookFile, which reads the file named there.
  ModGlobeV::CommBookFileName = *path;
  FreLoadBookFile();
}

void FrmCommuBook::CommandOutput_Click() {
  // The save dialog starts with the book's current file name rather than lastChosen_.
  const auto path = FileDialogs::Save({"", ModGlobeV::CommBookFileName, ""});
  if (!path) return;
  lastChosen_ = *path;
  ModGlobeV::CommBookFileName = *path;
  FreSaveBookFile();
}

void FrmCommuBook::CommandOK_Click() {
  // The open cell is committed before SetBookData, or the last typed text would not reach the live
  // book.
  editing_->Commit();
  SetBookData();
  accept();
}

void FrmCommuBook::CommandCancel_Click() { reject(); }

void FrmCommuBook::done(int result) {
  // A book that cannot be sorted (only a foreign data file brings one) stays as it is.
  ModCommBook::SortCommBook();
  // Because the sort happens in done, it runs for accept and reject alike, so Cancel leaves the
  // working copy unstored but the live book sorted.
  QDialog::done(result);
}
