#include "core/dialogs/frm_model.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/band_table.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/main_window_hooks.h"
#include "program_dir.h"
#include "scripted_prompter.h"

namespace {

// Counts the redraws that new data ask for.
struct CountingHooks : MainWindowHooks {
  int redraws = 0;
  void ReShowListByData() override { ++redraws; }
};

class FrmModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModFunLang::SetLanguage(1);
    ModFunLang::InitMessageTexts();
    SetVariant(0);
    MainWindow::InstallHooks(&hooks);
    // A marker in the live data: it must survive everything but new data.
    ModGlobeV::DataImage.ChannelCount = 7;
  }
  void TearDown() override {
    MainWindow::InstallHooks(nullptr);
    SetVariant(0);
    ModGlobeV::DataImage.ChannelCount = 0;
  }
  static void SetVariant(Integer v) {
    ModMain::BandVariant = v;
    ModPreFile::SetBandVariant(v);
  }
  static QComboBox* Combo(FrmModel& d, int i) { return d.findChild<QComboBox*>(QString("Combo1(%1)").arg(i)); }
  static QString Lines(FrmModel& d) { return d.findChild<QPlainTextEdit*>("Text1")->toPlainText(); }
  static void Click(FrmModel& d, const char* name) { d.findChild<QPushButton*>(name)->click(); }
  static QString Expected(Integer variant) {
    return QString::fromStdString(ModPreFile::BandTableText(variant)).replace("\r\n", "\n");
  }
  void ExpectUnchanged() {
    EXPECT_EQ(ModMain::BandVariant, 0);
    EXPECT_EQ(ModPreFile::BandTxLow[0], 136);
    EXPECT_EQ(hooks.redraws, 0) << "no new data";
    EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 7);
  }

  ProgramDir dir;
  ScriptedPrompter prompter;
  CountingHooks hooks;
};

}  // namespace

TEST_F(FrmModelTest, LoadShowsTheModelAndTheBandInForce) {
  SetVariant(1);
  FrmModel dlg;
  EXPECT_EQ(dlg.windowTitle().toStdString(), ModFunLang::GetLangText(2300));
  EXPECT_EQ(dlg.findChild<QLabel*>("Label1(0)")->text().toStdString(), ModFunLang::GetLangText(2301));
  EXPECT_EQ(dlg.findChild<QLabel*>("Label1(1)")->text().toStdString(), ModFunLang::GetLangText(2302));
  EXPECT_EQ(dlg.findChild<QPushButton*>("CommandOK")->text(), "OK");
  EXPECT_EQ(dlg.findChild<QPushButton*>("CommandCancel")->text(), "Cancel");
  ASSERT_EQ(Combo(dlg, 0)->count(), 1);
  EXPECT_EQ(Combo(dlg, 0)->currentText(), "VZ7140KR");
  EXPECT_FALSE(Combo(dlg, 0)->isEnabled());
  ASSERT_EQ(Combo(dlg, 1)->count(), 2);
  EXPECT_EQ(Combo(dlg, 1)->itemText(0), "Band 1");
  EXPECT_EQ(Combo(dlg, 1)->itemText(1), "Band 2");
  EXPECT_EQ(Combo(dlg, 1)->currentIndex(), 1);
  EXPECT_EQ(Lines(dlg), Expected(1));
  EXPECT_TRUE(dlg.findChild<QPlainTextEdit*>("Text1")->isReadOnly());

  // Choosing a band shows its lines at once and changes nothing yet.
  Combo(dlg, 1)->setCurrentIndex(0);
  EXPECT_EQ(Lines(dlg), Expected(0));
  EXPECT_EQ(ModMain::BandVariant, 1);
  EXPECT_EQ(ModPreFile::BandTxLow[0], 144);
}

TEST_F(FrmModelTest, OkWithTheSameBandAsksNothingAndKeepsTheData) {
  FrmModel dlg;
  Click(dlg, "CommandOK");
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  ExpectUnchanged();
}

TEST_F(FrmModelTest, ChangedBandAnsweredCancelKeepsEverything) {
  FrmModel dlg;
  Combo(dlg, 1)->setCurrentIndex(1);
  prompter.Answer({Prompter::Answer::Cancel});
  Click(dlg, "CommandOK");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(dlg.result(), QDialog::Accepted) << "the dialog closes in every case";
  ExpectUnchanged();
}

TEST_F(FrmModelTest, ChangedBandAnsweredOkSwitchesTheVariantAndStartsNewData) {
  FrmModel dlg;
  Combo(dlg, 1)->setCurrentIndex(1);
  prompter.Answer({Prompter::Answer::Ok});
  Click(dlg, "CommandOK");
  ASSERT_EQ(prompter.shown().size(), 1u);
  const auto& q = prompter.shown()[0];
  EXPECT_EQ(q.text, "Frequency data will be cleared.");
  EXPECT_EQ(q.title, "Warning");
  EXPECT_EQ(q.buttons, Prompter::Buttons::OkCancel);
  EXPECT_EQ(q.icon, Prompter::Icon::Exclamation);
  EXPECT_EQ(ModMain::BandVariant, 1);
  EXPECT_EQ(ModPreFile::BandTxLow[0], 144);
  EXPECT_EQ(ModPreFile::BandTxHigh[3], 440);
  EXPECT_EQ(hooks.redraws, 1) << "new data were started";
  EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 1) << "the defaults: channel 1 alone";
}

TEST_F(FrmModelTest, TheQuestionIsInTheCurrentLanguage) {
  ModFunLang::SetLanguage(2);
  FrmModel dlg;
  EXPECT_EQ(dlg.windowTitle().toStdString(), "机型信息");
  Combo(dlg, 1)->setCurrentIndex(1);
  prompter.Answer({Prompter::Answer::Cancel});
  Click(dlg, "CommandOK");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].text, "频率数据将被清除。");
  EXPECT_EQ(prompter.shown()[0].title, "警告");
  ModFunLang::SetLanguage(1);
}

TEST_F(FrmModelTest, CancelButtonKeepsEverything) {
  FrmModel dlg;
  Combo(dlg, 1)->setCurrentIndex(1);
  Click(dlg, "CommandCancel");
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  ExpectUnchanged();
}

TEST_F(FrmModelTest, AnUnknownVariantShowsAsBandOneAndIsKeptByOk) {
  // A radio or a data file may carry a band code other than 0 and 1; its table is that of Band 1.
  ModMain::BandVariant = 5;
  ModPreFile::SetBandVariant(5);
  FrmModel dlg;
  EXPECT_EQ(Combo(dlg, 1)->currentIndex(), 0);
  EXPECT_EQ(Lines(dlg), Expected(0));
  Click(dlg, "CommandOK");
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(ModMain::BandVariant, 5);
  EXPECT_EQ(hooks.redraws, 0);
}
