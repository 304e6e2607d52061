#include "radio_link/dialogs/frm_emg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/trim_at_nul.h"
#include "core/globals.h"
#include "core/language.h"
#include "radio_link/embedded_info.h"

namespace {

// Each label ends 50 twips (about 3 pixels) left of its value box.
constexpr int kLabelGap = 3;
constexpr int kValueWidth = 190;
constexpr int kAreaCodeLength = 4;
constexpr int kValueLength = 16;
constexpr int kReasonLength = 112;

using Caption = ModFunLang::BuiltInText;
constexpr Caption kWindow{"Embedded Message", "嵌入信息"};
constexpr Caption kAreaCode{"Area Code", "销售区号"};
constexpr Caption kFrame{"Dealer Information", "经销商信息"};
// Label1(0) .. Label1(13).
constexpr Caption kLabels[14] = {
    {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},        {"Frequency", "频段"},
    {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},       {"Description", ""},           {"Version", "固件版本"},
    {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"},  {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},        {"Seller", "经手人"},
};

QString In(const Caption& c) { return QString::fromStdString(ModFunLang::InLanguage(c)); }

template <std::size_t N>
QString Shown(const FixedText<N>& text) {
  return QString::fromStdString(ModShowFreFun::TrimAtNul(text.Value()));
}

QLabel* NewLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmEMG");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  Label2_ = NewLabel(this, "Label2");
  for (int i = 0; i < 14; ++i) Label1_[i] = NewLabel(this, QString("Label1(%1)").arg(i));
  for (int i = 0; i < 12; ++i) {
    if (i == 4) continue;
    Text1_[i] = new QLineEdit(this);
    Text1_[i]->setObjectName(QString("Text1(%1)").arg(i));
    Text1_[i]->setMaxLength(i == 0 ? kAreaCodeLength : kValueLength);
    Text1_[i]->setMinimumWidth(kValueWidth);
  }
  reason_ = new QPlainTextEdit(this);
  reason_->setObjectName("Text1(4)");
  reason_->setMinimumWidth(kValueWidth);
  reason_->setFixedHeight(60);
  reason_->setTabChangesFocus(true);
  // Typing stops at its length; the record's own text is far shorter.
  connect(reason_, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = reason_->toPlainText();
    if (text.size() <= kReasonLength) return;
    reason_->setPlainText(text.left(kReasonLength));
    reason_->moveCursor(QTextCursor::End);
  });
  for (int i = 0; i < 2; ++i) {
    Combo1_[i] = new QComboBox(this);
    Combo1_[i]->setObjectName(QString("Combo1(%1)").arg(i));
  }

  // Rows 1 to 10: label, value.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kLabelGap);
  const std::pair<QWidget*, QWidget*> rows[] = {
      {Label2_, Text1_[0]},     {Label1_[0], Text1_[6]}, {Label1_[9], Text1_[7]}, {Label1_[1], Combo1_[0]},
      {Label1_[2], Combo1_[1]}, {Label1_[3], Text1_[1]}, {Label1_[4], Text1_[2]}, {Label1_[5], Text1_[3]},
      {Label1_[8], Text1_[5]},
  };
  int row = 0;
  for (const auto& [label, value] : rows) {
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row++, 1);
  }
  // "Maintained" over "Description" beside the reason box.
  auto* reasonLabels = new QVBoxLayout;
  reasonLabels->setSpacing(0);
  reasonLabels->addWidget(Label1_[6]);
  reasonLabels->addWidget(Label1_[7]);
  reasonLabels->addStretch();
  grid->addLayout(reasonLabels, row, 0);
  grid->addWidget(reason_, row, 1);
  grid->setColumnStretch(1, 1);

  // Rows 11 to 14 in the dealer frame.
  Frame1_ = new QGroupBox(this);
  Frame1_->setObjectName("Frame1");
  auto* dealer = new QGridLayout(Frame1_);
  dealer->setHorizontalSpacing(kLabelGap);
  for (int i = 0; i < 4; ++i) {
    Label1_[10 + i]->setParent(Frame1_);
    Text1_[8 + i]->setParent(Frame1_);
    dealer->addWidget(Label1_[10 + i], i, 0);
    dealer->addWidget(Text1_[8 + i], i, 1);
  }
  dealer->setColumnStretch(1, 1);

  CommandClose_ = new QPushButton(this);
  CommandClose_->setObjectName("CommandClose");
  CommandClose_->setDefault(true);
  CommandHelp_ = new QPushButton(this);
  CommandHelp_->setObjectName("CommandHelp");
  CommandHelp_->setVisible(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandClose_);
  buttons->addWidget(CommandHelp_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Frame1_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(CommandClose_, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
  Form_Load();
}

void FrmEMG::Form_Load() {
  Combo1_[1]->clear();
  Combo1_[1]->addItem("Band 1");
  Combo1_[1]->addItem("Band 2");
  ChangShowByLanguage();
  ShowByData();
}

void FrmEMG::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  setWindowTitle(In(kWindow));
  Label2_->setText(In(kAreaCode));
  for (int i = 0; i < 14; ++i) Label1_[i]->setText(In(kLabels[i]));
  Frame1_->setTitle(In(kFrame));
  // The version is the program's own: its box has the dialog's colour.
  QPalette palette = Text1_[5]->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  Text1_[5]->setPalette(palette);
  ModFunLang::SetCloseHelpCaptions(this);
}

void FrmEMG::ShowByData() {
  using namespace ModGlobeV;
  Combo1_[0]->clear();
  Combo1_[0]->addItem(QString::fromStdString(ModMain::ModelName));
  Combo1_[0]->setCurrentIndex(0);
  Combo1_[1]->setCurrentIndex(EmgBand == 1 ? 1 : 0);
  Text1_[0]->setText(QString::fromStdString(ModShowFreFun::TrimAtNul(EmgAreaCode)));
  Text1_[1]->setText(Shown(EmgSerialNumber));
  Text1_[2]->setText(Shown(EmgProductionDate));
  Text1_[3]->setText(Shown(EmgMaintainDate));
  reason_->setPlainText(Shown(EmgMaintainReason));
  Text1_[5]->setText(QString::fromStdString(EmgVersion));
  Text1_[6]->setText(Shown(EmgBatchNumber));
  Text1_[7]->setText(Shown(EmgCustomerCode));
  Text1_[8]->setText(Shown(EmgDealerCode));
  Text1_[9]->setText(Shown(EmgStockDate));
  Text1_[10]->setText(Shown(EmgSellDate));
  Text1_[11]->setText(Shown(EmgSeller));
}

void FrmEMG::CommandClose_Click() { accept(); }

namespace ModComm {
void ShowEmbeddedInfo() {
  GetCommDataByEMG();
  FrmEMG dialog;
  dialog.exec();
}
}  // namespace ModComm
