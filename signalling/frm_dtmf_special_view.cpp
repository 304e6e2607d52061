/*
 * Gives the special call's first view and turns its OK state into a code through
 * DtmfRules::ComposeSpecialCall, from the chosen call type and the party code typed in Text1.
 */
#include "signalling/frm_dtmf_special_view.h"

#include "core/language.h"
#include "signalling/dtmf_rules.h"

DialogView FrmDTMFSpecialView() {
  DialogView view;
  view.caption = "DTMF Special Call";
  view.SetText("Label1", ModFunLang::GetOptionText(60064));
  view.SetText("Label2", ModFunLang::GetOptionText(60076));
  // Position 0 is ANI and 1 is PTT-ID, matching DtmfRules::CallType.
  view.SetList("Combo1(0)", {"ANI", "PTTID"}, DtmfRules::kCallAni);
  view.SetText("Frame1", "");
  view["Frame1"].visible = true;
  view.SetText("Text1", "000");
  return view;
}

std::optional<std::string> FrmDTMFSpecialCode(const DialogView& shown, std::string_view sep, std::string_view ownId) {
  // The party code goes in as typed; ComposeSpecialCall fills it on the right.
  return DtmfRules::ComposeSpecialCall(shown.Index("Combo1(0)"), shown.Text("Text1"), sep, std::string(ownId));
}
