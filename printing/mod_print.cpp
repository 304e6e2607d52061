#include "printing/mod_print.h"

#include <cmath>
#include <exception>

#include "core/globals.h"
#include "platform/number_text.h"
#include "platform/prompter.h"
#include "printing/print_device.h"
#include "printing/print_texts.h"

namespace ModPrint {

Integer PrintDone = 0;
std::array<Integer, kChoices> PrintChoice{};
std::int32_t RowTop = 0;

namespace {

PageSurface* g_printer = nullptr;
// The title's font size in this run.
double g_titleSize = 25;

constexpr double kTitleSize = 25;
constexpr double kTextSize = 10;

// A full channel page in the 10-point font: below the title, the date line and its empty line,
// the model and file rows and an empty line, the section title and two empty lines, five blocks.
constexpr int kFullPageLines = 2 + 1 + 2 + 3 + kChannelsPerPage * kChannelBlockLines;
// Its report rows; each row's top is rounded, which may move it down by half a unit.
constexpr int kFullPageRows = 2 + kChannelsPerPage * kChannelBlockRows;

std::array<SectionPrinter, kChoices>& Sections() {
  static std::array<SectionPrinter, kChoices> sections = {
      PrintChannelInfo,  // 0 channels
      nullptr,  // 1 hidden box
      nullptr,  // 2 hidden box
      PrintOption,  // 3 function settings
      PrintDTMF,  // 4 DTMF
      Print2Tone,  // 5 2-Tone
      Print5Tone,  // 6 5-Tone
      PrintCommBook,  // 7 communication book
      PrintEmbeddedInfo,  // 8 embedded information
      PrintEmergencyAlarm,  // 9 emergency alarm
  };
  return sections;
}

bool InRange(int position) { return position >= 0 && position < kChoices; }

// The title in 25 points where it fits the paper's width; else as large as fits, so that no part
// of it is lost off the edges.
double FittingTitleSize(PageSurface& p, const std::string& title) {
  p.SetBold(true);
  p.SetFontSize(kTitleSize);
  const double width = p.TextWidth(title);
  if (width <= p.Width()) return kTitleSize;
  double size = std::floor(kTitleSize * p.Width() / width * 2) / 2;
  for (; size > 1; size -= 0.5) {
    p.SetFontSize(size);
    if (p.TextWidth(title) <= p.Width()) break;
  }
  return size;
}

// The page frame of the run, decided once before the first page: the title's size, and the
// 10-point line advance, capped so that a full channel page ends above the footer's line also on
// paper too short for the font's own line height.
void FitPageFrame(PageSurface& p) {
  g_titleSize = FittingTitleSize(p, PrintText(ModPrintEnglish::ReportTitleText));
  p.SetBold(true);
  p.SetFontSize(g_titleSize);
  const double title = p.LineAdvance();
  p.SetBold(false);
  p.SetFontSize(kTextSize);
  const double footer = p.Height() - Row(3);
  const double room = footer - Row(2) - 2 * title - 0.5 * kFullPageRows;
  p.CapLineAdvance(kTextSize, room / kFullPageLines);
}

void ShowFailure(const std::string& reason) {
  std::string text = PrintText(ModPrintEnglish::PrintFailedText);
  if (!reason.empty()) text += "\n" + reason;
  Prompter::MsgBox(text, Prompter::Buttons::Ok, Prompter::Icon::Exclamation);
}

bool AnySectionChosen() {
  for (int i = 0; i < kChoices; ++i)
    if (PrintChoice[static_cast<std::size_t>(i)] != 0 && HasSection(i)) return true;
  return false;
}

}  // namespace

SectionPrinter Section(int position) {
  return InRange(position) ? Sections()[static_cast<std::size_t>(position)] : SectionPrinter{};
}

bool HasSection(int position) { return static_cast<bool>(Section(position)); }

SectionPrinter ReplaceSectionForTesting(int position, SectionPrinter printer) {
  if (!InRange(position)) return {};
  std::swap(Sections()[static_cast<std::size_t>(position)], printer);
  return printer;
}

void PrintSelected() {
  PrintDone = -1;
  if (!AnySectionChosen()) {
    PrintDone = 0;
    return;
  }
  PageSurface* surface = PrintDevice::ShowPrintDialog();
  if (!surface) {
    PrintDone = 0;
    return;
  }
  g_printer = surface;
  std::string failure;
  bool failed = false;
  try {
    FitPageFrame(*surface);
    surface->SetFontSize(kTextSize);
    for (int i = 0; i < kChoices; ++i)
      if (PrintChoice[static_cast<std::size_t>(i)] != 0 && HasSection(i)) Section(i)();
    surface->EndDoc();
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  } catch (...) {
    failed = true;
  }
  g_printer = nullptr;
  if (failed) {
    surface->Abort();
    PrintDone = 0;
    ShowFailure(failure);
  }
}

PageSurface& Printer() {
  if (!g_printer) throw PrintError("");
  return *g_printer;
}

double Column(float percent) { return static_cast<float>(Printer().Width()) * percent / 100.0f; }
double Row(float percent) { return static_cast<float>(Printer().Height()) * percent / 100.0f; }

void PrintReportRow(const std::vector<Cell>& cells) {
  PageSurface& p = Printer();
  RowTop = static_cast<std::int32_t>(NumberText::RoundHalfEven(p.CurrentY));
  for (const Cell& cell : cells) {
    p.CurrentX = Column(cell.column);
    p.CurrentY = RowTop;
    p.Print(cell.text);
  }
}

void PrintSectionTitle(const std::string& title) {
  PageSurface& p = Printer();
  p.CurrentX = Column(5);
  p.Print(title + kCrLf + kCrLf);
}

void PrintOnePage(const std::string& title, const std::function<void()>& body) {
  PrintPageHead();
  PrintSectionTitle(title);
  body();
  PrintPageFoot();
  Printer().NewPage();
}

void PrintPageHead() {
  PageSurface& p = Printer();
  p.SetFontSize(g_titleSize);
  p.SetBold(true);
  p.CurrentY = Row(2);
  const std::string& title = PrintText(ModPrintEnglish::ReportTitleText);
  p.CurrentX = (p.Width() - p.TextWidth(title)) / 2;
  p.Print(title + kCrLf);
  // The date line and the two rows below stay bold.
  p.SetFontSize(kTextSize);
  p.CurrentX = Column(75);
  const PrintDevice::DateTime now = PrintDevice::Now();
  p.Print(now.date + "    " + now.time + kCrLf);
  PrintReportRow({{8, PrintText(ModPrintEnglish::ModelTypeText)}, {25, ModMain::ModelId}});
  PrintReportRow({{8, PrintText(ModPrintEnglish::FileNameText)}, {25, ModGlobeV::DataFileName + kCrLf}});
  p.SetBold(false);
}

void PrintPageFoot() {
  PageSurface& p = Printer();
  const std::string text = "- " + std::to_string(p.Page()) + " -";
  p.CurrentX = (p.Width() - p.TextWidth(text)) / 2;
  p.CurrentY = p.Height() - Row(3);
  p.Print(text);
}

std::string OnOffText(int value) {
  return PrintText(ModPrintEnglish::OnOffText[value != 0 ? 2 : 1]);
}

const std::string& PrintText(const ModPrintEnglish::LangTable& texts) {
  return ModPrintEnglish::InLanguage(texts, ModGlobeV::Language);
}

}  // namespace ModPrint
