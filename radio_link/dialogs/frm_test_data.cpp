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
#include "core/globals.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "platform/file_dialogs.h"

namespace {

// Each label ends 50 twips (about 3 pixels) left of its box.
constexpr int kLabelGap = 3;
constexpr int kBoxWidth = 34;
// The radio's own bytes, never shown.
constexpr int kFirstShown = 2;
// The rows of the two columns: bytes 2..15 then 30, and 16..29 then 31.
constexpr int kRows = 15;

using Caption = ModFunLang::BuiltInText;
constexpr Caption kWindow{"Test Data", "测试数据"};
constexpr Caption kLoad{"&Load", "加载(&L)"};
constexpr Caption kSave{"&Save", "保存(&S)"};
constexpr Caption kFileKind{"Test Data File", "测试数据文件"};
// Label n describes byte n (byte 0 has none).
constexpr Caption kLabels[ModTestData::kTestDataSize] = {
    {"", ""},
    {"Power On", "功率开启"},
    {"VHF Frequency Adjust", "VHF频率调整"},
    {"VHF Higher Power", "VHF大高功率"},
    {"VHF High Power", "VHF小高功率"},
    {"VHF Middle Power", "VHF中功率"},
    {"VHF Low Power", "VHF低功率"},
    {"VHF Offset frequency of 25K", "VHF25K频偏"},
    {"VHF Offset frequency of 20K", "VHF20K频偏"},
    {"VHF Offset frequency of 12.5K", "VHF12.5K频偏"},
    {"VHF Microphone Sensitivity", "VHF麦克风灵敏度"},
    {"VHF CTCSS of 62Hz", "VHF 62Hz CTCSS"},
    {"VHF CTCSS of 131Hz", "VHF 131Hz CTCSS"},
    {"VHF CTCSS of 192Hz", "VHF 192Hz CTCSS"},
    {"VHF CTCSS of 254Hz", "VHF 254Hz CTCSS"},
    {"VHF SQL", "VHF 静噪"},
    {"UHF Frequency Adjust", "UHF频率调整"},
    {"UHF Higher Power", "UHF大高功率"},
    {"UHF High Power", "UHF小高功率"},
    {"UHF Middle Power", "UHF中功率"},
    {"UHF Low Power", "UHF低功率"},
    {"UHF Offset frequency of 25K", "UHF25K频偏"},
    {"UHF Offset frequency of 20K", "UHF20K频偏"},
    {"UHF Offset frequency of 12.5K", "UHF12.5K频偏"},
    {"UHF Microphone Sensitivity", "UHF麦克风灵敏度"},
    {"UHF CTCSS of 62Hz", "UHF 62Hz CTCSS"},
    {"UHF CTCSS of 131Hz", "UHF 131Hz CTCSS"},
    {"UHF CTCSS of 254Hz", "UHF 254Hz CTCSS"},
    {"UHF SQL", "UHF SQL"},
    {"UHF AGC", "UHF AGC"},
    {"VHF 1846 SQL Low", "VHF 1846 低噪"},
    {"UHF 1846 SQL Low", "UHF 1846 低噪"},
};

// Where byte n's box stands: column 0 or 1, and its row.
std::pair<int, int> Place(int n) {
  if (n == 30) return {0, kRows - 1};
  if (n == 31) return {1, kRows - 1};
  return n < 16 ? std::pair{0, n - kFirstShown} : std::pair{1, n - 16};
}

QString In(const Caption& c) { return QString::fromStdString(ModFunLang::InLanguage(c)); }

constexpr int kTabOrder[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 30,
                             16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31};

// Letters arrive in upper case (TextKeys' upperCase).
bool IsHexDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F'); }

}  // namespace

FrmTestData::FrmTestData(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmTestData");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  Frame1_ = new QGroupBox(this);
  Frame1_->setObjectName("Frame1");
  auto* grid = new QGridLayout(Frame1_);
  grid->setHorizontalSpacing(kLabelGap);
  grid->setColumnMinimumWidth(2, 24);  // between the two columns
  for (int n = 0; n < ModTestData::kTestDataSize; ++n) {
    QWidget* owner = n < kFirstShown ? static_cast<QWidget*>(this) : Frame1_;
    Label1_[n] = new QLabel(owner);
    Label1_[n]->setObjectName(QString("Label1(%1)").arg(n));
    Label1_[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1_[n] = new QLineEdit(owner);
    Text1_[n]->setObjectName(QString("Text1(%1)").arg(n));
    Text1_[n]->setMaxLength(2);
    Text1_[n]->setFixedWidth(kBoxWidth);
    Text1_[n]->setAlignment(Qt::AlignCenter);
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
    if (previous) setTabOrder(previous, Text1_[n]);
    previous = Text1_[n];
  }

  for (int i = 0; i < 2; ++i) {
    Command1_[i] = new QPushButton(this);
    Command1_[i]->setObjectName(QString("Command1(%1)").arg(i));
    Command1_[i]->setAutoDefault(false);
    connect(Command1_[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_);
  buttons->insertWidget(0, Command1_[0]);
  buttons->insertWidget(1, Command1_[1]);
  buttons->insertStretch(2);
  // Enter in a box moves on; only a click on OK closes the dialog.
  CommandOK_->setDefault(false);
  CommandOK_->setAutoDefault(false);
  CommandCancel_->setAutoDefault(false);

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
  setWindowTitle(In(kWindow));
  Command1_[0]->setText(In(kLoad));
  Command1_[1]->setText(In(kSave));
  for (int n = 1; n < ModTestData::kTestDataSize; ++n) Label1_[n]->setText(In(kLabels[n]));
  ModPubFun::SetOkCancelCaptions(this);
}

std::string FrmTestData::FileFilter() const {
  return ModFunLang::InLanguage(kFileKind) + " (*.ted)";
}

void FrmTestData::ShowTestData() {
  for (int n = 0; n < ModTestData::kTestDataSize; ++n)
    Text1_[n]->setText(QString::fromStdString(ModPubFun::ByteToHex2(working_[static_cast<std::size_t>(n)])));
}

bool FrmTestData::TakeTestData() {
  ModTestData::TestBytes taken{};
  for (int n = 0; n < ModTestData::kTestDataSize; ++n) {
    bool ok = false;
    const uint value = Text1_[n]->text().toUInt(&ok, 16);
    // The box filter lets only hexadecimal digits in, so an empty box is the one way to fail.
    if (!ok || value > 0xFF) {
      Text1_[n]->setFocus();
      Text1_[n]->selectAll();
      QApplication::beep();
      return false;
    }
    taken[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(value);
  }
  working_ = taken;
  return true;
}

void FrmTestData::Command1_Click(int index) {
  const FileDialogs::Request request{FileFilter(), ModTestData::LastTestDataPath, "ted"};
  if (index == 0) {
    const auto path = FileDialogs::Open(request);
    if (!path) return;
    ModTestData::LoadTestDataFile(*path, working_);
    ShowTestData();
  } else {
    if (!TakeTestData()) return;
    const auto path = FileDialogs::Save(request);
    if (!path) return;
    ModTestData::SaveTestDataFile(*path, working_);
  }
}

void FrmTestData::CommandOK_Click() {
  if (!TakeTestData()) return;
  ModTestData::TestData = working_;
  accept();
}

void FrmTestData::CommandCancel_Click() { reject(); }
