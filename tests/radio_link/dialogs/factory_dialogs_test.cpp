// The embedded-information viewer and the factory test-data editor on Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <filesystem>

#include "../exchange_fixture.h"
#include "dialog_fixture.h"
#include "core/pub_fun.h"
#include "platform/file_dialogs.h"
#include "radio_link/dialogs/frm_emg.h"
#include "radio_link/dialogs/frm_test_data.h"
#include "radio_link/embedded_info.h"
#include "radio_link/frm_emg_view.h"
#include "radio_link/frm_test_data_view.h"
#include "typed_keys.h"

namespace {

// Read a label's or a line edit's text by control name; FindControl does the lookup.
QString LabelText(QWidget* form, const QString& name) { return FindControl<QLabel>(form, name)->text(); }
QString BoxText(QWidget* form, const QString& name) { return FindControl<QLineEdit>(form, name)->text(); }

// ---- FrmEMG ----

class EmbeddedViewer : public DialogFixture {};

// Each case builds a fresh form under its language, so the captions come from the language set
// just before; the Chinese caption of Label1(7) is expected empty.
TEST_F(EmbeddedViewer, LoadedHiddenItHoldsItsCaptionsInBothLanguages) {
  struct Expected {
    Integer language;
    QString window, frame, close;
    std::vector<std::pair<QString, QString>> labels;
  };
  const Expected cases[] = {
      {1,
       "Embedded Message",
       "Dealer Information",
       "&Close",
       {{"Label2", "Area Code"},         {"Label1(0)", "Manufacture Code"}, {"Label1(1)", "Radio Type"},
        {"Label1(2)", "Frequency"},      {"Label1(3)", "Serial Number"},    {"Label1(4)", "Producted Date"},
        {"Label1(5)", "Maintained Date"}, {"Label1(6)", "Maintained"},       {"Label1(7)", "Description"},
        {"Label1(8)", "Version"},        {"Label1(9)", "User Code"},        {"Label1(10)", "Dealer Code"},
        {"Label1(11)", "Stock Date"},    {"Label1(12)", "Sell Date"},       {"Label1(13)", "Seller"}}},
      {2,
       "嵌入信息",
       "经销商信息",
       "关闭(&C)",
       {{"Label2", "销售区号"},       {"Label1(0)", "生产批号"},  {"Label1(1)", "机型"},
        {"Label1(2)", "频段"},        {"Label1(3)", "序列号"},    {"Label1(4)", "出厂日期"},
        {"Label1(5)", "维修日期"},     {"Label1(6)", "维修原因"},  {"Label1(7)", ""},
        {"Label1(8)", "固件版本"},     {"Label1(9)", "客户代码"},  {"Label1(10)", "经销商代码"},
        {"Label1(11)", "入库时间"},    {"Label1(12)", "销售时间"}, {"Label1(13)", "经手人"}}},
  };
  for (const auto& c : cases) {
    ModFunLang::SetLanguage(c.language);
    FrmEMG form;  // never shown, as the printed report loads it
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), c.window);
    EXPECT_EQ(FindControl<QGroupBox>(&form, "Frame1")->title(), c.frame);
    EXPECT_EQ(FindControl<QPushButton>(&form, "CommandClose")->text(), c.close);
    // isHidden, not isVisible: every child of a form that is never shown reports itself not
    // visible, while isHidden tells that the button itself was hidden.
    EXPECT_TRUE(FindControl<QPushButton>(&form, "CommandHelp")->isHidden());
    for (const auto& [name, caption] : c.labels) EXPECT_EQ(LabelText(&form, name), caption) << name.toStdString();
  }
}

TEST_F(EmbeddedViewer, ShowsTheRecordAsTheLastReadLeftIt) {
  using namespace ModGlobeV;
  ModFunLang::SetLanguage(2);
  // Puts in place the record whose fields the boxes below are expected to show.
  image_test::ReadEmbeddedRecord();

  FrmEMG form;
  const std::pair<const char*, const char*> boxes[] = {
      {"Text1(0)", "0086"},       {"Text1(1)", "SN12345678901234"}, {"Text1(2)", "2024-05-01"},
      {"Text1(3)", "2024-06-02"}, {"Text1(5)", "V1.01"},            {"Text1(6)", "B-7"},
      {"Text1(7)", "C01"},        {"Text1(8)", "D-42"},             {"Text1(9)", "2024-07-03"},
      {"Text1(10)", "2024-08-04"}, {"Text1(11)", "Mr. Lee"},
  };
  for (const auto& [name, text] : boxes) EXPECT_EQ(BoxText(&form, name), text) << name;
  EXPECT_EQ(FindControl<QPlainTextEdit>(&form, "Text1(4)")->toPlainText(), "New battery");
  auto* model = FindControl<QComboBox>(&form, "Combo1(0)");
  // The model list holds only the current model's name.
  ASSERT_EQ(model->count(), 1);
  EXPECT_EQ(model->currentText().toStdString(), ModMain::ModelName);
  auto* band = FindControl<QComboBox>(&form, "Combo1(1)");
  EXPECT_EQ(band->count(), 2);
  EXPECT_EQ(band->currentText(), "Band 2");

  // A band the list does not have shows "Band 1"; showing again does not add a second model.
  EmgBand = 255;
  // Refilling from the data must not add the model name a second time.
  form.ShowByData();
  EXPECT_EQ(band->currentText(), "Band 1");
  EXPECT_EQ(model->count(), 1);
}

// The viewer shows exactly what its view gives, in both languages.
TEST_F(EmbeddedViewer, ShowsItsView) {
  // Both languages are checked against the same band value.
  ModGlobeV::EmgBand = 1;
  for (Integer language : {1, 2}) {
    UseLanguage(language);
    Open<FrmEMG>();
    // The form's controls must match FrmEMGView's view for the same data and language.
    ExpectShows(FrmEMGView());
  }
}

// After a successful embedded read the viewer shows what the radio holds; closing it ends the
// exchange.
class EmbeddedReadQt : public exchange_test::ExchangeTest {};

TEST_F(EmbeddedReadQt, ClosingTheViewerEndsTheExchange) {
  // The sixteen bytes from address 0x0040 are set to 'A' through 'P', which the viewer is expected
  // to show whole in Text1(1).
  for (int i = 0; i < 16; ++i) radio.Memory()[static_cast<std::size_t>(0x0040 + i)] = static_cast<std::uint8_t>('A' + i);
  radio.SetPassword("");
  // A successful embedded read now ends by opening the viewer instead of returning at once.
  ModCommFun::SetEmbeddedReadEnd(ModComm::ShowEmbeddedInfo);
  bool seen = false;
  // The timer fires from the first event loop that runs, here the viewer's modal loop inside
  // RunToEnd; if the viewer never opens, no visible form is found and `seen` stays false.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* form = qobject_cast<FrmEMG*>(w);
      if (!form || !form->isVisible()) continue;
      seen = true;
      EXPECT_EQ(BoxText(form, "Text1(1)"), "ABCDEFGHIJKLMNOP") << "16 characters shown whole";
      EXPECT_TRUE(ModCommFun::IsCommRunning()) << "the exchange lasts while the viewer is open";
      // Closing the viewer is what lets the exchange end; until then it counts as running.
      FindControl<QPushButton>(form, "CommandClose")->click();
    }
  });
  RadioCommands::ReadRMGDataFromRadio();
  // The viewer opens from the last reply: the clock drives the exchange there.
  RunToEnd();
  EXPECT_TRUE(seen);
  // A read that ends in the viewer leaves no message behind.
  EXPECT_TRUE(Texts().empty());
  ExpectIdle();
}

// ---- FrmTestData ----

class TestDataEditor : public DialogFixture {
 protected:
  // Byte n is set to 0xA0 + n, so each box starts with a known text: byte 5 shows "A5" and byte 7
  // shows "A7".
  void SetUp() override {
    DialogFixture::SetUp();
    for (int i = 0; i < ModTestData::kTestDataSize; ++i)
      ModTestData::TestData[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xA0 + i);
    ModTestData::LastTestDataPath.clear();
  }
  void TearDown() override {
    // The test data and the last path are globals, so they are reset for the next test.
    ModTestData::TestData = {};
    ModTestData::LastTestDataPath.clear();
    DialogFixture::TearDown();
  }
  static QString Box(int n) { return QString("Text1(%1)").arg(n); }
  // The dialog shown and active, so focus moves as for a user.
  static void Activate(FrmTestData& form) {
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
  }
};

// The editor works on a copy of the test data.
TEST_F(TestDataEditor, LoadCopiesTheTestData) {
  auto& form = Open<FrmTestData>();
  // The working copy starts equal to the global test data; the tests below check that only OK
  // writes it back.
  EXPECT_EQ(form.WorkingCopy(), ModTestData::TestData);
}

TEST_F(TestDataEditor, ShowsBytesTwoToThirtyOneInBothLanguages) {
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    FrmTestData form;
    form.show();
    int shown = 0;
    // Boxes exist for all 32 bytes with their hex text, but those of bytes 0 and 1 stay hidden,
    // leaving 30 visible.
    for (int n = 0; n < ModTestData::kTestDataSize; ++n) {
      auto* box = FindControl<QLineEdit>(&form, Box(n));
      EXPECT_EQ(box->text().toStdString(), ModPubFun::ByteToHex2(ModTestData::TestData[static_cast<std::size_t>(n)]));
      shown += box->isVisible() ? 1 : 0;
      EXPECT_EQ(box->isVisible(), n >= 2) << n;
      EXPECT_EQ(FindControl<QLabel>(&form, QString("Label1(%1)").arg(n))->isVisible(), n >= 2) << n;
    }
    EXPECT_EQ(shown, 30);
    const bool english = language == 1;
    EXPECT_EQ(form.windowTitle(), english ? "Test Data" : "测试数据");
    EXPECT_EQ(FindControl<QPushButton>(&form, "Command1(0)")->text(), english ? "&Load" : "加载(&L)");
    EXPECT_EQ(FindControl<QPushButton>(&form, "Command1(1)")->text(), english ? "&Save" : "保存(&S)");
    EXPECT_EQ(LabelText(&form, "Label1(2)"), english ? "VHF Frequency Adjust" : "VHF频率调整");
    EXPECT_EQ(LabelText(&form, "Label1(27)"), english ? "UHF CTCSS of 254Hz" : "UHF 254Hz CTCSS");
    EXPECT_EQ(LabelText(&form, "Label1(28)"), "UHF SQL");
    EXPECT_EQ(LabelText(&form, "Label1(31)"), english ? "UHF 1846 SQL Low" : "UHF 1846 低噪");
    EXPECT_EQ(FindControl<QPushButton>(&form, "CommandOK")->text(), english ? "OK" : "确定");
  }
}

TEST_F(TestDataEditor, TypedLowerCaseIsStoredByOk) {
  const auto before = ModTestData::TestData;
  FrmTestData form;
  auto* box = FindControl<QLineEdit>(&form, Box(7));
  box->clear();
  Type(box, "a5");
  // Typed lower case is shown upper case, and OK stores 0xA5 into byte 7 alone.
  EXPECT_EQ(box->text(), "A5");
  FindControl<QPushButton>(&form, "CommandOK")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  auto expected = before;
  expected[7] = 0xA5;
  EXPECT_EQ(ModTestData::TestData, expected) << "every other byte, 0 and 1 included, as it was";
}

TEST_F(TestDataEditor, BoxesTakeOnlyHexadecimalDigits) {
  // The clipboard holds valid hex, so the "paste" case leaving the box empty shows that paste
  // itself is refused, not its content.
  QApplication::clipboard()->setText("FF");
  const struct {
    const char* name;
    std::function<void(QLineEdit*)> keys;
    const char* text;
  } cases[] = {
      {"digits", [](QLineEdit* b) { Type(b, "3"); Type(b, "F"); }, "3F"},
      {"two characters at most", [](QLineEdit* b) { Type(b, "123"); }, "12"},
      {"other letters", [](QLineEdit* b) { Type(b, "gZx"); }, ""},
      {"space and signs", [](QLineEdit* b) { Type(b, " -+."); }, ""},
      {"beyond ASCII", [](QLineEdit* b) { Type(b, "éä中"); }, ""},
      {"backspace passes", [](QLineEdit* b) { Type(b, "AB"); Key(b, Qt::Key_Backspace, "\b"); }, "A"},
      {"paste", [](QLineEdit* b) { Key(b, Qt::Key_V, "\x16", Qt::ControlModifier); }, ""},
      {"cut", [](QLineEdit* b) { Type(b, "C"); b->selectAll(); Key(b, Qt::Key_X, "\x18", Qt::ControlModifier); }, "C"},
  };
  FrmTestData form;
  auto* box = FindControl<QLineEdit>(&form, Box(9));
  // One box is cleared before each case, so every case starts from an empty box.
  for (const auto& c : cases) {
    box->clear();
    c.keys(box);
    EXPECT_EQ(box->text(), c.text) << c.name;
  }
}

TEST_F(TestDataEditor, EnterMovesOnAndEnteringSelects) {
  FrmTestData form;
  Activate(form);
  auto* first = FindControl<QLineEdit>(&form, Box(2));
  first->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(first->hasFocus());
  // Enter moves focus to the next box and selects its text, so typing there overwrites it.
  Key(first, Qt::Key_Return, "\r");
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), FindControl<QLineEdit>(&form, Box(3)));
  EXPECT_TRUE(form.isVisible()) << "Enter does not close the dialog";
  EXPECT_EQ(FindControl<QLineEdit>(&form, Box(3))->selectedText(), FindControl<QLineEdit>(&form, Box(3))->text());
  // Down the left column to byte 30, then the right column.
  FindControl<QLineEdit>(&form, Box(15))->setFocus();
  // From byte 15 Enter goes to byte 30, and from byte 30 on to byte 16.
  Key(FindControl<QLineEdit>(&form, Box(15)), Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), FindControl<QLineEdit>(&form, Box(30)));
  Key(FindControl<QLineEdit>(&form, Box(30)), Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), FindControl<QLineEdit>(&form, Box(16)));
}

TEST_F(TestDataEditor, EmptyBoxIsRefusedOnOk) {
  const auto before = ModTestData::TestData;
  FrmTestData form;
  Activate(form);
  FindControl<QLineEdit>(&form, Box(12))->clear();
  FindControl<QLineEdit>(&form, Box(20))->clear();
  // With two empty boxes OK keeps the dialog open, focuses the first empty one (byte 12) and
  // stores nothing.
  FindControl<QPushButton>(&form, "CommandOK")->click();
  QApplication::processEvents();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), FindControl<QLineEdit>(&form, Box(12))) << "the first empty box";
  EXPECT_EQ(ModTestData::TestData, before);
  // Filled in, OK goes through.
  Type(FindControl<QLineEdit>(&form, Box(12)), "1");
  Type(FindControl<QLineEdit>(&form, Box(20)), "0");
  FindControl<QPushButton>(&form, "CommandOK")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // One typed digit is stored as its byte value: "1" gives 0x01 and "0" gives 0x00.
  EXPECT_EQ(ModTestData::TestData[12], 0x01);
  EXPECT_EQ(ModTestData::TestData[20], 0x00);
}

TEST_F(TestDataEditor, CancelKeepsTheTestData) {
  const auto before = ModTestData::TestData;
  FrmTestData form;
  auto* box = FindControl<QLineEdit>(&form, Box(4));
  box->clear();
  Type(box, "00");
  FindControl<QPushButton>(&form, "CommandCancel")->click();
  // Cancel drops the edit, and the global test data keep byte 4 as 0xA4.
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(ModTestData::TestData, before);
}

TEST_F(TestDataEditor, LoadAndSaveGoThroughTheWorkingCopy) {
  const auto before = ModTestData::TestData;
  ModTestData::TestBytes file;
  // The file's byte n is 0x10 + n, so after loading, byte 5 shows "15" where SetUp left "A5".
  for (int i = 0; i < ModTestData::kTestDataSize; ++i) file[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x10 + i);
  ASSERT_TRUE(ModTestData::SaveTestDataFile(dir.File("bench.ted"), file));
  // The load replaces this path with bench.ted, which is why the save dialog then opens at
  // bench.ted.
  ModTestData::LastTestDataPath = dir.File("last.ted");

  FrmTestData form;
  files.Choose({dir.File("bench.ted")});
  FindControl<QPushButton>(&form, "Command1(0)")->click();
  ASSERT_EQ(files.shown().size(), 1u);
  EXPECT_EQ(files.shown()[0].request.filter, "Test Data File (*.ted)");
  EXPECT_EQ(BoxText(&form, Box(5)), "15");
  EXPECT_EQ(ModTestData::TestData, before) << "loading changes only the dialog's copy";

  auto* box = FindControl<QLineEdit>(&form, Box(31));
  box->clear();
  Type(box, "ee");
  files.Choose({dir.File("copy.ted")});
  FindControl<QPushButton>(&form, "Command1(1)")->click();
  EXPECT_EQ(files.shown().back().request.fileName, dir.File("bench.ted")) << "the save starts at the last file";
  const std::string saved = dir.Read("copy.ted");
  // The saved file holds the 32 raw bytes of the working copy: byte 5 from the loaded file, byte
  // 31 as typed.
  ASSERT_EQ(saved.size(), 32u);
  EXPECT_EQ(static_cast<std::uint8_t>(saved[5]), 0x15);
  EXPECT_EQ(static_cast<std::uint8_t>(saved[31]), 0xEE);
  EXPECT_EQ(ModTestData::TestData, before) << "saving changes no test data either";

  // Only OK copies the working copy, loaded and edited bytes included, into the global test data.
  FindControl<QPushButton>(&form, "CommandOK")->click();
  EXPECT_EQ(ModTestData::TestData[5], 0x15);
  EXPECT_EQ(ModTestData::TestData[31], 0xEE);
}

TEST_F(TestDataEditor, CancelledFileDialogsLoadAndSaveNothing) {
  ModFunLang::SetLanguage(2);
  FrmTestData form;
  // Both file dialogs are cancelled, so neither the load nor the save touches a file or the boxes.
  files.Choose({std::nullopt, std::nullopt});
  FindControl<QPushButton>(&form, "Command1(0)")->click();
  // Byte 5 still shows SetUp's value.
  EXPECT_EQ(BoxText(&form, Box(5)), "A5");
  FindControl<QPushButton>(&form, "Command1(1)")->click();
  ASSERT_EQ(files.shown().size(), 2u);
  EXPECT_EQ(files.shown()[0].request.filter, "测试数据文件 (*.ted)");
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".ted") << entry.path();
  // A cancelled dialog leaves the last path empty as well.
  EXPECT_TRUE(ModTestData::LastTestDataPath.empty()) << "nothing was loaded or saved";
  // Saving with an empty box stops before the dialog.
  FindControl<QLineEdit>(&form, Box(8))->clear();
  // With byte 8's box empty the save stops before the file dialog, so the count of dialogs shown
  // stays at two.
  FindControl<QPushButton>(&form, "Command1(1)")->click();
  EXPECT_EQ(files.shown().size(), 2u);
}

}  // namespace
