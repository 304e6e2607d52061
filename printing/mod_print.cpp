#include "printing/mod_print.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "core/globals.h"
#include "platform/ansi_codec.h"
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
// The smallest size a text shrinks to where its column is too narrow for it.
constexpr double kMinimumSize = 1;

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

// The first line of a text: what lies before its first CR LF.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find(kCrLf)); }

// The largest size, from `size` down in half points, at which the text's first line is no wider
// than `room`.
double FittingSize(PageSurface& p, std::string_view text, double size, double room) {
  const std::string_view line = FirstLine(text);
  p.SetFontSize(size);
  const double width = p.TextWidth(line);
  if (width <= room) return size;
  double fitting = room > 0 ? std::floor(size * room / width * 2) / 2 : kMinimumSize;
  for (fitting = std::clamp(fitting, kMinimumSize, size); fitting > kMinimumSize; fitting -= 0.5) {
    p.SetFontSize(fitting);
    if (p.TextWidth(line) <= room) break;
  }
  p.SetFontSize(size);
  return fitting;
}

// The title in 25 points where it fits the paper's width; else as large as fits, so that no part
// of it is lost off the edges.
double FittingTitleSize(PageSurface& p, const std::string& title) {
  p.SetBold(true);
  return FittingSize(p, title, kTitleSize, p.Width());
}

// The data file's path, as wide as `room` at most: where the whole path is wider, the middle of
// its folder part gives way to "...", so that the file's own name always prints whole.
std::string FittingPath(PageSurface& p, const std::string& path, double room) {
  if (p.TextWidth(path) <= room) return path;
  const auto slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return path;
  const std::vector<std::string> folder = AnsiCodec::SplitChars(std::string_view(path).substr(0, slash));
  const std::string name = path.substr(slash);
  // Keep as many characters of the folder as fit, half from its start, half from its end.
  for (std::size_t keep = folder.size(); keep-- > 0;) {
    const std::size_t head = (keep + 1) / 2, tail = keep / 2;
    std::string text;
    for (std::size_t i = 0; i < head; ++i) text += folder[i];
    text += "...";
    for (std::size_t i = folder.size() - tail; i < folder.size(); ++i) text += folder[i];
    text += name;
    if (keep == 0 || p.TextWidth(text) <= room) return text;
  }
  return path;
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

void PrintWithin(const std::string& text, double right) {
  PageSurface& p = Printer();
  const double size = p.FontSize();
  const double fitting = FittingSize(p, text, size, right - p.CurrentX);
  if (fitting == size) {
    p.Print(text);
    return;
  }
  // Smaller, on the same top; the lines it ends are the lines of the row's font.
  const double y = p.CurrentY;
  p.SetFontSize(fitting);
  p.Print(text);
  p.SetFontSize(size);
  std::size_t lines = 1;
  for (auto at = text.find(kCrLf); at != std::string::npos; at = text.find(kCrLf, at + 2)) ++lines;
  p.CurrentY = y + static_cast<double>(lines) * p.LineAdvance();
}

void PrintReportRow(const std::vector<Cell>& cells) {
  PageSurface& p = Printer();
  RowTop = static_cast<std::int32_t>(NumberText::RoundHalfEven(p.CurrentY));
  // A cell ends a blank's width before the next cell that prints something, the last one at the
  // paper's edge.
  const double gap = p.TextWidth(" ");
  for (std::size_t i = 0; i < cells.size(); ++i) {
    double right = p.Width();
    for (std::size_t k = i + 1; k < cells.size(); ++k)
      if (!FirstLine(cells[k].text).empty()) {
        right = std::min(right, Column(cells[k].column) - gap);
        break;
      }
    p.CurrentX = Column(cells[i].column);
    p.CurrentY = RowTop;
    PrintWithin(cells[i].text, right);
  }
}

void PrintSectionTitle(const std::string& title) {
  PageSurface& p = Printer();
  p.CurrentX = Column(5);
  PrintWithin(title + kCrLf + kCrLf, p.Width());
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
  PrintWithin(now.date + "    " + now.time + kCrLf, p.Width());
  PrintReportRow({{8, PrintText(ModPrintEnglish::ModelTypeText)}, {25, ModMain::ModelId}});
  const std::string path = FittingPath(p, ModGlobeV::DataFileName, p.Width() - Column(25));
  PrintReportRow({{8, PrintText(ModPrintEnglish::FileNameText)}, {25, path + kCrLf}});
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
