/*
 * A modal dialog that chooses between two languages. The list shows texts 1501 and 1502, and its
 * position plus one is the language number passed to SetLanguage. OK switches the program's texts
 * and Qt's own texts, then recomputes the help file path when help is enabled. It then asks the
 * main window to reload before closing.
 */
#include "core/dialogs/frm_language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/main_window_hooks.h"
#include "platform/qt_translations.h"

// Language 2 picks Qt's Chinese texts; any other language number picks English.
void ModFunLang::UseQtTexts() { QtTranslations::Use(ModGlobeV::Language == 2 ? "zh_CN" : "en"); }

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmLanguage");
  setModal(true);
  Label1_ = new QLabel(this);
  Label1_->setObjectName("Label1");
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName("Combo1");
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1_);
  layout->addWidget(Combo1_);
  layout->addLayout(buttons);
  setMinimumWidth(260);
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  // Form_Load runs after every control exists, so the dialog opens already labelled and filled.
  Form_Load();
}

void FrmLanguage::Form_Load() {
  const QString caption = QString::fromStdString(ModFunLang::GetLangText(1503));
  setWindowTitle(caption);
  Label1_->setText(caption);
  ModPubFun::SetOkCancelCaptions(this);
  Combo1_->clear();
  Combo1_->addItem(QString::fromStdString(ModFunLang::GetLangText(1501)));
  Combo1_->addItem(QString::fromStdString(ModFunLang::GetLangText(1502)));
  Combo1_->setCurrentIndex(ModGlobeV::Language - 1);
}

void FrmLanguage::CommandOK_Click() {
  // With no item selected, OK falls back to the first item, language 1.
  const int chosen = Combo1_->currentIndex() < 0 ? 0 : Combo1_->currentIndex();
  ModFunLang::SetLanguage(static_cast<Integer>(chosen + 1));
  ModFunLang::UseQtTexts();
  if (ModFunEnable::FeatureHelp != 0)
    ModMain::HelpFile = ModMain::HelpFilePath();
  // The reload comes after SetLanguage and UseQtTexts so the main window relabels itself in the
  // new language.
  MainWindow::Hooks().Form_ReLoad();
  accept();
}

void FrmLanguage::CommandCancel_Click() { reject(); }
