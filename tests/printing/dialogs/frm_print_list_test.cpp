// The print dialog offscreen, through its controls: captions, the boxes that count, OK's warning,
// a cancelled or failed run that leaves it open with its ticks, and a run that closes it.
#include "printing/dialogs/frm_print_list.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <map>

#include "dialog_fixture.h"
#include "print_fixture.h"
#include "printing/dialogs/qt_page_surface.h"
#include "printing/mod_print.h"
#include "printing/print_texts.h"
#include "recording_surface.h"
#include "scripted_print_device.h"
#include "temp_dir.h"

namespace {

// The boxes of the eight sections.
const std::vector<int> kPrintable = {0, 3, 4, 5, 6, 7, 8, 9};

// One page: header, a title, footer.
void OnePage() {
  ModPrint::PrintPageHead();
  ModPrint::PrintSectionTitle("Section");
  ModPrint::PrintPageFoot();
  ModPrint::Printer().NewPage();
}

class FrmPrintListTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    ModPrintEnglish::InitPrintText();
    ModPrint::PrintDone = 0;
  }
  void UseSection(int position, ModPrint::SectionPrinter printer) { sections_.Use(position, std::move(printer)); }

  FrmPrintList& Load() { return Open<FrmPrintList>(); }
  QCheckBox* Box(int i) const { return Control<QCheckBox>("Check1", i); }
  std::vector<int> Ticked() const {
    std::vector<int> t;
    for (int i = 0; i < 10; ++i)
      if (Box(i)->isChecked()) t.push_back(i);
    return t;
  }
  bool Closed() const { return static_cast<QDialog*>(Dialog())->result() == QDialog::Accepted; }

  // A printer that writes a PDF file.
  static std::unique_ptr<QPrinter> PdfPrinter(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    return printer;
  }

  ScriptedPrintDevice device;

 private:
  TestSections sections_;
};

}  // namespace

// The section names and buttons in the language of the moment, the window's caption the same
// in both; the hidden boxes hidden and disabled (they have no section), the others enabled, all
// clear.
TEST_F(FrmPrintListTest, ShowsItsCaptionsInBothLanguages) {
  const struct {
    Integer language;
    std::vector<const char*> boxes;  // Check1(0), (3) .. (9)
    std::vector<const char*> buttons;  // select all, clear all, set, OK, Cancel
  } cases[] = {
      {1,
       {"Channel Infomation", "Option", "DTMF", "2Tone", "5Tone", "Communication Book", "Embedded Message",
        "Emergency Alarm"},
       {"Select &All", "&Clear All", "&Set", "&OK", "&Cancel"}},
      {2,
       {"信道信息", "功能设定", "DTMF", "2Tone", "5Tone", "通信簿", "嵌入信息", "紧急报警"},
       {"选择所有(&A)", "清除所有(&C)", "设置(&S)", "确定(&O)", "取消(&C)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    UseLanguage(c.language);
    Load();
    EXPECT_EQ(Dialog()->windowTitle(), "打印列表");
    const int shown[] = {0, 3, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Box(shown[k])->text(), c.boxes[static_cast<std::size_t>(k)]);
    const char* names[] = {"CommandSelAll", "CommandClrAll", "CommandSet", "Command1", "Command2"};
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(Control<QPushButton>(names[k])->text(), c.buttons[static_cast<std::size_t>(k)]) << names[k];
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(Box(i)->isHidden(), i == 1 || i == 2) << i;
      EXPECT_EQ(Box(i)->isEnabled(), i != 1 && i != 2) << i;
      EXPECT_FALSE(Box(i)->isChecked()) << i;
      EXPECT_GE(Box(i)->width(), Box(i)->sizeHint().width()) << "caption cut off: " << i;
    }
  }
}

// OK without a printable box ticked warns and prints nothing: "Select all" ticks only the boxes
// that count, "Clear all" clears them.
TEST_F(FrmPrintListTest, OkWithoutATickWarns) {
  const struct {
    Integer language;
    bool selectAllThenClear;
    const char* warning;
  } cases[] = {
      {1, false, "Please select printing items."},
      {2, false, "请选择打印项目。"},
      {1, true, "Please select printing items."},
  };
  for (const auto& c : cases) {
    UseLanguage(c.language);
    prompter.Clear();
    Load();
    if (c.selectAllThenClear) {
      Click("CommandSelAll");
      EXPECT_EQ(Ticked(), kPrintable);
      Click("CommandClrAll");
    }
    Click("Command1");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.warning});
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Exclamation);
    EXPECT_FALSE(Closed());
  }
  EXPECT_EQ(device.printDialogs, 0);
}

// "Select all" ticks the boxes whose sections are there, all eight shown boxes, never a hidden or
// disabled one; a position without a section has its box disabled and left out.
TEST_F(FrmPrintListTest, SelectAllTicksOnlyThePrintableBoxes) {
  Load();
  for (int i : kPrintable) EXPECT_TRUE(Box(i)->isEnabled()) << i;
  Click("CommandSelAll");
  EXPECT_EQ(Ticked(), kPrintable);
  UseSection(5, nullptr);
  Load();
  EXPECT_FALSE(Box(5)->isEnabled());
  Click("CommandSelAll");
  EXPECT_EQ(Ticked(), (std::vector<int>{0, 3, 4, 6, 7, 8, 9}));
  Click("CommandClrAll");
  EXPECT_TRUE(Ticked().empty());
}

// A cancelled print dialog leaves the dialog open with its ticks and says nothing; a failed run
// says why and leaves it open too, and no file is written (an older one stays as it was).
TEST_F(FrmPrintListTest, CancelledOrFailedRunKeepsTheSelection) {
  TempDir out;
  out.Write("old.pdf", "older report");
  const struct {
    const char* name;
    std::string path;  // "": the print dialog is cancelled
    bool sectionFails;
  } cases[] = {
      {"cancel", "", false},
      {"unwritable output", out.File("missing/report.pdf"), false},
      {"section fails mid-page", out.File("old.pdf"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseSection(0, [&] {
      ModPrint::PrintPageHead();
      if (c.sectionFails) throw PrintError("section failed");
      ModPrint::PrintPageFoot();
      ModPrint::Printer().NewPage();
    });
    prompter.Clear();
    Load();
    Box(0)->setChecked(true);
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QtPageSurface> surface;
    if (!c.path.empty()) {
      printer = PdfPrinter(c.path);
      surface = std::make_unique<QtPageSurface>(*printer);
    }
    device.Answer({surface.get()});
    Click("Command1");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(Ticked(), std::vector<int>{0});
    EXPECT_EQ(ModPrint::PrintDone, 0);
    if (c.path.empty()) {
      EXPECT_TRUE(prompter.texts().empty());
    } else {
      const std::string reason = c.sectionFails ? "section failed"
                                           : "The file \"" + c.path + "\" cannot be written: its folder does not exist.";
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The report could not be printed.\n" + reason});
    }
  }
  EXPECT_FALSE(std::filesystem::exists(out.File("missing")));
  EXPECT_EQ(out.Read("old.pdf"), "older report");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()), {}), 1) << "no temporary left";
  // A second OK starts a new run.
  RecordingSurface s;
  UseSection(0, OnePage);
  device.Answer({&s});
  Click("Command1");
  EXPECT_TRUE(Closed());
}

// A run that goes through closes the dialog; opened again, it shows every box clear.
TEST_F(FrmPrintListTest, SuccessClosesAndReopensClear) {
  RecordingSurface s;
  device.Answer({&s});
  Load();
  Click("CommandSelAll");
  Click("Command1");
  EXPECT_TRUE(Closed());
  EXPECT_EQ(ModPrint::PrintDone, -1);
  EXPECT_EQ(ModPrint::PrintChoice, (std::array<Integer, 10>{1, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(s.finished());
  EXPECT_TRUE(prompter.texts().empty());
  Load();
  EXPECT_TRUE(Ticked().empty());
}

// The set-up button has the focus at open and opens the page set-up; the tab order runs from it
// through Cancel, OK, the list buttons and the boxes.
TEST_F(FrmPrintListTest, FocusTabOrderAndSetUp) {
  FrmPrintList& dialog = Load();
  dialog.show();
  dialog.activateWindow();
  QApplication::setActiveWindow(&dialog);
  QApplication::processEvents();
  EXPECT_EQ(dialog.focusWidget(), Control("CommandSet"));
  const char* order[] = {"CommandSet", "Command2", "Command1", "CommandClrAll", "CommandSelAll",
                         "Check1(4)",  "Check1(3)", "Check1(2)", "Check1(1)", "Check1(0)",
                         "Check1(5)",  "Check1(6)", "Check1(7)", "Check1(8)", "Check1(9)"};
  QWidget* w = Control("CommandSet");
  for (const char* name : order) {
    EXPECT_EQ(w->objectName().toStdString(), name);
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));  // the window itself stands in the ring too
  }
  Click("CommandSet");
  EXPECT_EQ(device.pageSetups, 1);
  EXPECT_EQ(device.printDialogs, 0);
}
