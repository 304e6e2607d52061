// The report as a real PDF file through the printer's surface, read back with the poppler tools.
#include <QApplication>
#include <QPrinter>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/channel_store.h"
#include "full_configuration.h"
#include "print_fixture.h"
#include "printing/dialogs/qt_page_surface.h"
#include "temp_dir.h"

namespace {

// What a command prints on its standard output.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

std::string WithoutBlanks(const std::string& text) {
  std::string t;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\f') t += c;
  return t;
}

class PdfReportTest : public PrintFixture {
 protected:
  // Prints the ticked positions into a PDF file and gives its path.
  std::string PrintPdf(std::initializer_list<int> positions) {
    const std::string path = out.File("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    QtPageSurface surface(printer);
    device.Answer({&surface});
    ModPrint::PrintChoice = {};
    for (int p : positions) ModPrint::PrintChoice[static_cast<std::size_t>(p)] = 1;
    ModPrint::PrintSelected();
    EXPECT_EQ(ModPrint::PrintDone, -1);
    EXPECT_TRUE(prompter.texts().empty());
    return path;
  }
  static std::string Pages(const std::string& pdf) {
    const std::string info = Output("pdfinfo '" + pdf + "'");
    const auto at = info.find("Pages:");
    if (at == std::string::npos) return "";
    const auto end = info.find('\n', at);
    std::string v = info.substr(at + 6, end - at - 6);
    v.erase(0, v.find_first_not_of(' '));
    return v;
  }
  // The text of the pages in reading order, without the blanks (the tool spaces texts by their
  // positions, not by their blanks).
  static std::string Text(const std::string& pdf) { return WithoutBlanks(Output("pdftotext -layout '" + pdf + "' -")); }
  // The text of each page, without the blanks.
  static std::vector<std::string> PageTexts(const std::string& pdf) {
    const std::string all = Output("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> pages;
    std::size_t at = 0;
    for (std::size_t ff; (ff = all.find('\f', at)) != std::string::npos; at = ff + 1) pages.push_back(WithoutBlanks(all.substr(at, ff - at)));
    return pages;
  }

  TempDir out;
};

// Texts appear in this order in the text (blanks aside).
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const auto& part : parts) {
    const std::string p = WithoutBlanks(part);
    const auto found = text.find(p, at);
    EXPECT_NE(found, std::string::npos) << "\"" << p << "\" missing or out of order in:\n" << text;
    if (found == std::string::npos) return;
    at = found + p.size();
  }
}

}  // namespace

// Seven channels: two pages, with the header, the blocks in order and the page numbers.
TEST_F(PdfReportTest, SevenChannelsOnTwoPages) {
  ModGlobeV::DataFileName = "/home/user/site.dat";
  ModGlobeV::DataImage.ChannelCount = 0;
  for (Integer n : {7, 1, 2, 3, 4, 5, 6}) {
    ChannelRecord r = ModFreDataFun::NewBlankChannel(n);
    r.RxFreq.Assign("014500000");
    ModShowFreFun::AppendMemoryChannel(r);
  }
  const std::string pdf = PrintPdf({0});
  EXPECT_EQ(Pages(pdf), "2");
  std::vector<std::string> parts = {"LRP7140KR_USA Radio Programming Information", "03/14/25    14:15:09",
                                    "Model Type", "VZ714KR", "File Name", "/home/user/site.dat", "Channel Information"};
  for (int n = 0; n < 5; ++n) parts.push_back("Channel " + std::to_string(n));
  for (const char* p : {"- 1 -", "LRP7140KR_USA Radio Programming Information", "Channel Information", "Channel 5",
                        "Channel 6", "- 2 -"})
    parts.push_back(p);
  ExpectInOrder(Text(pdf), parts);
}

// The function settings alone: one page, its title, rows and footer.
TEST_F(PdfReportTest, FunctionSettingsOnOnePage) {
  const std::string pdf = PrintPdf({3});
  EXPECT_EQ(Pages(pdf), "1");
  ExpectInOrder(Text(pdf), {"LRP7140KR_USA Radio Programming Information", "Function Settings", "Power-On Text",
                            "Display Mode", "RF Squelch (Right)", "Setup Lock", "- 1 -"});
}

// Every section of a full configuration: as many pages as the last footer says, none blank, each
// with its header, the section titles and the footers in order.
TEST_F(PdfReportTest, EverySectionInOneDocument) {
  FillFullConfiguration(7);
  const std::string pdf = PrintPdf({0, 3, 4, 5, 6, 7, 8, 9});
  const auto pages = PageTexts(pdf);
  ASSERT_EQ(Pages(pdf), std::to_string(pages.size()));
  const int fiveTonePages = static_cast<int>(pages.size()) - 8;
  EXPECT_GE(fiveTonePages, 2);
  std::vector<std::string> titles = {"Channel Information", "Channel Information", "Function Settings", "DTMF", "2-Tone",
                                     "5-Tone"};
  for (int k = 1; k < fiveTonePages; ++k) titles.push_back("5Tone");
  for (const char* t : {"Communication Book", "Embedded Message", "Emergency Alarm"}) titles.push_back(t);
  ASSERT_EQ(titles.size(), pages.size());
  std::vector<std::string> inOrder;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string footer = "- " + std::to_string(i + 1) + " -";
    ExpectInOrder(pages[i], {"LRP7140KR_USA Radio Programming Information", "Model Type", titles[i], footer});
    inOrder.insert(inOrder.end(), {titles[i], footer});
  }
  ExpectInOrder(Text(pdf), inOrder);
}

// No section builds a dialog or any other widget: not in a run that goes through, nor in one that
// fails part-way.
TEST_F(PdfReportTest, NoWidgetIsBuilt) {
  FillFullConfiguration(7);
  const auto before = QApplication::allWidgets().size();
  const struct {
    const char* name;
    int failAtDrawing;
    bool alarmFails;
  } cases[] = {{"the whole run", 0, false}, {"the printer fails", 400, false}, {"the last section fails", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSections sections;
    if (c.alarmFails) sections.Use(9, [] { throw PrintError("no alarm"); });
    surface = std::make_unique<RecordingSurface>();
    surface->failAtDrawing = c.failAtDrawing;
    device.Answer({surface.get()});
    ModPrint::PrintChoice = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    ModPrint::PrintSelected();
    EXPECT_EQ(ModPrint::PrintDone, c.failAtDrawing == 0 && !c.alarmFails ? -1 : 0);
    EXPECT_EQ(QApplication::allWidgets().size(), before);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
  }
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"The report could not be printed.\nthe device failed",
                                                        "The report could not be printed.\nno alarm"}))
      << "the failed runs said why, through the prompter and not a widget";
}

// A PDF file that cannot be written: the run fails, leaves what was there, and says which file
// and why, in the language in use.
TEST_F(PdfReportTest, AFileThatCannotBeWrittenSaysWhy) {
  const std::string folder = out.File("taken.pdf");
  std::filesystem::create_directory(folder);
  const std::string fifo = out.File("pipe.pdf");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string missing = out.File("gone/report.pdf");
  const struct {
    std::string path;
    Integer language;
    std::string reason;
  } cases[] = {
      {folder, 1, "The file \"" + folder + "\" is a folder."},
      {fifo, 1, "The file \"" + fifo + "\" is not a regular file."},
      {missing, 1, "The file \"" + missing + "\" cannot be written: its folder does not exist."},
      {folder, 2, "文件“" + folder + "”是一个文件夹。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ModFunLang::SetLanguage(c.language);
    prompter.Clear();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(c.path));
    QtPageSurface surface(printer);
    device.Answer({&surface});
    ModPrint::PrintChoice = {0, 0, 0, 1};
    ModPrint::PrintSelected();
    EXPECT_EQ(ModPrint::PrintDone, 0);
    const std::string failed = c.language == 2 ? "报表未能打印。" : "The report could not be printed.";
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{failed + "\n" + c.reason});
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}
