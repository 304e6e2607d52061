// Every section printed on A4 and Letter through the printer's own surface, measured with the
// printer's font metrics, with the widest texts each field can hold: every text lies on the paper
// and ends before the next text of its line begins.
#include <QApplication>
#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/program_state.h"
#include "full_configuration.h"
#include "print_fixture.h"
#include "printing/dialogs/qt_page_surface.h"
#include "printing/dialogs/qt_print_device.h"
#include "temp_dir.h"

namespace {

// The printer's surface, recording each text drawn with its box in the font it was drawn in.
class MeasuredSurface : public QtPageSurface {
 public:
  struct Box {
    int page;
    double left, top, right, bottom;
    double size;
    std::string text;
  };
  using QtPageSurface::QtPageSurface;

  std::vector<Box> boxes;

 protected:
  void StartPage() override {
    QtPageSurface::StartPage();
    ++page_;
  }
  void DrawText(double x, double y, std::string_view text) override {
    boxes.push_back({page_, x, y, x + MeasureText(text), y + FontLineHeight(), FontSize(), std::string(text)});
    QtPageSurface::DrawText(x, y, text);
  }

 private:
  int page_ = 1;
};

// `n` times the character.
std::string Times(int n, const std::string& c) {
  std::string s;
  for (int i = 0; i < n; ++i) s += c;
  return s;
}

// The widest texts the records can hold: every name, code and free text full of the widest
// letter, every frequency nine digits, the channels over every list value.
void FillWidest() {
  const std::string w = "W";
  FillFullConfiguration(30);
  VaryChannels();
  for (int i = 0; i < ModGlobeV::DataImage.ChannelCount; ++i) {
    ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
    r.Name.AssignWithNul(Times(7, w));
    r.RxFreq.Assign("999999999");
    r.TxOffset.Assign("999999999");
    r.OffsetDir = static_cast<Integer>(i % 3);
    r.Step = static_cast<Integer>(i % 10);
    r.Scan = static_cast<Integer>(i % 3);
    r.TxToneType = 1;
    r.TxCtcss = 51;
  }
  FunctionSet& f = ModGlobeV::DataImage.Functions;
  for (auto& code : f.Dtmf.Codes) {
    code.Code.SetRaw(Times(16, "D"));
    code.Length = 16;
  }
  f.Option.PowerOnText.SetRaw(Times(14, w));
  for (std::size_t e = 0; e < f.TwoTone.Entries.size(); ++e) {
    TwoToneRules::RowCells cells;
    TwoToneRules::CommitCell(f.TwoTone.Entries[e], 3, Times(7, w), cells);
  }
  FiveToneSet& five = f.FiveTone;
  for (auto& c : five.Codes) {
    c.Code.SetRaw(Times(40, w));
    c.Length = 40;
    c.Name.Assign(Times(7, w));
  }
  for (auto& c : five.InfoCodes) {
    c.Code.SetRaw(Times(12, w));
    c.Length = 12;
    c.Name().Assign(Times(7, w));
  }
  for (std::size_t i = 0; i < ModGlobeV::DataImage.CommBook.Entries.size(); ++i) {
    CommBookEntry& e = ModGlobeV::DataImage.CommBook[i];
    e.CallId.Assign(Times(5, w));
    e.Name.Assign(Times(7, w));
  }
  for (FixedText<16>* t : {&ModGlobeV::EmgSerialNumber, &ModGlobeV::EmgProductionDate, &ModGlobeV::EmgMaintainDate,
                           &ModGlobeV::EmgDealerCode, &ModGlobeV::EmgStockDate, &ModGlobeV::EmgSellDate,
                           &ModGlobeV::EmgSeller})
    t->Assign(Times(16, w));
  ModGlobeV::EmgMaintainReason.Assign(Times(96, w));
  ModGlobeV::EmgBatchNumber.Assign(Times(8, w));
  ModGlobeV::EmgCustomerCode.Assign(Times(4, w));
}

class PaperFitTest : public PrintFixture {
 protected:
  // Prints every section on the paper and gives the boxes of the texts drawn.
  std::vector<MeasuredSurface::Box> PrintOn(QPageSize::PageSizeId paper) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(out.File("report.pdf")));
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    MeasuredSurface surface(printer);
    width = surface.Width();
    height = surface.Height();
    device.Answer({&surface});
    ModPrint::PrintChoice = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    ModPrint::PrintSelected();
    EXPECT_EQ(ModPrint::PrintDone, -1);
    return surface.boxes;
  }

  TempDir out;
  double width = 0;
  double height = 0;
};

}  // namespace

TEST_F(PaperFitTest, EveryTextLiesOnThePaper) {
  const std::string folder = "/home/" + Times(17, "WWWWWWWWW/");
  const std::string fileName = "WWWWWWWWWWWW.dat";
  const struct {
    Integer language;
    PrintDevice::DateTime now;
  } cases[] = {
      {1, {"12/30/2026", "11:59:59 PM"}},
      {2, {"2026/12/30", "下午11:59:59"}},
  };
  for (const auto& c : cases) {
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
      SCOPED_TRACE(std::to_string(c.language) + (paper == QPageSize::A4 ? " A4" : " Letter"));
      ModMain::InitProgramState();
      ModFunLang::SetLanguage(c.language);
      FillWidest();
      ModGlobeV::DataFileName = folder + fileName;
      device.now = c.now;
      const auto boxes = PrintOn(paper);
      ASSERT_GT(boxes.size(), 2000u);

      // On the paper.
      int off = 0;
      for (const auto& b : boxes) {
        const bool inside = b.left >= 0 && b.right <= width + 0.5 && b.top >= 0 && b.bottom <= height + 0.5;
        if (!inside && ++off <= 5)
          ADD_FAILURE() << "\"" << b.text << "\" on page " << b.page << " at " << b.left << ".." << b.right << " x "
                        << b.top << ".." << b.bottom << ", paper " << width << " x " << height;
      }
      EXPECT_EQ(off, 0);

      // Clear of the next text on its line.
      std::map<std::pair<int, double>, std::vector<const MeasuredSurface::Box*>> lines;
      for (const auto& b : boxes) lines[{b.page, b.top}].push_back(&b);
      int overlaps = 0;
      for (auto& [at, line] : lines) {
        std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->left < b->left; });
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
          if (line[i]->right > line[i + 1]->left && ++overlaps <= 5)
            ADD_FAILURE() << "\"" << line[i]->text << "\" runs into \"" << line[i + 1]->text << "\" on page " << at.first;
      }
      EXPECT_EQ(overlaps, 0);

      // The file's own name whole, the middle of its folder left out; a 5-Tone call name whole.
      const auto path = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.text.find(fileName) != std::string::npos; });
      ASSERT_NE(path, boxes.end());
      EXPECT_EQ(path->text.substr(path->text.size() - fileName.size() - 1), "/" + fileName);
      EXPECT_NE(path->text.find("..."), std::string::npos);
      EXPECT_EQ(path->text.rfind("/home/", 0), 0u) << path->text;
      EXPECT_EQ(path->size, 10);
      EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const auto& b) { return b.text == "WWWWWWW" && b.size < 10; }))
          << "a name too wide for its column printed smaller, whole";
    }
  }
}

// The page set-up offers no orientation: the report's pages fit portrait paper only.
TEST(PageSetupTest, OffersNoLandscape) {
  QtPrintDevice device;
  bool found = false, offered = true;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      const auto* landscape = dialog->findChild<QRadioButton*>("landscape");
      found = landscape != nullptr;
      offered = landscape && landscape->isVisibleTo(dialog);
      dialog->reject();
    }
  });
  device.ShowPageSetup();
  EXPECT_TRUE(found);
  EXPECT_FALSE(offered);
}
