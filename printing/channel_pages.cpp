// The channel section of the report: every memory channel in use, in channel-number order, five
// a page, each a title line and ten rows of its stored values in the words of the channel
// dialog's captions and lists.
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
// texts the channel grid shows for tones and signalling.
struct ChannelForm {
  DialogView view;
  GridRows::RowTexts texts;

  // Item `value` of a list of the dialog; "" for a value outside it.
  std::string Item(const char* list, Integer value) const {
    const ControlView* c = view.Find(list);
    if (!c || value < 0 || static_cast<std::size_t>(value) >= c->items.size()) return {};
    return c->items[static_cast<std::size_t>(value)];
  }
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

// The offset direction; one outside the list is printed as the grid treats it, as simplex.
std::string OffsetDirText(const ChannelForm& form, Integer dir) {
  const std::string item = form.Item("Combo2", dir);
  return item.empty() ? form.Item("Combo2", 0) : item;
}

// A step of the list by its item; one outside it as the grid shows it.
std::string StepText(const ChannelForm& form, Integer step) {
  const std::string item = form.Item("Combo1(0)", step);
  return item.empty() ? GridRows::StepText(step) : item;
}

// Scan "none" and "Skip" print as OFF and ON; the priority scan as the dialog names it.
std::string ScanText(const ChannelForm& form, Integer scan) {
  return scan == 2 ? form.Item("Combo1(16)", scan) : OnOffText(scan);
}

// One channel's block: its title line and ten rows of what the channel stores, in the dialog's
// words; the tones and the signalling as the channel grid shows them. Never the values the
// dialog would show after its own repairs: the report says what the radio is programmed with.
void PrintChannelBlock(const ChannelForm& form, const ChannelRecord& r) {
  const DialogView& v = form.view;
  using ModFunLang::GetLangText;
  PageSurface& p = Printer();
  p.CurrentX = Column(5);
  PrintWithin(GetLangText(1751) + " " + ChannelTitle(r.Number), p.Width());
  const std::string rx = FrequencyText(r.RxFreq, ModShowFreFun::StoredToFreqText);
  const std::string offset = FrequencyText(r.TxOffset, ModShowFreFun::StoredToOffsetText);
  PrintReportRow({{10, GetLangText(1101)},
                  {30, rx + " MHz"},
                  {55, GetLangText(1102)},
                  {75, OffsetDirText(form, r.OffsetDir) + " " + offset + " MHz"}});
  PrintReportRow({{10, v.Text("Label1(2)")},
                  {30, ModShowFreFun::TrimAtNul(r.Name.Value())},
                  {55, GetLangText(1104)},
                  {75, StepText(form, r.Step)}});
  // The bandwidth list holds the stored 0 and 2; the grid shows any value but 0 as narrow.
  PrintReportRow({{10, GetLangText(1106)},
                  {30, r.Bandwidth == 0 ? form.texts.wide : form.texts.narrow},
                  {55, GetLangText(1109)},
                  {75, GridRows::PowerText(r.Power, form.texts)}});
  PrintReportRow({{10, v.Text("Label2(5)")},
                  {30, GridRows::ToneText(r.RxToneType, r.RxCtcss, r.RxDcs, r.RxDcsInvert, form.texts)},
                  {55, v.Text("Label2(10)")},
                  {75, GridRows::ToneText(r.TxToneType, r.TxCtcss, r.TxDcs, r.TxDcsInvert, form.texts)}});
  // The squelch mode from the full list, whatever the channel's tones and signalling offer.
  PrintReportRow({{10, v.Text("Label2(4)")},
                  {30, GridRows::OptSignalText(r, form.texts)},
                  {55, v.Text("Label2(9)")},
                  {75, form.Item("Combo1(11)", r.SquelchMode)}});
  PrintReportRow({{10, v.Text("Label2(7)")}, {30, form.Item("Combo1(7)", r.PttId)}});
  PrintReportRow({{10, v.Text("Label2(13)")},
                  {30, form.Item("Combo1(13)", r.BusyLock)},
                  {55, v.Text("Label2(6)")},
                  {75, form.Item("Combo1(6)", r.Scrambler)}});
  PrintReportRow({{10, v.Text("Check1")}, {30, OnOffText(r.TxInhibit)}, {55, v.Text("Check5")}, {75, OnOffText(r.Compander)}});
  PrintReportRow({{10, v.Text("Check4(0)")},
                  {30, OnOffText(r.Reverse)},
                  {55, v.Text("Check4(1)")},
                  {75, OnOffText(r.Talkaround)}});
  PrintReportRow({{10, v.Text("Label2(16)")}, {30, ScanText(form, r.Scan)}});
}

// The first channel in use with that number.
const ChannelRecord& ChannelByNumber(Integer number) {
  const auto end = ModGlobeV::ChannelList.begin() + ModShowFreFun::MemoryChannelCount();
  return *std::find_if(ModGlobeV::ChannelList.begin(), end, [&](const ChannelRecord& r) { return r.Number == number; });
}

// The blocks of one page: list positions (page - 1) x 5 on, up to five.
void PrintChannelPage(const ChannelForm& form, const std::vector<Integer>& numbers, int page) {
  const std::size_t first = static_cast<std::size_t>(page - 1) * kChannelsPerPage;
  for (std::size_t i = first; i < numbers.size() && i < first + kChannelsPerPage; ++i)
    PrintChannelBlock(form, ChannelByNumber(numbers[i]));
}

// One page of the section: header, title, the page's blocks (none without channels), footer.
void PrintChannelPageFrame(const ChannelForm* form, const std::vector<Integer>& numbers, int page) {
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
  // The dialog's captions and lists, once, in the current language.
  ChannelForm form{{}, GridRows::RowTexts::FromLanguage()};
  form.view = FrmCHEditForm();
  const int pages = (count + kChannelsPerPage - 1) / kChannelsPerPage;
  for (int page = 1; page <= pages; ++page) PrintChannelPageFrame(&form, numbers, page);
}

}  // namespace ModPrint
