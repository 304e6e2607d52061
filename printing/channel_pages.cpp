// The channel section of the report: every memory channel in use, in channel-number order, five
// a page, each a title line and ten rows in the words of the channel dialog's view.
#include <algorithm>
#include <vector>

#include "channel_edit/frm_ch_edit_view.h"
#include "core/channel_store.h"
#include "core/channel_texts.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"
#include "printing/mod_print.h"

namespace ModPrint {
namespace {

// What the section prints beside the records: the channel dialog's captions and lists, and the
// texts of no tone and of the custom tone.
struct ChannelForm {
  DialogView view;
  GridRows::RowTexts texts;
};

// The channel's printed number: channel 1 as 0, the last three as "PA", "PB" and "VFO".
std::string ChannelTitle(Integer number) {
  switch (number) {
    case 756: return "PA";
    case 757: return "PB";
    case 758: return "VFO";
    default: return std::to_string(number - 1);
  }
}

// A stored frequency or offset, cut at its NUL and its trailing blanks; empty when it holds
// something that is not a number (rather than a message in the middle of a print and a made-up
// value).
std::string FrequencyText(const FixedText<9>& stored, std::string (*shown)(std::string_view)) {
  const std::string cut = ModShowFreFun::TrimAtNul(stored.Raw());
  if (!cut.empty() && cut != "FFFFFFFFF" && !NumberText::IsNumeric(cut)) return {};
  return shown(cut);
}

// The tone of one side as the view shows it: its type, its CTCSS or DCS item, the inverted box.
std::string ToneText(const DialogView& v, const GridRows::RowTexts& texts, int side) {
  const int type = v.Index(side == 0 ? "Combo1(5)" : "Combo1(10)");
  return GridRows::ToneText(static_cast<Integer>(type), static_cast<Integer>(v.Index(ControlName("Combo3", side))),
                            static_cast<Integer>(v.Index(ControlName("Combo3", 2 + side))),
                            static_cast<Integer>(v.Checked(ControlName("Check2", side))), texts);
}

// The optional signalling and its call, as the view shows them.
std::string SignalText(const DialogView& v, const GridRows::RowTexts& texts) {
  switch (v.Index("Combo1(4)")) {
    case 1: return "DTMF " + v.Shown("Combo4(0)");
    case 2: return "2tone " + v.Shown("Combo4(1)");
    case 3: return "5tone " + v.Shown("Combo4(2)");
    default: return texts.off;
  }
}

// Scan "none" and "Skip" print as OFF and ON; the priority scan as the dialog names it.
std::string ScanText(const DialogView& v) {
  const int scan = v.Index("Combo1(16)");
  return scan == 2 ? v.Shown("Combo1(16)") : OnOffText(scan);
}

void PrintChannelBlock(ChannelForm& form, const ChannelRecord& r) {
  DialogView& v = form.view;
  v = FrmCHEditValues(std::move(v), r);
  using ModFunLang::GetLangText;
  PageSurface& p = Printer();
  p.CurrentX = Column(5);
  p.Print(GetLangText(1751) + " " + ChannelTitle(r.Number));
  const std::string rx = FrequencyText(r.RxFreq, ModShowFreFun::StoredToFreqText);
  const std::string offset = FrequencyText(r.TxOffset, ModShowFreFun::StoredToOffsetText);
  PrintReportRow({{10, GetLangText(1101)},
                  {30, rx + " MHz"},
                  {55, GetLangText(1102)},
                  {75, v.Shown("Combo2") + " " + offset + " MHz"}});
  PrintReportRow({{10, v.Text("Label1(2)")},
                  {30, ModShowFreFun::TrimAtNul(r.Name.Value())},
                  {55, GetLangText(1104)},
                  {75, v.Shown("Combo1(0)")}});
  PrintReportRow({{10, GetLangText(1106)}, {30, v.Shown("Combo1(1)")}, {55, GetLangText(1109)}, {75, v.Shown("Combo1(2)")}});
  PrintReportRow({{10, v.Text("Label2(5)")},
                  {30, ToneText(v, form.texts, 0)},
                  {55, v.Text("Label2(10)")},
                  {75, ToneText(v, form.texts, 1)}});
  PrintReportRow({{10, v.Text("Label2(4)")},
                  {30, SignalText(v, form.texts)},
                  {55, v.Text("Label2(9)")},
                  {75, v.Shown("Combo1(11)")}});
  PrintReportRow({{10, v.Text("Label2(7)")}, {30, v.Shown("Combo1(7)")}});
  PrintReportRow({{10, v.Text("Label2(13)")}, {30, v.Shown("Combo1(13)")}, {55, v.Text("Label2(6)")}, {75, v.Shown("Combo1(6)")}});
  PrintReportRow({{10, v.Text("Check1")},
                  {30, OnOffText(v.Checked("Check1"))},
                  {55, v.Text("Check5")},
                  {75, OnOffText(v.Checked("Check5"))}});
  PrintReportRow({{10, v.Text("Check4(0)")},
                  {30, OnOffText(v.Checked("Check4(0)"))},
                  {55, v.Text("Check4(1)")},
                  {75, OnOffText(v.Checked("Check4(1)"))}});
  PrintReportRow({{10, v.Text("Label2(16)")}, {30, ScanText(v)}});
}

// The first channel in use with that number.
const ChannelRecord& ChannelByNumber(Integer number) {
  const auto end = ModGlobeV::ChannelList.begin() + ModShowFreFun::MemoryChannelCount();
  return *std::find_if(ModGlobeV::ChannelList.begin(), end, [&](const ChannelRecord& r) { return r.Number == number; });
}

// The blocks of one page: list positions (page - 1) x 5 on, up to five.
void PrintChannelPage(ChannelForm& form, const std::vector<Integer>& numbers, int page) {
  const std::size_t first = static_cast<std::size_t>(page - 1) * kChannelsPerPage;
  for (std::size_t i = first; i < numbers.size() && i < first + kChannelsPerPage; ++i)
    PrintChannelBlock(form, ChannelByNumber(numbers[i]));
}

// One page of the section: header, title, the page's blocks (none without channels), footer.
void PrintChannelPageFrame(ChannelForm* form, const std::vector<Integer>& numbers, int page) {
  PrintOnePage(ModFunLang::GetLangText(3009), [&] {
    if (form) PrintChannelPage(*form, numbers, page);
  });
}

}  // namespace

void PrintChannelInfo() {
  const int count = ModShowFreFun::MemoryChannelCount();
  std::vector<Integer> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(ModGlobeV::ChannelList[static_cast<std::size_t>(i)].Number);
  std::sort(numbers.begin(), numbers.end());
  if (numbers.empty()) {
    PrintChannelPageFrame(nullptr, numbers, 1);
    return;
  }
  // The dialog's captions and lists, once; each channel's values go into this view in turn.
  ChannelForm form{{}, GridRows::RowTexts::FromLanguage()};
  form.view = FrmCHEditForm();
  const int pages = (count + kChannelsPerPage - 1) / kChannelsPerPage;
  for (int page = 1; page <= pages; ++page) PrintChannelPageFrame(&form, numbers, page);
}

}  // namespace ModPrint
