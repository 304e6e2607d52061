#pragma once
// The view and store of the note list FrmNote (signalling/dialogs/frm_note.*), without a window:
// the notes newest first, one line each, and the notes written back from the lines that are left.
#include <array>
#include <string>
#include <vector>

#include "core/dialog_view.h"
#include "core/records.h"

namespace NoteLines {

// The 16 slots newest first: Newest, the one before, ..., wrapping from 0 to 15. Each slot is the
// remainder mod 16 that is never negative, so any stored Newest names a slot.
std::array<int, kNotes> SlotsNewestFirst(Integer newest);

// The notes in that order; an empty slot gives no line.
std::vector<std::string> Lines(const NoteList& notes);

// Writes the lines back without gaps: the oldest in slot 0, the newest (line 0) in slot n - 1,
// the other slots emptied; Newest n - 1, or 0 for no lines. A line keeps at most the 8
// characters of its slot. A line that is still a note as it was keeps that note's bytes.
void Store(const std::vector<std::string>& lines, NoteList& notes);

}  // namespace NoteLines

// The caption (text 3300), CommandDel (text 1015) and List1: the lines of the notes, none selected.
DialogView FrmNoteView(const NoteList& notes);

// OK: the lines List1 holds into the notes.
void FrmNoteStore(const DialogView& shown, NoteList& notes);
