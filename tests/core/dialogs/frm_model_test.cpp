/*
 * Tests FrmModel, which shows the fixed model name, lets the user pick a band in Combo1(1) and
 * previews that band's table in Text1. OK with a changed band asks through the fixture's prompter.
 * Only an Ok answer sets ModMain::BandVariant and the ModPreFile band table, then starts new data,
 * which the window counts as a redraw. An unchanged band, a Cancel answer or the Cancel button
 * leaves the variant, the table and the live data as they were.
 */
#include "core/dialogs/frm_model.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/band_table.h"
#include "dialog_fixture.h"

namespace {

class FrmModelTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // A marker in the live data: it must survive everything but new data.
    ModGlobeV::DataImage.ChannelCount = 7;
  }
  // The variant and the band table are kept together, so both are set.
  static void SetVariant(Integer v) {
    ModMain::BandVariant = v;
    ModPreFile::SetBandVariant(v);
  }
  QString Lines() const { return Control<QPlainTextEdit>("Text1")->toPlainText(); }
  // The table text uses CRLF line ends while the text box gives back plain "\n", so those are
  // replaced before comparing.
  static QString Expected(Integer variant) {
    return QString::fromStdString(ModPreFile::BandTableText(variant)).replace("\r\n", "\n");
  }
  // The fixture starts at variant 0, whose table has 136 as its first low edge; variant 1 has 144.
  void ExpectUnchanged() {
    EXPECT_EQ(ModMain::BandVariant, 0);
    EXPECT_EQ(ModPreFile::BandTxLow[0], 136);
    EXPECT_EQ(window.redraws, 0) << "no new data";
    EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 7);
  }
};

}  // namespace

TEST_F(FrmModelTest, LoadShowsTheModelAndTheBandInForce) {
  SetVariant(1);
  auto& dlg = Open<FrmModel>();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Model Information");
  EXPECT_EQ(Control<QLabel>("Label1", 0)->text().toStdString(), "Model");
  EXPECT_EQ(Control<QLabel>("Label1", 1)->text().toStdString(), "Band");
  EXPECT_EQ(Control<QPushButton>("CommandOK")->text(), "OK");
  EXPECT_EQ(Control<QPushButton>("CommandCancel")->text(), "Cancel");
  ASSERT_EQ(Control<QComboBox>("Combo1", 0)->count(), 1);
  EXPECT_EQ(Control<QComboBox>("Combo1", 0)->currentText(), "VZ7140KR");
  EXPECT_FALSE(Control<QComboBox>("Combo1", 0)->isEnabled());
  ASSERT_EQ(Control<QComboBox>("Combo1", 1)->count(), 2);
  EXPECT_EQ(Control<QComboBox>("Combo1", 1)->itemText(0), "Band 1");
  EXPECT_EQ(Control<QComboBox>("Combo1", 1)->itemText(1), "Band 2");
  // The selected index is the variant: variant 1 selects "Band 2".
  EXPECT_EQ(Control<QComboBox>("Combo1", 1)->currentIndex(), 1);
  EXPECT_EQ(Lines(), Expected(1));
  EXPECT_TRUE(Control<QPlainTextEdit>("Text1")->isReadOnly());

  // Choosing a band shows its lines at once and changes nothing yet.
  Control<QComboBox>("Combo1", 1)->setCurrentIndex(0);
  EXPECT_EQ(Lines(), Expected(0));
  EXPECT_EQ(ModMain::BandVariant, 1);
  // Still variant 1's table: the preview shows variant 0 without applying it.
  EXPECT_EQ(ModPreFile::BandTxLow[0], 144);
}

TEST_F(FrmModelTest, OkWithTheSameBandAsksNothingAndKeepsTheData) {
  auto& dlg = Open<FrmModel>();
  Click("CommandOK");
  // The band did not change, so nothing is asked.
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  ExpectUnchanged();
}

TEST_F(FrmModelTest, ChangedBandAnsweredCancelKeepsEverything) {
  auto& dlg = Open<FrmModel>();
  Control<QComboBox>("Combo1", 1)->setCurrentIndex(1);
  prompter.Answer({Prompter::Answer::Cancel});
  Click("CommandOK");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(dlg.result(), QDialog::Accepted) << "the dialog closes in every case";
  ExpectUnchanged();
}

TEST_F(FrmModelTest, ChangedBandAnsweredOkSwitchesTheVariantAndStartsNewData) {
  Open<FrmModel>();
  Control<QComboBox>("Combo1", 1)->setCurrentIndex(1);
  prompter.Answer({Prompter::Answer::Ok});
  Click("CommandOK");
  ASSERT_EQ(prompter.shown().size(), 1u);
  const auto& q = prompter.shown()[0];
  EXPECT_EQ(q.text, "Frequency data will be cleared.");
  EXPECT_EQ(q.title, "Warning");
  EXPECT_EQ(q.buttons, Prompter::Buttons::OkCancel);
  EXPECT_EQ(q.icon, Prompter::Icon::Exclamation);
  EXPECT_EQ(ModMain::BandVariant, 1);
  EXPECT_EQ(ModPreFile::BandTxLow[0], 144);
  // 440 is part of variant 1's table, now in force.
  EXPECT_EQ(ModPreFile::BandTxHigh[3], 440);
  EXPECT_EQ(window.redraws, 1) << "new data were started";
  // New data replace the marker 7 with the default single channel.
  EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 1) << "the defaults: channel 1 alone";
}

TEST_F(FrmModelTest, TheQuestionIsInTheCurrentLanguage) {
  // Language 2 gives the Chinese title and question.
  ModFunLang::SetLanguage(2);
  auto& dlg = Open<FrmModel>();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "机型信息");
  Control<QComboBox>("Combo1", 1)->setCurrentIndex(1);
  prompter.Answer({Prompter::Answer::Cancel});
  Click("CommandOK");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].text, "频率数据将被清除。");
  EXPECT_EQ(prompter.shown()[0].title, "警告");
}

TEST_F(FrmModelTest, CancelButtonKeepsEverything) {
  auto& dlg = Open<FrmModel>();
  Control<QComboBox>("Combo1", 1)->setCurrentIndex(1);
  Click("CommandCancel");
  EXPECT_TRUE(prompter.shown().empty());
  // Cancel rejects the dialog, unlike OK, which accepts it even when the answer is Cancel.
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  ExpectUnchanged();
}

TEST_F(FrmModelTest, AnUnknownVariantShowsAsBandOneAndIsKeptByOk) {
  // A radio or a data file may carry a band code other than 0 and 1; its table is that of Band 1.
  ModMain::BandVariant = 5;
  ModPreFile::SetBandVariant(5);
  Open<FrmModel>();
  // Variant 5 has no item of its own, so item 0, "Band 1", is selected.
  EXPECT_EQ(Control<QComboBox>("Combo1", 1)->currentIndex(), 0);
  EXPECT_EQ(Lines(), Expected(0));
  Click("CommandOK");
  EXPECT_TRUE(prompter.shown().empty());
  // OK compares against what was shown, so item 0 counts as unchanged: nothing is asked and
  // variant 5 is kept.
  EXPECT_EQ(ModMain::BandVariant, 5);
  EXPECT_EQ(window.redraws, 0);
}
