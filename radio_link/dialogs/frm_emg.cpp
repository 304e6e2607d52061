/*
 * Builds the embedded-information viewer: nine label and value rows plus the reason row in the
 * main grid, four dealer rows in a group box, and a Close button, then fills every control from
 * FrmEMGView. The reason is a QPlainTextEdit with the object name Text1(4), so Text1_[4] is never
 * created and stays null. ShowEmbeddedInfo decodes the record before it constructs the dialog,
 * because the constructor already runs Form_Load and so reads the embedded-information variables.
 */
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
#include "core/dialogs/view_controls.h"
#include "radio_link/embedded_info.h"
#include "radio_link/frm_emg_view.h"

namespace {

// Each label ends 50 twips (about 3 pixels) left of its value box.
constexpr int kLabelGap = 3;
constexpr int kValueWidth = 190;
// Text1(0), the area code, takes 4 characters, every other one-line box 16, and the reason box
// 112.
constexpr int kAreaCodeLength = 4;
constexpr int kValueLength = 16;
constexpr int kReasonLength = 112;

QLabel* NewLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmEMG");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  Label2_ = NewLabel(this, "Label2");
  // All fourteen labels are used: nine in the main rows, 6 and 7 beside the reason, and 10 to 13
  // in the dealer frame.
  for (int i = 0; i < 14; ++i) Label1_[i] = NewLabel(this, QString("Label1(%1)").arg(i));
  for (int i = 0; i < 12; ++i) {
    // Slot 4 is left null; any loop over Text1_ must skip it or use reason_ instead.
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
  // After the loop row is 9, so the reason box and its two labels take the tenth row.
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
    // The pairs go to rows 0 to 3 of the frame: i = 2, for example, puts Label1(12) beside
    // Text1(10).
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
  // The Help button is built but hidden; its caption is still set by SetCloseHelpCaptions.
  CommandHelp_->setVisible(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandClose_);
  buttons->addWidget(CommandHelp_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Frame1_);
  layout->addLayout(buttons);
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(CommandClose_, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
  Form_Load();
}

void FrmEMG::Form_Load() {
  ChangShowByLanguage();
  ShowByData();
}

void FrmEMG::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  // The version is the program's own: its box has the dialog's colour.
  QPalette palette = Text1_[5]->palette();
  // The box's background is set to the window colour, so it does not look like an entry field.
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  Text1_[5]->setPalette(palette);
  ModFunLang::SetCloseHelpCaptions(this);
}

void FrmEMG::ShowByData() { ViewControls::ShowView(this, FrmEMGView()); }

void FrmEMG::CommandClose_Click() { accept(); }

namespace ModComm {
void ShowEmbeddedInfo() {
  // Must come before the dialog is built: the constructor shows the data at once.
  GetCommDataByEMG();
  FrmEMG dialog;
  dialog.exec();
}
}  // namespace ModComm
