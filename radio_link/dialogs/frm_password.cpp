/*
 * Builds the password dialog and ModPassWord's entry to it. Loading clears PasswordEntered and
 * fills the box from EnteredPassword. Only OK sets the flag and stores the text typed, so Cancel,
 * Esc or the close box leave the stored password as it was and make ShowPasswordDialog return
 * false.
 */
#include "radio_link/dialogs/frm_password.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/language.h"
#include "core/trim_at_nul.h"
#include "radio_link/radio_password.h"

namespace {
// The label ends 50 twips (about 3 pixels) left of the box.
constexpr int kLabelGap = 3;
}  // namespace

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmPassWord");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Label1_ = new QLabel(this);
  Label1_->setObjectName("Label1");
  Label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text1_ = new QLineEdit(this);
  Text1_->setObjectName("Text1");
  // The box refuses characters beyond kPasswordLength.
  Text1_->setMaxLength(ModPassWord::kPasswordLength);
  Text1_->setEchoMode(QLineEdit::Password);
  auto* row = new QHBoxLayout;
  row->setSpacing(kLabelGap);
  row->addWidget(Label1_);
  row->addWidget(Text1_, 1);
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  setMinimumWidth(280);

  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  Form_Load();
}

void FrmPassWord::Form_Load() {
  // Cleared on each load, so a dialog closed other than by OK reports false even after an earlier
  // OK in the same run.
  ModPassWord::PasswordEntered = false;
  ChangShowByLanguage();
  ShowByData();
}

void FrmPassWord::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  setWindowTitle(QString::fromStdString(ModFunLang::GetLangText(3100)));
  Label1_->setText(QString::fromStdString(ModFunLang::GetLangText(3101)));
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmPassWord::ShowByData() { Text1_->setText(QString::fromStdString(ModPassWord::EnteredPassword)); }

void FrmPassWord::CommandOK_Click() {
  ModPassWord::PasswordEntered = true;
  // The box's text goes through TrimAtNul before it replaces the stored password.
  ModPassWord::EnteredPassword = ModShowFreFun::TrimAtNul(Text1_->text().toStdString());
  accept();
}

void FrmPassWord::CommandCancel_Click() { reject(); }

namespace ModPassWord {
bool ShowPasswordDialog() {
  FrmPassWord dialog;
  dialog.exec();
  // The flag is returned, not exec's result; both agree, since only OK sets the flag and then
  // accepts.
  return PasswordEntered;
}
}  // namespace ModPassWord
