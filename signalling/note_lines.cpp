/*
 * Converts a ring of stored notes, whose most recent slot is Newest, into a newest-first list of
 * non-empty lines and back. Store writes the first line into slot n - 1, marks that slot as newest
 * and clears every slot after n, so Lines reads the same order back.
 */
#include "signalling/note_lines.h"

#include <algorithm>

#include "core/frequency_text.h"

namespace NoteLines {

std::array<int, kNotes> SlotsNewestFirst(Integer newest) {
  std::array<int, kNotes> slots{};
  for (int i = 0; i < kNotes; ++i) {
    // C++ % can be negative. For example, newest 1 and i = 2 give -1, which becomes kNotes - 1 and
    // wraps to the ring's end.
    const int r = (newest - i) % kNotes;
    slots[static_cast<std::size_t>(i)] = r < 0 ? r + kNotes : r;
  }
  return slots;
}

std::vector<std::string> Lines(const NoteList& notes) {
  std::vector<std::string> lines;
  for (int slot : SlotsNewestFirst(notes.Newest)) {
    std::string note = ModShowFreFun::TrimAtNul(notes.Text[static_cast<std::size_t>(slot)].Value());
    // Empty slots are skipped, so there can be fewer lines than slots.
    if (!note.empty()) lines.push_back(std::move(note));
  }
  return lines;
}

bool DeleteLine(std::vector<std::string>& lines, int selected) {
  if (selected < 0 || selected >= static_cast<int>(lines.size())) return false;
  lines.erase(lines.begin() + selected);
  return true;
}

void Store(const std::vector<std::string>& lines, NoteList& notes) {
  // Lines beyond kNotes are dropped. An empty list leaves Newest at 0 with all slots cleared.
  const int n = std::min(static_cast<int>(lines.size()), kNotes);
  notes.Newest = static_cast<Integer>(n > 0 ? n - 1 : 0);
  for (int i = 0; i < n; ++i) notes.Text[static_cast<std::size_t>(n - 1 - i)].AssignWithNul(lines[static_cast<std::size_t>(i)]);
  for (int slot = n; slot < kNotes; ++slot) notes.Text[static_cast<std::size_t>(slot)].AssignWithNul("");
}

}  // namespace NoteLines
