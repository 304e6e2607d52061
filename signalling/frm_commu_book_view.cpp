#include "signalling/frm_commu_book_view.h"

#include <string>

#include "core/globals.h"
#include "core/language.h"
#include "platform/prompter.h"
#include "signalling/comm_book_file.h"

namespace {

void ShowFileError() { Prompter::MsgBox(ModFunLang::Current(ModFunLang::FileErrorText)); }

}  // namespace

DialogView FrmCommuBookView(const CommBook& book) {
  DialogView view;
  view.caption = ModFunLang::GetLangText(1800);
  view.SetText("CommandInput", ModFunLang::GetLangText(1802));
  view.SetText("CommandOutput", ModFunLang::GetLangText(1803));
  auto& cells = view["MSFlexGrid1"].cells;
  cells.push_back({ModFunLang::GetLangText(3007), "Call ID", ModFunLang::GetLangText(1801)});
  for (int i = 0; i < kCommBookEntries; ++i) {
    const CommBookEntry& e = book[static_cast<std::size_t>(i)];
    cells.push_back({std::to_string(i), BookFile::ShownCallId(e), BookFile::ShownName(e)});
  }
  return view;
}

bool FreLoadBookFile(CommBook& edit) {
  const auto book = BookFile::Read(ModGlobeV::CommBookFileName);
  if (!book) {
    ShowFileError();
    return false;
  }
  edit = *book;
  return true;
}

bool FreSaveBookFile(const CommBook& edit) {
  if (BookFile::Write(ModGlobeV::CommBookFileName, edit)) return true;
  ShowFileError();
  return false;
}
