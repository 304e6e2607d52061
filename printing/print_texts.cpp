/*
 * Defines the two-language text tables and fills them in InitPrintText, with index 1 English and 2
 * Chinese and index 0 left empty. Until that call every table holds default-constructed strings,
 * so it must run before any text is looked up.
 */
#include "printing/print_texts.h"

namespace ModPrintEnglish {

LangTable FileNameText;
LangTable SelectAllText;
LangTable ClearAllText;
LangTable SetupText;
LangTable ChannelInfoText;
LangTable VhfChannelInfoText;
LangTable RadioChannelInfoText;
LangTable OptionText;
LangTable DtmfText;
LangTable TwoToneText;
LangTable FiveToneText;
LangTable CommBookText;
LangTable EmbeddedInfoText;
LangTable ReportTitleText;
LangTable OkText;
LangTable CancelText;
LangTable ModelTypeText;
LangTable SelectWarningText;
LangTable PrintFailedText;
std::array<LangTable, 3> OnOffText;

void InitPrintText() {
  FileNameText = {"", "File Name", "文件名"};
  // The & marks a dialog caption's access key; the Chinese entries put it in parentheses after the
  // text.
  SelectAllText = {"", "Select &All", "选择所有(&A)"};
  ClearAllText = {"", "&Clear All", "清除所有(&C)"};
  SetupText = {"", "&Set", "设置(&S)"};
  ChannelInfoText = {"", "Channel Infomation", "信道信息"};
  VhfChannelInfoText = {"", "VHF Channel Infomation", "VHF信道信息"};
  RadioChannelInfoText = {"", "Radio Channel Infomation", "Radio信道信息"};
  OptionText = {"", "Option", "功能设定"};
  DtmfText = {"", "DTMF", "DTMF"};
  TwoToneText = {"", "2Tone", "2Tone"};
  FiveToneText = {"", "5Tone", "5Tone"};
  CommBookText = {"", "Communication Book", "通信簿"};
  EmbeddedInfoText = {"", "Embedded Message", "嵌入信息"};
  ReportTitleText = {"", "LRP7140KR_USA Radio Programming Information", "LRP7140KR_USA 对讲机编程信息"};
  OkText = {"", "&OK", "确定(&O)"};
  CancelText = {"", "&Cancel", "取消(&C)"};
  ModelTypeText = {"", "Model Type", "机型类型"};
  SelectWarningText = {"", "Please select printing items.", "请选择打印项目。"};
  PrintFailedText = {"", "The report could not be printed.", "报表未能打印。"};
  // Only entries 1 and 2 are filled and OnOffText[0] stays empty. OnOffText in the print module
  // picks 1 for a zero flag and 2 for any other value, so entry 0 is never read there.
  OnOffText[1] = {"", "OFF", "关"};
  OnOffText[2] = {"", "ON", "开"};
}

}  // namespace ModPrintEnglish
