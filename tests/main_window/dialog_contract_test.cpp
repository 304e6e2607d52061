// The contract every dialog of the program keeps, tested over the command table: each command
// that shows a dialog names it there, and that one line puts the dialog under this test.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "dialog_fixture.h"
#include "five_tone/dialogs/frm_5tone.h"
#include "five_tone/dialogs/frm_5tone_def_ts.h"
#include "five_tone/dialogs/frm_special.h"
#include "main_window/command_table.h"
#include "printing/print_texts.h"
#include "signalling/dialogs/frm_dtmf.h"
#include "signalling/dialogs/frm_dtmf_special.h"

namespace {

// Captions a dialog shows empty on purpose: dialog, control.
const std::set<std::pair<QString, QString>> kEmptyOnPurpose = {
    {"FrmEMG", "Label1(7)"},     // "Description" has no Chinese caption
    {"FrmTestData", "Frame1"},  // a frame round the boxes, without caption
    {"Frm5Tone", "Frame2"},     // the info-code area, without caption
    {"FrmSpecial", "Frame1"},   // the target, the call type and the buttons, without caption
    {"FrmDTMFSpecial", "Frame1"},  // the party-code frame, without caption
    {"FrmOption", "Frame1"},    // a frame round the shown check boxes, without caption
    // The PTT-ID code lists offer only the codes that are set: none may be.
    {"FrmCHBatch", "Combo1(11)"},
    {"FrmCHBatch", "Combo1(12)"},
    {"FrmCHBatch", "Combo1(13)"},
    {"FrmAlert", "Combo1(2)"},  // the ID codes: none for the first ID type
    {"FrmCHEdit", "Frame1"},    // the frame round reverse and talkaround, without caption
};

// The widgets a user sees as controls; their inner parts are not controls of their own.
bool IsControlKind(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QGroupBox*>(w) ||
         qobject_cast<const QTabWidget*>(w) || qobject_cast<const QTableWidget*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QProgressBar*>(w);
}
bool IsControl(const QWidget* w, const QWidget* form) {
  if (!IsControlKind(w)) return false;
  for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
    if (IsControlKind(p) && !qobject_cast<const QGroupBox*>(p)) return false;
  return true;
}

// What a visible control shows that must not be empty: its caption, or every item of its list
// (and at least one).
void ExpectFilled(const QWidget* w, const QString& where) {
  const std::string name = (where + " " + w->objectName()).toStdString();
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    EXPECT_TRUE(!label->text().isEmpty() || !label->pixmap().isNull()) << name << ": empty caption";
  } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    EXPECT_TRUE(!button->text().isEmpty() || !button->icon().isNull()) << name << ": empty caption";
  } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
    EXPECT_FALSE(frame->title().isEmpty()) << name << ": empty caption";
  } else if (auto* list = qobject_cast<const QComboBox*>(w)) {
    EXPECT_GT(list->count(), 0) << name << ": empty list";
    for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(list->itemText(i).isEmpty()) << name << ": item " << i;
  } else if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
    for (int i = 0; i < tabs->count(); ++i) EXPECT_FALSE(tabs->tabText(i).isEmpty()) << name << ": tab " << i;
  }
}

// Every dialog: those the command table opens, and those another dialog opens, built over their
// owner (which goes with them).
using Made = std::shared_ptr<QDialog>;
std::vector<std::pair<std::string, std::function<Made()>>> AllDialogs() {
  std::vector<std::pair<std::string, std::function<Made()>>> all;
  for (const auto& entry : MainCommands::Dialogs()) {
    auto make = entry.second;
    all.emplace_back(entry.first, [make] { return Made(make().release()); });
  }
  auto owned = [](auto makeOwner, auto makeDialog) {
    return [=] {
      auto* owner = makeOwner();
      return Made(makeDialog(*owner), [owner](QDialog*) { delete owner; });
    };
  };
  auto frm5Tone = [] { return new Frm5Tone; };
  all.emplace_back("FrmSpecial", owned(frm5Tone, [](Frm5Tone& o) { return new FrmSpecial(o); }));
  all.emplace_back("Frm5ToneDefTS", owned(frm5Tone, [](Frm5Tone& o) { return new Frm5ToneDefTS(&o); }));
  all.emplace_back("FrmDTMFSpecial",
                   owned([] { return new FrmDTMF; }, [](FrmDTMF& o) { return new FrmDTMFSpecial(o); }));
  return all;
}

class DialogContract : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    Device("ttyUSB0");  // a port, so that the port lists have something to show
    ModPrintEnglish::InitPrintText();  // as start-up fills them
  }
};

}  // namespace

TEST_F(DialogContract, CoversEveryDialogOfTheProgram) {
  QStringList forms;
  for (const auto& [command, make] : MainCommands::Dialogs()) forms << make()->objectName();
  for (const char* form : {"FrmModel", "FrmLanguage", "FrmComSet", "FrmPassWord", "FrmTestData", "FrmEMG", "frmAbout",
                           "FrmCHEdit", "FrmCHBatch", "FrmOption", "FrmNote", "FrmDTMF", "Frm2Tone", "FrmCommuBook",
                           "FrmAlert", "FrmScan", "Frm5Tone", "FrmPrintList"})
    EXPECT_TRUE(forms.contains(form)) << form;
  EXPECT_TRUE(prompter.shown().empty());
}

// Built without show(), its load asks nothing and fills every caption and list it shows in both
// languages.
TEST_F(DialogContract, LoadsHiddenSilentlyWithEveryCaptionAndListFilled) {
  for (const auto& [command, make] : AllDialogs()) {
    for (Integer language : {1, 2}) {
      SCOPED_TRACE(command + (language == 1 ? " in English" : " in Chinese"));
      UseLanguage(language);
      prompter.Clear();
      const Made dialog = make();
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_TRUE(prompter.texts().empty()) << "the load asked: " << (prompter.texts().empty() ? "" : prompter.texts()[0]);
      EXPECT_TRUE(files.shown().empty()) << "the load opened a file dialog";
      EXPECT_FALSE(dialog->windowTitle().isEmpty()) << "no window caption";
      for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!IsControl(w, dialog.get()) || !w->isVisibleTo(dialog.get())) continue;
        if (kEmptyOnPurpose.count({dialog->objectName(), w->objectName()})) continue;
        ExpectFilled(w, dialog->objectName());
      }
    }
  }
}

// Tests and the relabelling find controls by name: every control has one of the form Name or
// Name(i), and no two have the same.
TEST_F(DialogContract, EveryControlHasItsOwnName) {
  static const QRegularExpression kName(R"(^[A-Za-z][A-Za-z0-9_]*(\(\d+\))?$)");
  for (const auto& [command, make] : AllDialogs()) {
    SCOPED_TRACE(command);
    const Made dialog = make();
    EXPECT_TRUE(kName.match(dialog->objectName()).hasMatch()) << "the dialog's name: " << dialog->objectName().toStdString();
    std::set<QString> names;
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
      if (!IsControl(w, dialog.get())) continue;
      const QString name = w->objectName();
      EXPECT_TRUE(kName.match(name).hasMatch()) << "a control named \"" << name.toStdString() << "\" ("
                                               << w->metaObject()->className() << ")";
      EXPECT_TRUE(names.insert(name).second) << "two controls named " << name.toStdString();
    }
  }
}
