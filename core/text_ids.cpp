#include "core/text_ids.h"

namespace {

void AddOther(std::vector<TextIdUse>& v, std::initializer_list<int> ids) {
  for (int id : ids) v.push_back({"OTHER", std::to_string(id)});
}
void AddRange(std::vector<TextIdUse>& v, const char* section, int first, int last) {
  for (int id = first; id <= last; ++id) v.push_back({section, std::to_string(id)});
}

std::vector<TextIdUse> Build() {
  std::vector<TextIdUse> v;
  // Window font name and size.
  AddOther(v, {20, 21});
  // OK / Cancel captions.
  AddOther(v, {101, 102});
  // Language dialog.
  AddOther(v, {1501, 1502, 1503});
  // Band tables and frequency texts (ModShowFreFun, ModHyper), the model dialog (FrmModel).
  AddOther(v, {2001, 2300, 2301, 2302});
  // Exchanges with the radio: port failure, Retry/Cancel, results; the password dialog.
  AddRange(v, "OTHER", 2002, 2008);
  AddOther(v, {3100, 3101});
  // The port dialog (FrmComSet).
  AddOther(v, {1401, 1402});
  // The save question before a read, New, Initialise and the close.
  v.push_back({"MSG", "9001"});
  // The first-run link test's explanation (LoadFrmLink).
  AddRange(v, "MSG", 9010, 9014);
  // Main window: menus (captions; the toolbar's tooltips repeat some of them).
  AddOther(v, {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010, 1011, 1020, 1021, 1022, 1023, 1024,
               1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1040, 1041, 1042, 1043, 1050,
               1051, 1052, 1060, 1061, 1804, 2401, 2601, 3301, 8001});
  AddRange(v, "OTHER", 1070, 1073);
  // Settings tree.
  AddOther(v, {2400, 2600, 3300, 5021, 5023, 5024, 5025, 5028, 5804, 8000});
  AddRange(v, "OTHER", 5070, 5073);
  // About box.
  AddOther(v, {1036, 2100, 2101, 2200, 5052});
  // Channel grid: column headers, row texts, the window caption, the TV/VFO grid.
  AddOther(v, {3006, 1101, 1103, 1104, 1106, 1107, 1108, 1109, 1110, 1112, 1113, 1117, 1140, 1200, 1201, 1204,
               1205, 1206, 1221, 2012, 4031});
  // Hyper options panel: captions, check boxes and list items.
  AddRange(v, "OTHER", 7001, 7010);
  AddRange(v, "OTHER", 7020, 7038);
  AddRange(v, "OTHER", 7050, 7057);
  AddRange(v, "OTHER", 7060, 7063);
  AddRange(v, "OTHER", 7070, 7073);
  AddRange(v, "OTHER", 1750, 1752);
  // Function settings (FrmOption): caption, labels, check boxes, list items and units.
  AddRange(v, "OTHER", 1701, 1725);
  AddRange(v, "OTHER", 1730, 1738);
  AddRange(v, "OTHER", 1740, 1745);
  AddRange(v, "OTHER", 1747, 1749);  // 1750-1752 with the hyper options panel
  AddRange(v, "OTHER", 1753, 1756);
  AddRange(v, "OTHER", 1758, 1764);
  AddRange(v, "OTHER", 1767, 1774);
  AddRange(v, "OTHER", 1781, 1798);
  AddRange(v, "OTHER", 1850, 1852);
  AddRange(v, "OTHER", 8010, 8013);
  AddOther(v, {8100, 8101});
  // Note list (FrmNote); its caption is the tree's 3300.
  AddOther(v, {1015});
  // 2-Tone dialog (Frm2Tone): caption, tabs, labels, lists, grid headers, OK and Cancel.
  AddRange(v, "OPTION", 60043, 60051);
  AddRange(v, "OPTION", 60053, 60059);
  for (int key : {60024, 60025, 60304, 60307, 60312}) v.push_back({"OPTION", std::to_string(key)});
  // DTMF settings (FrmDTMF): captions, list items, the send times' unit, the kill/stun message.
  AddRange(v, "OTHER", 1601, 1612);
  AddRange(v, "OTHER", 1620, 1622);
  AddOther(v, {1650, 1651, 1653, 1780});
  AddRange(v, "OTHER", 3001, 3003);
  // 1710, 1755 and 1756 are the function settings', 4080-4082 the batch dialog's.
  for (int key : {60069, 60093, 60302, 60303}) v.push_back({"OPTION", std::to_string(key)});
  // DTMF special call (FrmDTMFSpecial).
  for (int key : {60064, 60076}) v.push_back({"OPTION", std::to_string(key)});
  // The batch channel dialog (FrmCHBatch); 1200, 1201 and 4031 are the grid's, 1755 the
  // function settings'.
  AddRange(v, "OTHER", 4000, 4008);
  AddRange(v, "OTHER", 4010, 4014);
  AddRange(v, "OTHER", 4016, 4030);
  AddRange(v, "OTHER", 4040, 4046);
  AddRange(v, "OTHER", 4050, 4059);
  AddRange(v, "OTHER", 4070, 4082);
  AddOther(v, {4032, 4084, 4085, 4099});
  // The 5-Tone dialog (Frm5Tone): captions, lists, the tone table and the grid; the own-ID message.
  AddOther(v, {3004, 3102, 3104});
  v.push_back({"MSG", "900C"});
  for (int id : {60052, 60061, 60062, 60070, 60071, 60072, 60073, 60074, 60075, 60079, 60080, 60081, 60082,
                 60084, 60085, 60086, 60087, 60088, 60095, 60096, 60097, 60098, 60099, 60100, 60305, 60306,
                 60308, 60309, 60310, 60311, 60314, 60315, 60316})
    v.push_back({"OPTION", std::to_string(id)});
  // 1755 is the function settings', 60024, 60025, 60053, 60057-60059, 60307 and 60312 the 2-Tone
  // dialog's, 60069, 60093, 60302 and 60303 the DTMF settings'.
  // Communication book (FrmCommuBook); 3007 also heads the printed book.
  AddRange(v, "OTHER", 1800, 1803);
  AddOther(v, {3007});
  // Emergency alarm (FrmAlert); 2436 is also the scan dialog's first scan type.
  AddRange(v, "OTHER", 2602, 2615);
  AddRange(v, "OTHER", 2630, 2636);
  // Scan (FrmScan).
  AddRange(v, "OTHER", 2402, 2413);
  AddRange(v, "OTHER", 2430, 2439);
  // Channel dialog (FrmCHEdit): captions, check boxes and list items; 1755, 4020-4024, 4026, 4030,
  // 4032 and 4075-4082 are the function settings' and the batch dialog's, the rest the grid's.
  AddOther(v, {1102, 1105, 1111, 1114, 1115, 1116, 1202, 1203, 1207, 1210, 1211, 1212, 1300, 1301});
  AddRange(v, "OTHER", 1214, 1220);
  // The 5-Tone calls: the info-code editor and its messages, the special-call composer
  // (FrmSpecial), the user-defined standard (Frm5ToneDefTS). 60064 and 60076 are the DTMF special
  // call's, 101 and 102 the common OK/Cancel.
  AddOther(v, {3005, 3103});
  for (int id : {60063, 60077, 60300, 60301, 60313, 60318, 60350}) v.push_back({"OPTION", std::to_string(id)});
  // Print dialog and report (FrmPrintList, ModPrint): the channel section's title; the alarm box
  // is the tree's 2600, the channel rows the channel dialog's and the grid's texts.
  AddOther(v, {3009});
  return v;
}

}  // namespace

const std::vector<TextIdUse>& UsedTextIds() {
  static const std::vector<TextIdUse> ids = Build();
  return ids;
}
