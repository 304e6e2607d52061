/*
 * Edits the radio's option settings through a working copy, ModGlobeV::OptionEdit. ShowByData
 * refreshes that copy from DataImage.Functions.Option before the view fills the controls. List and
 * check-box handlers pass each change, with both records, to FrmOptionComboClick or
 * FrmOptionCheckClick, but only after loaded_ is set, so the load itself triggers none of them. OK
 * hands the controls to FrmOptionStore. The layout is built from grids and rows, with several
 * controls hidden but still created so that the view can fill them and OK can read them.
 */
#include "signalling/dialogs/frm_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "signalling/frm_option_view.h"
#include "widgets/twips.h"

namespace {

// Each label ends 30 twips left of its control.
const int kLabelGap = TwipUnits::Px(30);
// kColumnGap and kRowGap are in pixels, unlike kLabelGap, which is converted from twips.
constexpr int kColumnGap = 24;
constexpr int kRowGap = 4;
// Box widths are in pixels: one character for a power-on box, and room for a number in the
// password and scrambler boxes.
constexpr int kCharBoxWidth = 22;
constexpr int kNumberBoxWidth = 72;
// Of the fourteen power-on boxes, only the first seven are shown; the remaining seven are hidden
// at layout time.
constexpr int kVisibleCharBoxes = 7;
constexpr int kPowerOnBoxes = 14;
constexpr int kPasswordLength = 7;
constexpr int kScramblerLength = 4;
// Combo1(18) is placed beside the display-mode list instead of in a column, and it is visible only
// while the mode is at position 1.
constexpr int kDisplayModeOptionList = 18;

// The lists of the two columns, label and list per row, in the order of the tab key.
constexpr int kLeftColumn[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
// Combo1(12) appears in neither column, and Combo1(18) is in the display-mode row.
constexpr int kRightColumn[] = {15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
// Never shown: the alarm list with its label and the lock and option boxes the radio keeps.
constexpr int kHiddenChecks[] = {0, 2, 3, 4, 5};
// The four check boxes shown, laid out two by two in Frame1.
constexpr int kFrameChecks[] = {1, 6, 7, 8};

using ViewControls::NewControl;

QLabel* NewLabel(QWidget* parent, std::string_view base, int index = -1) {
  auto* label = NewControl<QLabel>(parent, base, index);
  // Right alignment makes each label end at the gap before its control.
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// A label and its control in a row of a grid: the label right-aligned, ending the gap before it.
void AddPair(QGridLayout* grid, int row, QLabel* label, QWidget* control) {
  grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

QGridLayout* NewGrid() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kLabelGap);
  grid->setVerticalSpacing(kRowGap);
  // Column 1 takes any extra width, so labels keep their natural width and controls start at the
  // same x.
  grid->setColumnStretch(1, 1);
  return grid;
}

}  // namespace

FrmOption::FrmOption(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmOption");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  for (int i = 0; i < kLists; ++i) {
    Combo1_[i] = NewControl<QComboBox>(this, "Combo1", i);
    // Each list grows to fit its longest entry, so column widths follow the language in use.
    Combo1_[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label1_[i] = NewLabel(this, "Label1", i);
    connect(Combo1_[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
  }
  for (int i = 0; i < kChecks; ++i) {
    Check1_[i] = NewControl<QCheckBox>(this, "Check1", i);
    connect(Check1_[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
  }
  Check2_ = NewControl<QCheckBox>(this, "Check2");
  connect(Check2_, &QCheckBox::clicked, this, [this] { Check2_Click(); });

  // Power-on text: one character per box; typing one moves on to the next box.
  for (int i = 0; i < kTextBoxes; ++i) {
    Text1_[i] = NewControl<QLineEdit>(this, "Text1", i);
    Text1_[i]->setFixedWidth(kCharBoxWidth);
    Text1_[i]->setAlignment(Qt::AlignCenter);
    // Boxes from 14 on get no key rules and are only hidden.
    if (i >= kPowerOnBoxes) {
      Text1_[i]->hide();  // holds nothing
      continue;
    }
    QLineEdit* box = Text1_[i];
    // Each box takes one character and then moves on, so typing a word fills consecutive boxes.
    TextKeys::Install(box, {.accepts = TextKeys::IsRadioTextChar,
                            .selectOnFocus = true,
                            .codePageChars = true,
                            .maxLength = 1,
                            .moveOnAfterChar = true,
                            .enterMovesOn = true});
  }
  Text2_ = NewControl<QLineEdit>(this, "Text2");
  Text2_->setFixedWidth(kNumberBoxWidth);
  TextKeys::Install(Text2_, {.accepts = TextKeys::IsDigit,
                             .selectOnFocus = true,
                             .maxLength = kPasswordLength,
                             .enterMovesOn = true});
  for (int i = 0; i < 2; ++i) {
    QLineEdit* box = Text4_[i] = NewControl<QLineEdit>(this, "Text4", i);
    box->setFixedWidth(kNumberBoxWidth);
    // The program's own text may be longer than four digits (a value from the radio).
    TextKeys::Install(box, {.accepts = TextKeys::IsDigit,
                            .selectOnFocus = true,
                            .maxLength = kScramblerLength,
                            .enterMovesOn = true});
    Label5_[i] = NewLabel(this, "Label5", i);
  }
  Text3_ = NewControl<QLineEdit>(this, "Text3");
  Label2_ = NewLabel(this, "Label2");
  Label3_ = NewLabel(this, "Label3");
  Label4_ = NewLabel(this, "Label4");

  // Power-on text row.
  auto* textRow = new QHBoxLayout;
  textRow->setSpacing(kLabelGap);
  textRow->addWidget(Label2_);
  for (int i = 0; i < kVisibleCharBoxes; ++i) textRow->addWidget(Text1_[i]);
  textRow->addStretch();

  // Display mode, and its option beside it while the mode is "channel".
  auto* left = NewGrid();
  auto* displayMode = new QHBoxLayout;
  displayMode->setSpacing(6);
  displayMode->addWidget(Combo1_[0]);
  displayMode->addWidget(Combo1_[kDisplayModeOptionList]);
  // Any position other than 1 resets the option list to its first entry and hides it. For example,
  // choosing position 2 hides Combo1(18) at index 0 before FrmOptionComboClick gets (0, 2).
  displayMode->addStretch();
  left->addWidget(Label1_[0], 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  left->addLayout(displayMode, 0, 1);
  int row = 1;
  for (int i : kLeftColumn) AddPair(left, row++, Label1_[i], Combo1_[i]);
  auto* right = NewGrid();
  row = 0;
  for (int i : kRightColumn) AddPair(right, row++, Label1_[i], Combo1_[i]);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(kColumnGap);
  columns->addLayout(left);
  columns->addLayout(right);

  // The shown check boxes in the frame.
  Frame1_ = NewControl<QGroupBox>(this, "Frame1");
  auto* checks = new QGridLayout(Frame1_);
  for (int n = 0; n < 4; ++n) {
    // The check boxes are created on the dialog and moved into the frame here before being placed
    // in its grid.
    Check1_[kFrameChecks[n]]->setParent(Frame1_);
    // n / 2 and n % 2 give a two-by-two grid: Check1(1) at row 0, column 0; Check1(6) at row 0,
    // column 1; Check1(7) at row 1, column 0; and Check1(8) at row 1, column 1.
    checks->addWidget(Check1_[kFrameChecks[n]], n / 2, n % 2);
  }

  // Password and scramblers.
  auto* password = NewGrid();
  // The password check box spans both columns, above the password's label and box.
  password->addWidget(Check2_, 0, 0, 1, 2);
  AddPair(password, 1, Label3_, Text2_);
  auto* scramblers = NewGrid();
  for (int i = 0; i < 2; ++i) AddPair(scramblers, i, Label5_[i], Text4_[i]);
  auto* boxes = new QHBoxLayout;
  boxes->setSpacing(kColumnGap);
  boxes->addLayout(password);
  boxes->addLayout(scramblers);

  // Never shown: kept from the record to OK (or holding nothing).
  Combo1_[12]->hide();
  Label1_[12]->hide();
  Label1_[kDisplayModeOptionList]->hide();
  for (int i : kHiddenChecks) Check1_[i]->hide();
  // These hidden boxes keep their key rules and still take part in the view and in OK.
  for (int i = kVisibleCharBoxes; i < kPowerOnBoxes; ++i) Text1_[i]->hide();
  Label4_->hide();
  Text3_->hide();

  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(textRow);
  layout->addLayout(columns);
  layout->addWidget(Frame1_);
  layout->addLayout(boxes);
  layout->addLayout(buttons);
  // The dialog takes its layout's size, so showing or hiding the display-mode option or the
  // password row resizes it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Enter moves on from every list and check box; the tab order begins with the power-on text,
  // so that seven characters typed fill its boxes and end in the display-mode list.
  for (QComboBox* list : Combo1_) ControlKeys::EnterAsTab(list);
  for (QCheckBox* box : Check1_) ControlKeys::EnterAsTab(box);
  ControlKeys::EnterAsTab(Check2_);
  // The order has seven character boxes, the display mode and its option, 13 lists in each column,
  // 4 frame checks and 6 further widgets, 45 in all, chained pairwise at the end.
  std::vector<QWidget*> order(Text1_.begin(), Text1_.begin() + kVisibleCharBoxes);
  order.push_back(Combo1_[0]);
  order.push_back(Combo1_[kDisplayModeOptionList]);
  for (int i : kLeftColumn) order.push_back(Combo1_[i]);
  for (int i : kRightColumn) order.push_back(Combo1_[i]);
  for (int i : kFrameChecks) order.push_back(Check1_[i]);
  for (QWidget* w : {static_cast<QWidget*>(Check2_), static_cast<QWidget*>(Text2_), static_cast<QWidget*>(Text4_[0]),
                     static_cast<QWidget*>(Text4_[1]), static_cast<QWidget*>(CommandOK_), static_cast<QWidget*>(CommandCancel_)})
    order.push_back(w);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  Form_Load();
}

void FrmOption::Form_Load() {
  // While the view fills the controls, loaded_ is false, so Combo1_Click and Check1_Click do
  // nothing.
  loaded_ = false;
  ChangShowByLanguage();
  ShowByData();
  loaded_ = true;
}

void FrmOption::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmOption::ShowByData() {
  ModGlobeV::OptionEdit = ModGlobeV::DataImage.Functions.Option;
  ViewControls::ShowView(this, FrmOptionView());
  // The password row follows the check box as the view left it.
  EnablePassWord(Check2_->isChecked() ? 1 : 0);
}

void FrmOption::EnablePassWord(int value) {
  // Only a value of 1 shows the password label and box.
  Label3_->setVisible(value == 1);
  Text2_->setVisible(value == 1);
}

void FrmOption::Combo1_Click(int index) {
  // Before the load has finished, a call changes neither the option list nor the records.
  if (!loaded_) return;
  const int position = Combo1_[index]->currentIndex();
  if (index == 0) {
    QComboBox* option = Combo1_[kDisplayModeOptionList];
    if (position != 1) option->setCurrentIndex(0);
    option->setVisible(position == 1);
  }
  FrmOptionComboClick({ModGlobeV::OptionEdit, ModGlobeV::DataImage}, index, position);
}

void FrmOption::Check1_Click(int index) {
  if (!loaded_) return;
  // The check box's state goes on as 1 or 0, together with the working copy and the live data
  // image.
  FrmOptionCheckClick({ModGlobeV::OptionEdit, ModGlobeV::DataImage}, index, Check1_[index]->isChecked() ? 1 : 0);
}

// This only shows or hides the password row; the password itself is read at OK.
void FrmOption::Check2_Click() { EnablePassWord(Check2_->isChecked() ? 1 : 0); }

void FrmOption::CommandOK_Click() {
  // The controls, hidden ones included, are read once and handed to FrmOptionStore with the
  // working copy and the live data image.
  FrmOptionStore(ViewControls::ReadControls(this), {ModGlobeV::OptionEdit, ModGlobeV::DataImage});
  accept();
}

void FrmOption::CommandCancel_Click() { reject(); }
