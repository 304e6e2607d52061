/*
 * Shows the notes as list lines, newest first, and writes the remaining lines back into the note
 * slots. The store walks the old notes in the same order and gives a line an old note's exact
 * bytes when that note still shows the same text; unmatched lines are written with AssignWithNul.
 */
#include "signalling/frm_note_view.h"

#include <algorithm>

#include "core/language.h"
#include "core/trim_at_nul.h"
#include "core/unedited_text.h"

namespace NoteLines {

std::array<int, kNotes> SlotsNewestFirst(Integer newest) {
  std::array<int, kNotes> slots{};
  for (int i = 0; i < kNotes; ++i) {
    // The C++ % keeps the sign, so a negative remainder is moved up: Newest 1 gives 1, 0, 15, 14
    // and so on. A stored 20 starts at 4.
    const int r = (newest - i) % kNotes;
    slots[static_cast<std::size_t>(i)] = r < 0 ? r + kNotes : r;
  }
  return slots;
}

std::vector<std::string> Lines(const NoteList& notes) {
  std::vector<std::string> lines;
  for (int slot : SlotsNewestFirst(notes.Newest)) {
    std::string note = ModShowFreFun::TrimAtNul(notes.Text[static_cast<std::size_t>(slot)].Value());
    // Empty notes are skipped, so there can be fewer lines than slots.
    if (!note.empty()) lines.push_back(std::move(note));
  }
  return lines;
}

void Store(const std::vector<std::string>& lines, NoteList& notes) {
  // The notes as they were, newest first: a line that is still the next of them keeps its bytes
  // (the list only loses lines, so the kept ones come in this order).
  std::vector<FixedText<8>> before;
  for (int slot : SlotsNewestFirst(notes.Newest)) {
    const FixedText<8>& note = notes.Text[static_cast<std::size_t>(slot)];
    // Empty old notes are left out, since there is nothing to match.
    if (!UneditedText::Shown(note).empty()) before.push_back(note);
  }
  auto next = before.begin();

  // Lines past kNotes are dropped.
  const int n = std::min(static_cast<int>(lines.size()), kNotes);
  notes.Newest = static_cast<Integer>(n > 0 ? n - 1 : 0);
  for (int i = 0; i < n; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    FixedText<8>& note = notes.Text[static_cast<std::size_t>(n - 1 - i)];
    // The search starts after the last kept note, so a repeated line takes the next old note with
    // that text, never an earlier one.
    const auto kept = std::find_if(next, before.end(), [&line](const FixedText<8>& t) { return UneditedText::Shown(t) == line; });
    if (kept != before.end()) {
      note = *kept;
      next = kept + 1;
    } else {
      note.AssignWithNul(line);
    }
  }
  // Every slot from n on is cleared.
  for (int slot = n; slot < kNotes; ++slot) notes.Text[static_cast<std::size_t>(slot)].AssignWithNul("");
}

}  // namespace NoteLines

DialogView FrmNoteView(const NoteList& notes) {
  DialogView view;
  view.caption = ModFunLang::GetLangText(3300);
  view.SetText("CommandDel", ModFunLang::GetLangText(1015));
  view.SetList("List1", NoteLines::Lines(notes), -1);
  return view;
}

void FrmNoteStore(const DialogView& shown, NoteList& notes) {
  const ControlView* list = shown.Find("List1");
  NoteLines::Store(list ? list->items : ModPubFun::ItemList{}, notes);
}
