/*
 * Describes the print dialog as a DialogView and carries out its OK. Box i stands for position i
 * of the print run, and the names table follows the same order. Position 9 has no print text and
 * takes language text 2600. Hidden positions 1 and 2, together with ModPrint::HasSection, decide
 * which boxes are printable, and Select all and OK both go by that.
 */
#include "printing/frm_print_list_view.h"

#include "core/language.h"
#include "platform/prompter.h"
#include "printing/mod_print.h"
#include "printing/print_texts.h"

namespace {

std::string BoxName(int position) { return ControlName("Check1", position); }

bool IsHiddenChoice(int position) { return position == 1 || position == 2; }

}  // namespace

DialogView FrmPrintListView() {
  using namespace ModPrintEnglish;
  using ModPrint::PrintText;
  DialogView v;
  v.caption = "打印列表";
  const LangTable* names[ModPrint::kChoices] = {&ChannelInfoText, &VhfChannelInfoText, &RadioChannelInfoText,
                                                &OptionText,      &DtmfText,           &TwoToneText,
                                                &FiveToneText,    &CommBookText,       &EmbeddedInfoText,
                                                nullptr};
  for (int i = 0; i < ModPrint::kChoices; ++i) {
    ControlView& box = v[BoxName(i)];
    box.text = names[i] ? PrintText(*names[i]) : ModFunLang::GetLangText(2600);
    box.checked = 0;
    box.visible = !IsHiddenChoice(i);
    box.enabled = IsPrintableChoice(i);
  }
  v.SetText("CommandSelAll", PrintText(SelectAllText));
  v.SetText("CommandClrAll", PrintText(ClearAllText));
  v.SetText("CommandSet", PrintText(SetupText));
  return v;
}

// For example, position 3 is printable only when ModPrint::HasSection(3) is true; positions 1 and
// 2 never are.
bool IsPrintableChoice(int position) { return !IsHiddenChoice(position) && ModPrint::HasSection(position); }

// All ten positions are written, including hidden and disabled ones, and any nonzero tick becomes
// 1.
void SavePrintChoice(const DialogView& shown) {
  for (int i = 0; i < ModPrint::kChoices; ++i)
    ModPrint::PrintChoice[static_cast<std::size_t>(i)] = shown.Checked(BoxName(i)) != 0 ? 1 : 0;
}

bool FrmPrintListOK(const DialogView& shown) {
  bool any = false;
  for (int i = 0; i < ModPrint::kChoices; ++i)
    if (IsPrintableChoice(i) && shown.Checked(BoxName(i)) != 0) any = true;
  // A tick on a box that is not printable does not count. PrintChoice stays as it was when the
  // warning shows.
  if (!any) {
    Prompter::MsgBox(ModPrint::PrintText(ModPrintEnglish::SelectWarningText), Prompter::Buttons::Ok,
                     Prompter::Icon::Exclamation);
    return false;
  }
  SavePrintChoice(shown);
  ModPrint::PrintSelected();
  // PrintSelected sets PrintDone; a nonzero value means the run went through and the dialog may
  // close.
  return ModPrint::PrintDone != 0;
}
