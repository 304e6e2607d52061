#include "channel_edit/frm_ch_edit_store.h"

#include <cmath>
#include <cstdlib>

#include "channel_edit/frm_ch_edit_view.h"
#include "core/bandwidth_rule.h"
#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/hyper_channel.h"
#include "core/list_rules.h"
#include "core/reference_repair.h"
#include "core/unedited_text.h"
#include "platform/ansi_codec.h"
#include "platform/main_window_hooks.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace {

using ModShowFreFun::FreqTextToStored;

// A list's position; 0 when no item is chosen.
Integer Position(const DialogView& shown, std::string_view name) {
  const int p = shown.Index(name);
  return static_cast<Integer>(p < 0 ? 0 : p);
}

// A code list's chosen item as its number; 0 when none is chosen.
Integer CodeNumber(const DialogView& shown, std::string_view name) {
  return ModPubFun::ComboNumberOf(shown.Shown(name), 0).value_or(0);
}

Integer OptSignalOf(const std::string& text) {
  if (text == "DTMF") return 1;
  if (text == "2Tone") return 2;
  if (text == "5Tone") return 3;
  return 0;
}

// The receive and transmit boxes into RxFreq, OffsetDir and TxOffset.
void TakeFrequencies(ChannelRecord& r, Integer n, DialogView& shown) {
  const Integer kind = ModGlobeV::ChannelKind;
  const std::string rx = ModShowFreFun::ValidateRxFreqText(shown.Text("Text1(0)"), r.Step, true, kind, n);
  shown.SetText("Text1(0)", rx);
  r.RxFreq.Assign(FreqTextToStored(rx));
  const double f = NumberText::ToDouble(rx).value_or(0.0);

  // Simplex by default where the radio transmits; the receive-only bands get a transmit side
  // below them, which stores as no offset.
  std::string& tx = shown["Text1(10)"].text;
  if (ModHyper::IsInRxBand1Or4(f)) {
    if (tx.empty()) tx = rx;
  } else if (ChannelKinds::IsHyper(kind)) {
    // A hyper channel's transmit side must lie in its own band: its lower edge, which the
    // transmit check takes without a warning the user never caused.
    tx = NumberText::ToText(ModHyper::HyperBandLowValue(n));
  } else {
    tx = "145";
  }
  const std::string txChecked = ModShowFreFun::ValidateTxFreqText(tx, r.Step, true, kind, n);
  const auto rxUnits = FreqUnits::FromMHz(f);
  const auto txUnits = FreqUnits::FromMHz(NumberText::ToDouble(txChecked).value_or(0.0));
  shown["Combo2"].index = txUnits == rxUnits ? 0 : rxUnits > txUnits ? 1 : 2;
  shown.SetText("Text1(1)", NumberText::Format(FreqUnits::ToMHz(std::llabs(txUnits - rxUnits)), "0.00000"));

  r.OffsetDir = static_cast<Integer>(shown.Index("Combo2"));
  const std::string offset = ModShowFreFun::ValidateOffsetText(shown.Text("Text1(1)"), rx, r.OffsetDir, r.Step, true, kind, n);
  r.TxOffset.Assign(FreqTextToStored(offset));
}

// The fields from the controls, on the starting record (a stored channel or a new one, which has
// no stored name to keep).
void BuildRecord(ChannelRecord& r, Integer n, DialogView& shown, bool isNew) {
  r.Used = 1;
  r.Step = Position(shown, "Combo1(0)");
  TakeFrequencies(r, n, shown);

  // A stored channel whose name boxes still show its name keeps the name's bytes.
  std::array<std::string, 7> boxes;
  for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k] = shown.Text(ControlName("Text1", static_cast<int>(k) + 2));
  auto assign = [](FixedText<7>& field, const std::array<std::string, 7>& boxes) {
    std::string name;
    for (const std::string& box : boxes) name += box.empty() ? std::string(" ") : AnsiCodec::SplitChars(box).front();
    field.Assign(name);
  };
  if (isNew) assign(r.Name, boxes);
  else UneditedText::StoreEdited(r.Name, boxes, NameBoxes, assign);

  Binding::Store(FrmCHEditBindings(), shown, r);
  r.Bandwidth = ModWN::AdjustBandwidthByFreq(ModShowFreFun::ChannelRxText(r), r.Bandwidth);
  // The receive box's change handler put AM back to FM outside 100-200 MHz.
  if (!AllowsAm(shown.Text("Text1(0)"))) r.Modulation = 0;

  r.DtmfPttId = Position(shown, "Combo4(0)");
  r.TxCtcss = Position(shown, "Combo3(1)");
  r.RxCtcss = Position(shown, "Combo3(0)");
  r.TxDcs = Position(shown, "Combo3(3)");
  r.RxDcs = Position(shown, "Combo3(2)");
  r.TxDcsInvert = shown.Checked("Check2(1)") == 1 ? 1 : 0;
  r.RxDcsInvert = shown.Checked("Check2(0)") == 1 ? 1 : 0;
  // The full list takes the text chosen in the offered one.
  const ControlView* full = shown.Find("Combo1(11)");
  r.SquelchMode = static_cast<Integer>(full ? std::max(ModPubFun::IndexOfItem(full->items, shown.Shown("Combo1(9)")), 0) : 0);
  r.OptSignal = OptSignalOf(shown.Shown("Combo1(4)"));
  r.TwoTonePttId = CodeNumber(shown, "Combo4(1)");
  r.FiveTonePttId = CodeNumber(shown, "Combo4(2)");

  const std::string custom = ModDataDefine::NormalizeCustomCtcss(shown.Text("Text3"));
  shown.SetText("Text3", custom);
  r.CustomCtcss = static_cast<Integer>(std::lround(NumberText::ToDouble(custom).value_or(0.0) * 10.0));
}

void Store(Integer n, const ChannelRecord& r, bool isNew) {
  const Integer kind = ModGlobeV::ChannelKind;
  if (kind == ChannelKinds::kMemory) {
    if (isNew) {
      ModShowFreFun::AppendMemoryChannel(r);
    } else if (const Integer p = ModPreFile::FindChannelIndex(n); p >= 0) {
      ModGlobeV::ChannelList[static_cast<std::size_t>(p)] = r;
    }
  } else if (kind == ChannelKinds::kLimit) {
    if (n >= 1 && n <= kLimitChannels) ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)] = r;
  } else if (ChannelKinds::IsHyper(kind)) {
    ModHyperChannel::PutHyperChannel(n, ChannelKinds::HyperSet(kind), r);
  }
}

}  // namespace

void FrmCHEditModify(Integer n, DialogView& shown) {
  const Integer kind = ModGlobeV::ChannelKind;
  ChannelRecord r;
  if (kind == ChannelKinds::kMemory) {
    const Integer p = ModPreFile::FindChannelIndex(n);
    if (p < 0) {
      Prompter::MsgBox("No Find Data!");
      return;
    }
    r = ModGlobeV::ChannelList[static_cast<std::size_t>(p)];
  } else if (kind == ChannelKinds::kLimit) {
    if (n < 1 || n > kLimitChannels) return;
    r = ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)];
  } else if (ChannelKinds::IsHyper(kind)) {
    r = ModHyperChannel::GetHyperChannel(n, ChannelKinds::HyperSet(kind));
  } else {
    return;
  }
  BuildRecord(r, n, shown, false);
  Store(n, r, false);
}

void FrmCHEditAdd(Integer n, DialogView& shown) {
  ChannelRecord r;
  r.Number = n;
  BuildRecord(r, n, shown, true);
  Store(n, r, true);
}

ChEditOk FrmCHEditStore(DialogView& shown, Integer id) {
  shown.SetText("Text3", ModDataDefine::NormalizeCustomCtcss(shown.Text("Text3")));
  const std::string rx = shown.Text("Text1(0)");
  const bool rxMissing = rx.empty() || !NumberText::IsNumeric(rx);
  const Integer kind = ModGlobeV::ChannelKind;
  if (id < 1 || id > ChannelKinds::Channels(kind)) {
    Prompter::MsgBox("Channel ID Error!");
    return ChEditOk::IdError;
  }
  if (!rxMissing) {
    if (ModShowFreFun::ChannelExists(id))
      FrmCHEditModify(id, shown);
    else
      FrmCHEditAdd(id, shown);
  } else if (ModShowFreFun::ChannelExists(id)) {
    ModFreDataFun::DeleteChannel(id, kind);
  }
  MainWindow::Hooks().ReShowGrid(0, id, 0);
  ModShowFreFun::FixChannelReferences();
  return ChEditOk::Done;
}
