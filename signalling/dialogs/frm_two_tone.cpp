/*
 * The 2-Tone dialog builds two tab pages with positions in twips converted by Px. The encode page
 * holds five lists, a check box and the code table, whose cells are edited in place through
 * CellEditing with the tone editor Text1 and the name editor Text3. The decode page holds two
 * lists and the tone boxes Text2. Form_Load copies DataImage.Functions into FunctionEdit, fills
 * the controls from Frm2ToneView and then places them below the tab strip. loaded_ keeps cell
 * entry idle until the load ends, and table cells are committed into FunctionEdit.TwoTone.Entries
 * through SaveGridCell.
 */
#include "signalling/dialogs/frm_two_tone.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "core/reference_repair.h"
#include "platform/number_text.h"
#include "signalling/frm_two_tone_view.h"
#include "signalling/two_tone_rules.h"
#include "widgets/cell_editing.h"
#include "widgets/flex_grid.h"
#include "widgets/twip_layout.h"

namespace {

using TwipUnits::kLabelGap;
using TwipUnits::Px;
using namespace TwoToneRules;

// Positions in twips, as the tab control's pages count them (the tab strip included).
constexpr int kGridLeft = 4320, kGridTop = 360, kGridWidth = 4935, kGridHeight = 4080;
constexpr int kHeaderRowHeight = 500;
constexpr int kNumberColWidth = 500;
// Row 0 holds the headings, so code k sits in row k and in Entries[k-1].
constexpr int kLastRow = kCodes;
constexpr int kNameCol = 3;

constexpr int kHelpTab = 3401;
constexpr int kHelpCombo1 = 3403;
constexpr int kHelpCheck1 = 3408;
// Column 1 gets help 3411 and column 2 gets help 3412.
constexpr int kHelpToneEditor = 3410;  // + column
constexpr int kHelpNameEditor = 3413;
constexpr int kHelpCombo2 = 3414;
constexpr int kHelpText2 = 3416;



using ViewControls::NewControl;

// The help context is kept as a dynamic property; SSTab1_Click updates it for the tab control
// whenever the page changes.
void SetHelpId(QWidget* w, int id) { w->setProperty("HelpContextID", id); }

// The row below, the last wrapping to the first.
int NextRow(int row) { return row >= kLastRow ? 1 : row + 1; }

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("Frm2Tone");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(Px(9735), Px(5880));

  SSTab1_ = NewControl<QTabWidget>(this, "SSTab1");
  SSTab1_->setGeometry(Px(120), Px(240), Px(9375), Px(4575));
  auto* encode = new QWidget;
  auto* decode = new QWidget;
  SSTab1_->addTab(encode, QString());
  SSTab1_->addTab(decode, QString());
  connect(SSTab1_, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });

  for (int i = 0; i < 5; ++i) {
    Label1_[i] = NewControl<QLabel>(encode, "Label1", i);
    Combo1_[i] = NewControl<QComboBox>(encode, "Combo1", i);
    SetHelpId(Combo1_[i], kHelpCombo1 + i);
  }
  Check1_ = NewControl<QCheckBox>(encode, "Check1");
  SetHelpId(Check1_, kHelpCheck1);

  MSHFlexGrid1_ = NewControl<FlexGrid>(encode, "MSHFlexGrid1");
  // The table scrolls to the cell it opens itself; any other scroll is the user's.
  MSHFlexGrid1_->setAutoScroll(false);
  connect(MSHFlexGrid1_, &QTableWidget::currentCellChanged, this, [this] { MSHFlexGrid1_EnterCell(); });
  connect(MSHFlexGrid1_, &QTableWidget::cellClicked, this, [this] { MSHFlexGrid1_Click(); });

  Text1_ = NewControl<QLineEdit>(encode, "Text1");
  Text3_ = NewControl<QLineEdit>(encode, "Text3");
  SetHelpId(Text3_, kHelpNameEditor);
  for (QLineEdit* editor : {Text1_, Text3_}) editor->setAlignment(Qt::AlignCenter);
  InitCellEditing();
  // The tone editor takes digits and at most one point, up to kToneTextLength characters. Enter
  // runs Text1_Enter, which moves through the table.
  TextKeys::Install(Text1_, {.accepts = TextKeys::IsDigitOrPoint,
                             .onEnter = [this] { Text1_Enter(); },
                             .selectOnFocus = true,
                             .wholeText = TextKeys::AtMostOnePoint,
                             .maxLength = kToneTextLength});
  TextKeys::Install(Text3_, {.accepts = TextKeys::IsRadioTextChar,
                             .onEnter = [this] { Text3_Enter(); },
                             .selectOnFocus = true,
                             .maxLength = kNameLength});

  for (int i = 0; i < 2; ++i) {
    Label2_[i] = NewControl<QLabel>(decode, "Label2", i);
    Combo2_[i] = NewControl<QComboBox>(decode, "Combo2", i);
    SetHelpId(Combo2_[i], kHelpCombo2 + i);
    // currentIndexChanged also fires when the view sets an index, but Combo2_Click acts only for
    // the format list.
    connect(Combo2_[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo2_Click(i); });
  }
  for (int i = 0; i < kToneBoxes; ++i) {
    Label3_[i] = NewControl<QLabel>(decode, "Label3", i);
    Text2_[i] = NewControl<QLineEdit>(decode, "Text2", i);
    Text2_[i]->setAlignment(Qt::AlignCenter);
    SetHelpId(Text2_[i], kHelpText2 + i);
    // With enterMovesOn, Enter in a tone box moves on and no handler of this dialog runs.
    TextKeys::Install(Text2_[i], {.accepts = TextKeys::IsDigitOrPoint,
                                  .selectOnFocus = true,
                                  .wholeText = TextKeys::AtMostOnePoint,
                                  .maxLength = kToneTextLength,
                                  .enterMovesOn = true});
    // Leaving a tone box repairs its text through ToneTextOnLeave.
    ControlKeys::OnFocusLeft(Text2_[i], [this, i] { Text2_LostFocus(i); });
  }

  // Enter never presses OK; Escape is Cancel.
  MakeOkCancelButtons(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  CommandOK_->setGeometry(Px(2880), Px(5040), Px(1215), Px(495));
  CommandCancel_->setGeometry(Px(4440), Px(5040), Px(1215), Px(495));
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  Form_Load();
}

void Frm2Tone::Form_Load() {
  // While loaded_ is false, the current-cell changes from InitCodeGrid and ShowByData open no
  // editor.
  loaded_ = false;
  // Any editor still open is dropped without a commit before the table is rebuilt.
  editing_->Discard();
  ModFunLang::ApplyFormLanguage(this);
  InitCodeGrid();
  // The working copy is taken before ShowByData, which reads and repairs it.
  ModGlobeV::FunctionEdit = ModGlobeV::DataImage.Functions;
  ShowByData();
  // Placement runs after the captions and values are set because it relies on size hints.
  AlignLabels();
  SSTab1_Click();
  loaded_ = true;
}

void Frm2Tone::InitCodeGrid() {
  FlexGrid* grid = MSHFlexGrid1_;
  grid->SetCols(4);
  grid->SetRows(kCodes + 1);
  grid->SetRowHeight(0, kHeaderRowHeight);
  grid->SetColWidth(0, kNumberColWidth);
  // Example: (4935 - 500 - 300) / 3 = 1378.33, which rounds to 1378 twips for each of tone A, tone
  // B and the name.
  const double width = std::round((kGridWidth - kNumberColWidth - 300) / 3.0);
  for (int c = 1; c <= 3; ++c) grid->SetColWidth(c, width);
  grid->ColourHeadings();
}

void Frm2Tone::ShowByData() {
  TwoToneSet& edit = ModGlobeV::FunctionEdit.TwoTone;
  // A side tone other than on shows off in the copy too.
  if (edit.Header[kHeaderSideTone] > 1) edit.Header[kHeaderSideTone] = 0;
  const DialogView view = Frm2ToneView(edit);
  ViewControls::ShowView(this, view);
  // The format list is reselected at its current index and Combo2_Click(0) is run, so the boxes
  // match the format even when the view left the index unchanged.
  ModPubFun::SelectAndRun(Combo2_[0], Combo2_[0]->currentIndex(), [this] { Combo2_Click(0); });
}

void Frm2Tone::AlignLabels() {
  // The pages begin below the tab strip; the positions count from the tab control's top.
  const int strip = SSTab1_->tabBar()->sizeHint().height();
  auto place = [strip](QWidget* w, int left, int top, int width) {
    const int height = w->sizeHint().height();
    // Example: a control at top 600 twips goes to Px(600) minus the strip height, and never above
    // 0.
    w->setGeometry(Px(left), std::max(0, Px(top) - strip), Px(width), height);
  };
  for (int i = 0; i < 5; ++i) {
    // The lists are 480 twips apart, so list 4 sits at top 2520.
    place(Combo1_[i], 3480, 600 + 480 * i, 855);
    TwipUnits::PlaceLabelLeftOf(Label1_[i], Combo1_[i], kLabelGap);
  }
  place(Check1_, 1920, 3000, 2295);
  // The check box widens to its size hint when its caption needs more than 2295 twips; it never
  // narrows.
  Check1_->resize(std::max(Check1_->width(), Check1_->sizeHint().width()), Check1_->height());
  MSHFlexGrid1_->setGeometry(Px(kGridLeft), std::max(0, Px(kGridTop) - strip), Px(kGridWidth), Px(kGridHeight));
  place(Combo2_[0], 2880, 720, 1335);
  place(Combo2_[1], 2880, 1200, 2535);
  for (int i = 0; i < 2; ++i) TwipUnits::PlaceLabelLeftOf(Label2_[i], Combo2_[i], kLabelGap);
  for (int i = 0; i < kToneBoxes; ++i) {
    // The tone boxes are 360 twips apart from 2160, so box 3 sits at 3240.
    place(Text2_[i], 2880, 2160 + 360 * i, 1335);
    TwipUnits::PlaceLabelLeftOf(Label3_[i], Text2_[i], kLabelGap);
  }
}

void Frm2Tone::Combo2_Click(int index) {
  if (index != 0) return;
  const int format = Combo2_[0]->currentIndex();
  for (int k = 0; k < kToneBoxes; ++k) Text2_[k]->setEnabled(FormatUsesBox(format, k));
}

void Frm2Tone::Text2_LostFocus(int index) {
  // The box gets back its text as repaired by ToneTextOnLeave.
  TextKeys::SetText(Text2_[index], Q(ToneTextOnLeave(S(Text2_[index]->text()))));
}

void Frm2Tone::SSTab1_Click() { SetHelpId(SSTab1_, kHelpTab + SSTab1_->currentIndex()); }

void Frm2Tone::SaveFormData() {
  // The store writes the decode and header controls into the working copy and returns the tone
  // texts it kept; these are shown back in the boxes.
  const auto tones = Frm2ToneStore(ViewControls::ReadControls(this), ModGlobeV::FunctionEdit.TwoTone);
  for (int k = 0; k < kToneBoxes; ++k) TextKeys::SetText(Text2_[k], Q(tones[static_cast<std::size_t>(k)]));
}

void Frm2Tone::CommandOK_Click() {
  // The box being edited is repaired as when it is left.
  for (int k = 0; k < kToneBoxes; ++k)
    if (Text2_[k]->hasFocus()) Text2_LostFocus(k);
  // The order matters. The header is stored first, then the open cell is committed into Entries,
  // and only then is the whole working copy copied to the live record. FixSignalCodeReferences
  // runs last, so it sees the new codes.
  SaveFormData();
  editing_->Commit();
  ModGlobeV::DataImage.Functions = ModGlobeV::FunctionEdit;
  ModShowFreFun::FixSignalCodeReferences();
  accept();
}

void Frm2Tone::CommandCancel_Click() { reject(); }

// ---- The code table ----

void Frm2Tone::MoveToCell(int row, int col) { MSHFlexGrid1_->SetCurrentCell(row, col); }

void Frm2Tone::InitCellEditing() {
  CellEditing::Rules rules;
  // Column 3 uses the name editor; columns 1 and 2 share the tone editor.
  rules.editorOf = [this](int, int col) -> QWidget* { return col == kNameCol ? Text3_ : Text1_; };
  // The tone editor's help follows its column, and the editor starts from the cell's text.
  rules.fill = [this](QWidget* editor, int row, int col) {
    if (editor == Text1_) SetHelpId(Text1_, kHelpToneEditor + col);
    TextKeys::SetText(static_cast<QLineEdit*>(editor), MSHFlexGrid1_->TextMatrix(row, col));
  };
  rules.commit = [this](int row, int col) { SaveGridCell(row, col); };
  // A scroll of the user's commits and hides the editor; a click on the open cell commits it and
  // opens it again.
  editing_ = new CellEditing(MSHFlexGrid1_, {Text1_, Text3_}, std::move(rules),
                             {.scroll = CellEditing::OnScroll::CommitAndHide, .reopenSameCell = true});
}

// The open cell's row and column come from the cell editing, not from the table's current cell.
int Frm2Tone::CurTone2Row() const { return editing_->Row(); }
int Frm2Tone::CurTone2Col() const { return editing_->Col(); }

void Frm2Tone::MSHFlexGrid1_EnterCell() {
  // Cell changes during the load are ignored.
  if (!loaded_) return;
  FlexGrid* grid = MSHFlexGrid1_;
  const int row = grid->Row();
  const int col = grid->Col();
  // A click on the heading row or the number column opens nothing.
  if (row < 1 || col < 1) return;
  // Tone B and the name need tone A: unless tone A is being typed in this row, go to it.
  if ((col == 2 || col == kNameCol) && grid->TextMatrix(row, 1).isEmpty()) {
    // Tone A counts as being typed when the editor is open on this row's column 1 with numeric
    // text not yet committed to the table. Example: in row 5 with tone A empty, a click on the
    // name moves to row 5, column 1. That move reruns this handler for the new cell.
    const bool typingToneA = CurTone2Row() == row && CurTone2Col() == 1 && NumberText::IsNumeric(S(Text1_->text()));
    if (!typingToneA) {
      MoveToCell(row, 1);
      return;
    }
  }
  editing_->Enter();
}

void Frm2Tone::MSHFlexGrid1_Click() { MSHFlexGrid1_EnterCell(); }

void Frm2Tone::SaveGridCell(int row, int col) {
  // Cells outside rows 1..kCodes and columns 1..3 are not stored.
  if (row < 1 || row > kCodes || col < 1 || col > kNameCol) return;
  RowCells cells;
  // CommitCell gets all three texts of the row, and any of them may change, so all three are
  // written back afterwards.
  for (int c = 1; c <= kNameCol; ++c) cells[static_cast<std::size_t>(c - 1)] = S(MSHFlexGrid1_->TextMatrix(row, c));
  const QLineEdit* editor = col == kNameCol ? Text3_ : Text1_;
  CommitCell(ModGlobeV::FunctionEdit.TwoTone.Entries[static_cast<std::size_t>(row - 1)], col, S(editor->text()), cells);
  for (int c = 1; c <= kNameCol; ++c) MSHFlexGrid1_->SetTextMatrix(row, c, Q(cells[static_cast<std::size_t>(c - 1)]));
}

void Frm2Tone::Text1_Enter() {
  const int row = CurTone2Row();
  const int col = CurTone2Col();
  // In tone A without a digit, Enter skips to the next row's tone A and does not go to tone B;
  // this branch calls no Commit.
  if (col == 1 && !HasDigit(S(Text1_->text()))) {
    MoveToCell(NextRow(row), 1);
    return;
  }
  // Tone A is committed before the move so the table holds it; otherwise the entry check for tone
  // B would send the user back to tone A.
  if (col == 1) editing_->Commit();
  // Example: Enter in column 2 goes to column 3, and Enter in column 3 goes to column 1 of the
  // next row, where kLastRow wraps to row 1.
  if (col < kNameCol) MoveToCell(row, col + 1);
  else MoveToCell(NextRow(row), 1);
}

void Frm2Tone::Text3_Enter() { MoveToCell(NextRow(CurTone2Row()), 1); }
