/*
 * Tests FrmLanguage, the language chooser, and the ModFunLang routines that relabel windows.
 * Widgets and actions carry numeric text ids in their caption, tooltip or "tag" property, and
 * ApplyFormLanguage replaces them with the texts for ModGlobeV::Language and sets the language's
 * font. Choosing in Combo1 and pressing OK changes the language and reloads the fixture window,
 * whose onReLoad here relabels a test window. That window must therefore keep its ids through each
 * pass. Qt's own texts and the Close and Help captions are checked as well.
 */
#include "core/dialogs/frm_language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>

#include "core/dialogs/form_language.h"
#include "core/globals.h"
#include "core/language.h"
#include "dialog_fixture.h"

namespace {

// A window defined the way the program defines its windows: numeric captions and tooltips.
struct TestWindow : QMainWindow {
  QMenu* menu;
  QAction* item;
  QAction* button;
  QAction* shared;
  QTabWidget* tabs;
  QLabel* label;
  QPushButton* other;
  // The expectations below read 1501 as English, 1502 as Chinese, 1503 as Language, 101 as OK and
  // 102 as Cancel.
  TestWindow() {
    // The window's id goes in its tag, not its title; the title is still filled from it.
    ModFunLang::SetTag(this, 1503);
    menu = menuBar()->addMenu("1503");
    item = menu->addAction("1501");
    auto* bar = addToolBar("tools");
    button = bar->addAction("b");
    button->setToolTip("1502");
    // One action as a menu item and a toolbar button at once.
    shared = menu->addAction("101");
    shared->setToolTip("102");
    bar->addAction(shared);
    tabs = new QTabWidget(this);
    tabs->addTab(new QWidget, "t");
    // Tab 0 gets text id 1501 and tooltip id 0, which leaves it with no tooltip.
    ModFunLang::SetTabIds(tabs, 0, 1501, 0);
    tabs->addTab(new QWidget, "u");
    tabs->setTabToolTip(1, "1503");  // a tooltip id written as the tooltip
    label = new QLabel(this);
    ModFunLang::SetTag(label, 1501);
    other = new QPushButton(this);
    // The tag gives the button its text (Cancel) and the tooltip id its tooltip (OK).
    ModFunLang::SetTag(other, 102);
    other->setToolTip("101");
  }
};

class FrmLanguageTest : public DialogFixture {
 protected:
  // Combo1 item 0 is language 1 (English) and item 1 is language 2 (Chinese); OK applies the
  // choice.
  void ChooseLanguage(int item) {
    Open<FrmLanguage>();
    auto* combo = Control<QComboBox>("Combo1");
    // An ASSERT here leaves only this helper, so callers go on to check what they can.
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(item);
    Click("CommandOK");
  }
};

}  // namespace

TEST_F(FrmLanguageTest, LoadShowsItsTextsAndTheCurrentLanguage) {
  UseLanguage(2);
  auto& dlg = Open<FrmLanguage>();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "语言");
  EXPECT_EQ(Control<QLabel>("Label1")->text().toStdString(), "语言");
  EXPECT_EQ(Control<QPushButton>("CommandOK")->text().toStdString(), "确定");
  EXPECT_EQ(Control<QPushButton>("CommandCancel")->text().toStdString(), "取消");
  auto* combo = Control<QComboBox>("Combo1");
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0).toStdString(), "英文");
  // The selection is the current language minus one: language 2 selects item 1.
  EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(FrmLanguageTest, RelabelsAnOpenWindowToChineseAndBack) {
  TestWindow w;
  // OK in FrmLanguage reloads the fixture window, and that reload relabels w in the new language.
  window.onReLoad = [&w] { ModFunLang::ApplyFormLanguage(&w); };
  // The first pass runs in language 1, the fixture's starting language, as CancelChangesNothing
  // confirms.
  ModFunLang::ApplyFormLanguage(&w);
  EXPECT_EQ(w.windowTitle().toStdString(), "Language");
  EXPECT_EQ(w.menu->title().toStdString(), "Language");
  EXPECT_EQ(w.item->text().toStdString(), "English");
  EXPECT_EQ(w.button->toolTip().toStdString(), "Chinese");
  EXPECT_EQ(w.label->text().toStdString(), "English");
  EXPECT_EQ(w.other->text().toStdString(), "Cancel");
  EXPECT_EQ(w.other->toolTip().toStdString(), "OK");
  EXPECT_EQ(w.font().family().toStdString(), "DejaVu Sans");
  EXPECT_EQ(w.shared->text().toStdString(), "OK");
  EXPECT_EQ(w.shared->toolTip().toStdString(), "Cancel");
  EXPECT_EQ(w.tabs->tabText(0).toStdString(), "English");
  EXPECT_EQ(w.tabs->tabToolTip(0).toStdString(), "") << "tooltip id 0: none";
  EXPECT_EQ(w.tabs->tabText(1).toStdString(), "u");
  EXPECT_EQ(w.tabs->tabToolTip(1).toStdString(), "Language");

  // Each change of language relabels the same window, so the ids must still be found after a first
  // relabel.
  ChooseLanguage(1);
  EXPECT_EQ(ModGlobeV::Language, 2);
  EXPECT_EQ(w.windowTitle().toStdString(), "语言");
  EXPECT_EQ(w.menu->title().toStdString(), "语言");
  EXPECT_EQ(w.item->text().toStdString(), "英文");
  EXPECT_EQ(w.button->toolTip().toStdString(), "中文");
  EXPECT_EQ(w.label->text().toStdString(), "英文");
  EXPECT_EQ(w.other->text().toStdString(), "取消");
  EXPECT_EQ(w.other->toolTip().toStdString(), "确定");
  EXPECT_EQ(w.font().family().toStdString(), "WenQuanYi Micro Hei");
  EXPECT_EQ(w.shared->text().toStdString(), "确定");
  EXPECT_EQ(w.shared->toolTip().toStdString(), "取消");
  EXPECT_EQ(w.tabs->tabText(0).toStdString(), "英文");
  EXPECT_EQ(w.tabs->tabToolTip(1).toStdString(), "语言");
  // Once its text shows a caption, the action keeps the id in its tag; the switch back to English
  // below relies on that.
  EXPECT_EQ(w.item->property("tag").toInt(), 1501) << "the id moved into the tag";

  ChooseLanguage(0);
  EXPECT_EQ(ModGlobeV::Language, 1);
  EXPECT_EQ(w.menu->title().toStdString(), "Language");
  EXPECT_EQ(w.item->text().toStdString(), "English");
  EXPECT_EQ(w.button->toolTip().toStdString(), "Chinese");
  EXPECT_EQ(w.other->toolTip().toStdString(), "OK");
  EXPECT_EQ(w.shared->text().toStdString(), "OK");
  EXPECT_EQ(w.tabs->tabToolTip(1).toStdString(), "Language");
}

// The texts Qt draws itself follow the language chosen: the message boxes' buttons, the file
// dialog's labels and buttons, its question before replacing a file.
TEST_F(FrmLanguageTest, QtsOwnTextsFollowTheLanguage) {
  // Installs Qt's own translations so they follow each later change of language.
  ModFunLang::UseQtTexts();
  // Fresh widgets are built on each call, so their texts come from the language in force at that
  // moment.
  const auto qtTexts = [] {
    QStringList texts;
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok |
                           QMessageBox::Retry);
    for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Retry})
      texts << box.button(b)->text();
    QFileDialog files;
    // A non-native dialog has real child widgets, found below by their object names.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
      texts << files.findChild<QLabel*>(label)->text();
    for (QAbstractButton* b : files.findChild<QDialogButtonBox*>("buttonBox")->buttons()) texts << b->text();
    texts << QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
    return texts;
  };
  const QStringList english = qtTexts();
  // Five message box buttons, three labels, the save dialog's two buttons and the question make
  // 11.
  ASSERT_EQ(english.size(), 11);
  EXPECT_TRUE(english.contains("&Yes"));

  ChooseLanguage(1);
  const QStringList chinese = qtTexts();
  ASSERT_EQ(chinese.size(), english.size());
  for (int i = 0; i < english.size(); ++i) {
    // CJK Unified Ideographs; each Chinese text must hold at least one.
    const auto isHan = [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; };
    const bool han = std::any_of(chinese[i].begin(), chinese[i].end(), isHan);
    EXPECT_TRUE(han) << english[i].toStdString() << " -> " << chinese[i].toStdString();
  }

  ChooseLanguage(0);
  // Going back to English gives exactly the first texts again.
  EXPECT_EQ(qtTexts(), english);
}

TEST_F(FrmLanguageTest, CancelChangesNothing) {
  Open<FrmLanguage>();
  Control<QComboBox>("Combo1")->setCurrentIndex(1);
  Click("CommandCancel");
  // Cancel leaves language 1 and reloads no window, though Combo1 showed Chinese.
  EXPECT_EQ(ModGlobeV::Language, 1);
  EXPECT_EQ(window.reloads, 0);
}

TEST(CommonCaptions, CloseAndHelpButtonsInTheCurrentLanguage) {
  // The common captions are set up before any form asks for them.
  ModFunLang::InitCommonCaptions();
  QWidget form;
  auto* close = new QPushButton(&form);
  close->setObjectName("CommandClose");
  auto* help = new QPushButton(&form);
  help->setObjectName("CommandHelp");
  ModGlobeV::Language = 2;
  // Both buttons are found by their object names and captioned in language 2.
  ModFunLang::SetCloseHelpCaptions(&form);
  EXPECT_EQ(close->text().toStdString(), "关闭(&C)");
  EXPECT_EQ(help->text().toStdString(), "帮助(&H)");
  ModGlobeV::Language = 1;
  ModFunLang::SetCloseCaption(&form);
  EXPECT_EQ(close->text().toStdString(), "&Close");
  EXPECT_EQ(help->text().toStdString(), "帮助(&H)") << "only the Close button";
  ModFunLang::SetHelpCaption(&form);
  EXPECT_EQ(help->text().toStdString(), "&Help");
  QWidget bare;
  ModFunLang::SetCloseHelpCaptions(&bare);  // a form without the buttons: nothing to do
}

// Every control ends in the language's font: one that inherits it, one nested in a frame, and one
// that was given a font of its own (which the language's font replaces), in both directions.
TEST_F(FrmLanguageTest, EveryControlTakesTheLanguageFont) {
  QDialog form;
  auto* plain = new QLabel("a", &form);
  auto* frame = new QGroupBox(&form);
  auto* nested = new QCheckBox(frame);
  auto* own = new QPushButton(&form);
  // A larger, bold, serif font that the language's font must fully replace.
  QFont big("DejaVu Serif", 20);
  big.setBold(true);
  own->setFont(big);
  // Chinese first, then English, so each language's font replaces the other's.
  for (int language : {2, 1}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ModFunLang::ApplyFormLanguage(&form);
    const std::string family = language == 2 ? "WenQuanYi Micro Hei" : "DejaVu Sans";
    for (QWidget* w : {static_cast<QWidget*>(&form), static_cast<QWidget*>(plain), static_cast<QWidget*>(frame),
                       static_cast<QWidget*>(nested), static_cast<QWidget*>(own)}) {
      EXPECT_EQ(w->font().family().toStdString(), family) << w->metaObject()->className();
      // Every control, including the one with its own font, ends at 9 points and not bold.
      EXPECT_EQ(w->font().pointSize(), 9) << w->metaObject()->className();
      EXPECT_FALSE(w->font().bold()) << w->metaObject()->className();
    }
  }
}
