/*
 * Builds the test-data editor: a label and a two-digit hexadecimal box for each of the
 * kTestDataSize bytes. Bytes 0 and 1 are made but hidden, and the rest go into two columns of a
 * group box through Place, chained for Tab in kTabOrder. Form_Load copies ModTestData::TestData
 * into working_ and shows it. Loading a file replaces working_; saving and OK first take every box
 * back through TakeTestData, and only OK writes working_ into TestData.
 */
#include "radio_link/dialogs/frm_test_data.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/text_menu_hook.h"
#include "core/dialogs/view_controls.h"
#include "platform/file_dialogs.h"
#include "radio_link/frm_test_data_view.h"

namespace {

// Each label ends 50 twips (about 3 pixels) left of its box.
constexpr int kLabelGap = 3;
// A fixed width in pixels for two digits.
constexpr int kBoxWidth = 34;
// The radio's own bytes, never shown.
constexpr int kFirstShown = 2;
// The rows of the two columns: bytes 2..15 then 30, and 16..29 then 31.
constexpr int kRows = 15;

// Where byte n's box stands: column 0 or 1, and its row.
std::pair<int, int> Place(int n) {
  // Bytes 30 and 31 take the last row of each column; the rest go row by row. Byte 15 lands at (0,
  // 13), byte 30 at (0, 14), byte 16 at (1, 0) and byte 29 at (1, 13).
  if (n == 30) return {0, kRows - 1};
  if (n == 31) return {1, kRows - 1};
  return n < 16 ? std::pair{0, n - kFirstShown} : std::pair{1, n - 16};
}

// All thirty shown bytes, in the order Tab and Enter visit them.
constexpr int kTabOrder[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 30,
                             16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31};

// Letters arrive in upper case (TextKeys' upperCase).
bool IsHexDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F'); }

}  // namespace

FrmTestData::FrmTestData(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmTestData");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  Frame1_ = new QGroupBox(this);
  Frame1_->setObjectName("Frame1");
  auto* grid = new QGridLayout(Frame1_);
  grid->setHorizontalSpacing(kLabelGap);
  // Column 2 stays empty: the left pairs use columns 0 and 1, the right pairs 3 and 4 (column *
  // 3).
  grid->setColumnMinimumWidth(2, 24);  // between the two columns
  for (int n = 0; n < ModTestData::kTestDataSize; ++n) {
    // The hidden boxes belong to the dialog itself and are never placed in the grid.
    QWidget* owner = n < kFirstShown ? static_cast<QWidget*>(this) : Frame1_;
    Label1_[n] = new QLabel(owner);
    Label1_[n]->setObjectName(QString("Label1(%1)").arg(n));
    Label1_[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1_[n] = new QLineEdit(owner);
    Text1_[n]->setObjectName(QString("Text1(%1)").arg(n));
    Text1_[n]->setMaxLength(2);
    Text1_[n]->setFixedWidth(kBoxWidth);
    Text1_[n]->setAlignment(Qt::AlignCenter);
    // With input methods off, only the key filter below decides what reaches a box.
    Text1_[n]->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Enter in a box moves on; entering a box selects what it holds, so typing replaces it.
    TextKeys::Install(Text1_[n], {.accepts = IsHexDigit,
                                  .onEnter = [this] { focusNextChild(); },
                                  .selectOnFocus = true,
                                  .upperCase = true});
    ModRidTextMenu::HookTextMenu(Text1_[n]);
    if (n < kFirstShown) {
      Label1_[n]->hide();
      Text1_[n]->hide();
      continue;
    }
    const auto [column, row] = Place(n);
    grid->addWidget(Label1_[n], row, column * 3);
    grid->addWidget(Text1_[n], row, column * 3 + 1);
  }
  // Tab and Enter go down the left column, then down the right one.
  QWidget* previous = nullptr;
  for (int n : kTabOrder) {
    // Each call links the previous box to the next: thirty boxes, twenty-nine links.
    if (previous) setTabOrder(previous, Text1_[n]);
    previous = Text1_[n];
  }

  for (int i = 0; i < 2; ++i) {
    Command1_[i] = new QPushButton(this);
    Command1_[i]->setObjectName(QString("Command1(%1)").arg(i));
    // Load and save never take Enter as default buttons.
    Command1_[i]->setAutoDefault(false);
    connect(Command1_[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  // Enter in a box moves on; only a click on OK closes the dialog.
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  // Load and save go at the left of the row; the stretch at index 2 pushes OK and Cancel to the
  // right.
  buttons->insertWidget(0, Command1_[0]);
  buttons->insertWidget(1, Command1_[1]);
  buttons->insertStretch(2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  Form_Load();
}

void FrmTestData::Form_Load() {
  ChangShowByLanguage();
  working_ = ModTestData::TestData;
  ShowTestData();
}

void FrmTestData::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmTestData::ShowTestData() { ViewControls::ShowView(this, FrmTestDataView(working_)); }

bool FrmTestData::TakeTestData() {
  // The store gives the index of the first empty box, or a negative value when every box holds a
  // byte; on failure working_ is unchanged. If box 7 is empty, box 7 gets the focus, its text is
  // selected and the beep sounds.
  const int empty = FrmTestDataStore(ViewControls::ReadControls(this), working_);
  if (empty < 0) return true;
  Text1_[empty]->setFocus();
  Text1_[empty]->selectAll();
  QApplication::beep();
  return false;
}

void FrmTestData::Command1_Click(int index) {
  // The same filter, last folder and "ted" extension serve both the open and the save dialog.
  const FileDialogs::Request request{FrmTestDataFileFilter(), ModTestData::LastTestDataPath, "ted"};
  if (index == 0) {
    const auto path = FileDialogs::Open(request);
    if (!path) return;
    ModTestData::LoadTestDataFile(*path, working_);
    ShowTestData();
  } else {
    // An empty box stops the save before any file dialog opens.
    if (!TakeTestData()) return;
    const auto path = FileDialogs::Save(request);
    if (!path) return;
    ModTestData::SaveTestDataFile(*path, working_);
  }
}

void FrmTestData::CommandOK_Click() {
  if (!TakeTestData()) return;
  // Only OK reaches TestData: a file loaded and then cancelled is never used.
  ModTestData::TestData = working_;
  accept();
}

void FrmTestData::CommandCancel_Click() { reject(); }
