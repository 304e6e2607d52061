// The contract every dialog of the program keeps, tested over the command table: each command
// that shows a dialog names it there, and that one line puts the dialog under this test.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "channel_edit/frm_ch_batch_view.h"
#include "channel_edit/frm_ch_edit_view.h"
#include "core/test_data.h"
#include "dialog_fixture.h"
#include "five_tone/dialogs/frm_5tone.h"
#include "five_tone/dialogs/frm_5tone_def_ts.h"
#include "five_tone/dialogs/frm_special.h"
#include "five_tone/frm_5tone_def_ts_view.h"
#include "five_tone/frm_5tone_view.h"
#include "five_tone/frm_special_view.h"
#include "grid_view_checks.h"
#include "main_window/command_table.h"
#include "printing/frm_print_list_view.h"
#include "printing/print_texts.h"
#include "radio_link/frm_emg_view.h"
#include "radio_link/frm_test_data_view.h"
#include "signalling/dialogs/frm_dtmf.h"
#include "signalling/dialogs/frm_dtmf_special.h"
#include "signalling/frm_alert_view.h"
#include "signalling/frm_commu_book_view.h"
#include "signalling/frm_dtmf_special_view.h"
#include "signalling/frm_dtmf_view.h"
#include "signalling/frm_note_view.h"
#include "signalling/frm_option_view.h"
#include "signalling/frm_scan_view.h"
#include "signalling/frm_two_tone_view.h"
#include "tests/printing/full_configuration.h"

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

// What each dialog shows after its load, from the records as the load left them, and the grid
// compared cell by cell; none for the dialogs without a plain view.
struct ShownView {
  std::function<DialogView(const QDialog&)> view;
  std::string grid;
};
const std::map<std::string, ShownView>& Views() {
  using ModGlobeV::ChannelKind, ModGlobeV::CommBookEdit, ModGlobeV::CurrentChannelRecord, ModGlobeV::FunctionEdit,
      ModGlobeV::SpecialCallMode;
  static const std::map<std::string, ShownView> views = {
      {"FrmPrintList", {[](const QDialog&) { return FrmPrintListView(); }, ""}},
      {"FrmOption", {[](const QDialog&) { return FrmOptionView(); }, ""}},
      {"FrmDTMF", {[](const QDialog&) { return FrmDTMFView(ModGlobeV::DataImage.Functions.Dtmf); }, ""}},
      {"Frm2Tone", {[](const QDialog&) { return Frm2ToneView(FunctionEdit.TwoTone); }, "MSHFlexGrid1"}},
      {"Frm5Tone",
       {[](const QDialog&) { return Frm5ToneView(ModGlobeV::DataImage.Functions, ModGlobeV::DataImage.FiveToneDecodeTime).view; },
        "MSHFlexGrid1"}},
      {"FrmScan",
       {[](const QDialog&) {
          ScanSet working;
          return FrmScanView(working);
        },
        ""}},
      {"FrmAlert", {[](const QDialog&) { return FrmAlertView(ModGlobeV::DataImage.Functions.Alarm); }, ""}},
      {"FrmCommuBook", {[](const QDialog&) { return FrmCommuBookView(CommBookEdit); }, "MSFlexGrid1"}},
      {"FrmNote", {[](const QDialog&) { return FrmNoteView(ModGlobeV::DataImage.Notes); }, ""}},
      {"FrmEMG", {[](const QDialog&) { return FrmEMGView(); }, ""}},
      {"FrmTestData", {[](const QDialog&) { return FrmTestDataView(ModTestData::TestData); }, ""}},
      {"FrmCHBatch", {[](const QDialog&) { return ModCHBatch::FrmCHBatchView(); }, ""}},
      {"FrmCHEdit", {[](const QDialog&) { return FrmCHEditView(CurrentChannelRecord, ChannelKind); }, ""}},
      {"FrmSpecial",
       {[](const QDialog& d) {
          const auto& owner = static_cast<const Frm5Tone&>(*d.parentWidget());
          return FrmSpecialView(SpecialCallMode, owner.MSHFlexGrid1()->Row(), FunctionEdit.FiveTone.Separator());
        },
        ""}},
      {"Frm5ToneDefTS", {[](const QDialog&) { return Frm5ToneDefTSView(FunctionEdit.FiveTone); }, ""}},
      {"FrmDTMFSpecial", {[](const QDialog&) { return FrmDTMFSpecialView(); }, ""}},
  };
  return views;
}
// The dialogs that show no plain view: their texts come from the language alone, or they show
// what the system offers.
const std::set<std::string> kWithoutView = {"FrmModel", "FrmComSet", "FrmLanguage", "FrmPassWord", "frmAbout"};

// The user's hand on every list, check box and text box that is shown and enabled: another
// item, the other tick, a typed character. Buttons are left alone (they open files and
// dialogs of their own).
void ChangeEveryControl(QDialog& dialog) {
  QList<QWidget*> controls;
  for (QWidget* w : dialog.findChildren<QWidget*>())
    if (IsControl(w, &dialog)) controls << w;
  for (const QPointer<QWidget> w : controls) {
    if (!w || !w->isVisibleTo(&dialog) || !w->isEnabled()) continue;
    if (auto* list = qobject_cast<QComboBox*>(w.data())) {
      if (list->count() < 2) continue;
      const int next = (list->currentIndex() + 1) % list->count();
      list->setCurrentIndex(next);
      emit list->activated(next);
    } else if (auto* box = qobject_cast<QCheckBox*>(w.data())) {
      box->click();
    } else if (auto* text = qobject_cast<QLineEdit*>(w.data())) {
      if (text->isReadOnly()) continue;
      text->selectAll();
      QTest::keyClicks(text, "7");
    }
  }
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

// Cancel, Escape and the close box, after the user has changed every control, leave the
// configuration and the channel list as the load left them, and close the dialog.
TEST_F(DialogContract, CancelEscapeAndTheCloseBoxStoreNothing) {
  FillFullConfiguration(7);
  // A modal dialog a change opens (a question, an editor of its own) is closed at once.
  QTimer closeOthers;
  QDialog* underTest = nullptr;
  QObject::connect(&closeOthers, &QTimer::timeout, [&] {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()); modal && modal != underTest)
      modal->reject();
  });
  closeOthers.start(0);
  const struct {
    const char* name;
    std::function<bool(QDialog&)> close;  // false: the dialog has no such way
  } ways[] = {
      {"Cancel",
       [](QDialog& d) {
         for (const char* name : {"CommandCancel", "Command2"})
           if (auto* b = d.findChild<QAbstractButton*>(name); b && b->isVisible()) {
             b->click();
             return true;
           }
         return false;
       }},
      {"Escape",
       [](QDialog& d) {
         QTest::keyClick(&d, Qt::Key_Escape);
         return true;
       }},
      {"the close box",
       [](QDialog& d) {
         d.close();
         return true;
       }},
  };
  std::set<std::string> withoutCancel;
  for (const auto& [command, make] : AllDialogs()) {
    for (const auto& way : ways) {
      SCOPED_TRACE(command + ", " + way.name);
      const Made dialog = make();
      underTest = dialog.get();
      const ::DataImage loaded = ModGlobeV::DataImage;
      const auto channels = ModGlobeV::ChannelList;
      dialog->show();
      QApplication::processEvents();
      ChangeEveryControl(*dialog);
      if (!way.close(*dialog)) {
        withoutCancel.insert(dialog->objectName().toStdString());
        continue;
      }
      QApplication::processEvents();
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(dialog->result(), QDialog::Rejected);
      EXPECT_TRUE(ModGlobeV::DataImage == loaded);
      EXPECT_TRUE(ModGlobeV::ChannelList == channels);
    }
  }
  underTest = nullptr;
  EXPECT_EQ(withoutCancel, (std::set<std::string>{"FrmCHBatch", "FrmEMG", "frmAbout"}))
      << "the dialogs without Cancel (closed by a button of another name)";
}

// Each dialog with a plain view shows that view after its load, over a full configuration, in
// both languages.
TEST_F(DialogContract, ShowsItsView) {
  FillFullConfiguration(7);
  for (const auto& [command, make] : AllDialogs()) {
    for (Integer language : {1, 2}) {
      UseLanguage(language);
      const Made dialog = make();
      const std::string form = dialog->objectName().toStdString();
      SCOPED_TRACE(form + (language == 1 ? " in English" : " in Chinese"));
      const auto found = Views().find(form);
      if (found == Views().end()) {
        EXPECT_TRUE(kWithoutView.count(form)) << "no view named for the dialog";
        continue;
      }
      const DialogView view = found->second.view(*dialog);
      if (found->second.grid.empty()) {
        ExpectShowsView(dialog.get(), view);
      } else {
        ExpectShowsViewWithGrid(dialog.get(), view, found->second.grid);
      }
    }
  }
}
