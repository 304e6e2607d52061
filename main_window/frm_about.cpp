/*
 * Builds the About box. The constructor creates the icon, four word-wrapping labels and two
 * buttons, lays them out, connects the buttons and calls Form_Load last. Form_Load applies the
 * form language and then fills in the title, version, description and disclaimer. The build must
 * define LRP_VERSION, or compilation stops.
 */
#include "main_window/frm_about.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/language.h"
#include "main_window/artwork.h"
#include "platform/prompter.h"
#include "platform/qt_system_tools.h"

#ifndef LRP_VERSION
#error "LRP_VERSION (major.minor.revision) must be defined by the build"
#endif

namespace {

// Looks up a language text by numeric id and converts it to a QString for the labels.
QString Lang(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }

// A sunken horizontal rule that separates the icon and texts above from the disclaimer and buttons
// below.
QFrame* Line(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setObjectName("Line1");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// Wrapping and top-left alignment let a long translated text grow downward instead of widening the
// box.
QLabel* WrappedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("frmAbout");
  setModal(true);
  ModFunLang::SetTag(this, 5052);

  picIcon_ = new QLabel(this);
  picIcon_->setObjectName("picIcon");
  picIcon_->setPixmap(Artwork::ProgramIcon().pixmap(48, 48));
  picIcon_->setAlignment(Qt::AlignTop);
  lblTitle_ = WrappedLabel(this, "lblTitle");
  lblVersion_ = WrappedLabel(this, "lblVersion");
  lblDescription_ = WrappedLabel(this, "lblDescription");
  lblDisclaimer_ = WrappedLabel(this, "lblDisclaimer");
  cmdOK_ = new QPushButton(this);
  cmdOK_->setObjectName("cmdOK");
  ModFunLang::SetTag(cmdOK_, 101);
  // OK is the default button, so Enter closes the box.
  cmdOK_->setDefault(true);
  cmdSysInfo_ = new QPushButton(this);
  cmdSysInfo_->setObjectName("cmdSysInfo");
  ModFunLang::SetTag(cmdSysInfo_, 1036);
  // Not auto-default: giving this button focus leaves Enter with OK.
  cmdSysInfo_->setAutoDefault(false);

  // The icon sits beside the title, version and description, then the rule, then the disclaimer
  // beside the button column. The stretch keeps the buttons at the top.
  auto* texts = new QVBoxLayout;
  texts->addWidget(lblTitle_);
  texts->addWidget(lblVersion_);
  texts->addSpacing(8);
  texts->addWidget(lblDescription_);
  auto* top = new QHBoxLayout;
  top->addWidget(picIcon_, 0, Qt::AlignTop);
  top->addSpacing(12);
  top->addLayout(texts, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdSysInfo_);
  buttons->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer_, 1);
  bottom->addSpacing(12);
  bottom->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addWidget(Line(this));
  layout->addSpacing(6);
  layout->addLayout(bottom);
  setMinimumWidth(480);

  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
  // Runs only after every label it writes exists.
  Form_Load();
}

void frmAbout::Form_Load() {
  ModFunLang::ApplyFormLanguage(this);
  lblVersion_->setText(Lang(2200) + " " + LRP_VERSION);
  lblTitle_->setText(QString::fromStdString(Prompter::DefaultTitle()));
  QFont big = lblTitle_->font();
  // Scaled by 1.6 and made bold, so a 9-point font becomes 14.4 points.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  lblTitle_->setFont(big);
  lblDisclaimer_->setText(Lang(2100));
  lblDescription_->setText(Lang(2101));
}

// Escape reaches reject(), which closes the box as OK does.
void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() {
  static const ModFunLang::LangTable kUnavailable = {"", "System information is not available at this time.",
                                                     "此时系统信息不可用"};
  // Shows the message in the current language only when the tool cannot be started.
  if (!SystemInfoTool::Start())
    Prompter::MsgBox(ModFunLang::Current(kUnavailable), Prompter::Buttons::Ok, Prompter::Icon::None);
}
