/*
 * Builds FrmEMG's DialogView from built-in caption pairs and the ModGlobeV embedded-information
 * variables. Each caption is chosen by ModFunLang::InLanguage, and the values are copied as the
 * last read left them. Fixed texts pass through Shown, which cuts them at their first NUL.
 */
#include "radio_link/frm_emg_view.h"

#include "core/globals.h"
#include "core/language.h"
#include "core/trim_at_nul.h"

namespace {

using Caption = ModFunLang::BuiltInText;
constexpr Caption kWindow{"Embedded Message", "嵌入信息"};
constexpr Caption kAreaCode{"Area Code", "销售区号"};
constexpr Caption kFrame{"Dealer Information", "经销商信息"};
// Label1(0) .. Label1(13).
constexpr Caption kLabels[14] = {
    {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},        {"Frequency", "频段"},
    {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},       {"Description", ""},           {"Version", "固件版本"},
    {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"},  {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},        {"Seller", "经手人"},
};

template <std::size_t N>
std::string Shown(const FixedText<N>& text) {
  return ModShowFreFun::TrimAtNul(text.Value());
}

}  // namespace

DialogView FrmEMGView() {
  using namespace ModGlobeV;
  DialogView view;
  view.caption = ModFunLang::InLanguage(kWindow);
  view.SetText("Label2", ModFunLang::InLanguage(kAreaCode));
  for (int i = 0; i < 14; ++i) view.At("Label1", i).text = ModFunLang::InLanguage(kLabels[i]);
  view.SetText("Frame1", ModFunLang::InLanguage(kFrame));

  view.SetList("Combo1(0)", {ModMain::ModelName}, 0);
  // Any band value other than 1 selects index 0, so band 0 or 7 both show "Band 1".
  view.SetList("Combo1(1)", {"Band 1", "Band 2"}, EmgBand == 1 ? 1 : 0);
  // Array order fixes which box shows which field: Text1(0) the area code, Text1(5) the firmware
  // version unchanged, Text1(11) the seller.
  const std::string texts[12] = {
      ModShowFreFun::TrimAtNul(EmgAreaCode), Shown(EmgSerialNumber), Shown(EmgProductionDate),
      Shown(EmgMaintainDate),                Shown(EmgMaintainReason), EmgVersion,
      Shown(EmgBatchNumber),                 Shown(EmgCustomerCode), Shown(EmgDealerCode),
      Shown(EmgStockDate),                   Shown(EmgSellDate),     Shown(EmgSeller),
  };
  for (int i = 0; i < 12; ++i) view.At("Text1", i).text = texts[i];
  return view;
}
