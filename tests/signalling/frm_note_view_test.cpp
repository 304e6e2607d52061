// The note list's view and store, without a window: the notes newest first, and the lines left
// at OK written back without gaps.
#include "signalling/frm_note_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view_fixture.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

class FrmNoteViewTest : public ViewFixture {};

// Notes from raw 8-byte slots: slot i holds raws[i], the slots past them hold an empty note.
NoteList Notes(const std::vector<std::string>& raws, Integer newest) {
  NoteList notes;
  for (std::size_t i = 0; i < notes.Text.size(); ++i) notes.Text[i].SetRaw(i < raws.size() ? raws[i] : "\0       "s);
  notes.Newest = newest;
  return notes;
}

const std::vector<std::string> kSixteen = {"N0", "N1", "N2", "N3", "N4",  "N5",  "N6",  "N7",
                                           "N8", "N9", "N10", "N11", "N12", "N13", "N14", "N15"};

}  // namespace

// The lines run from Newest down through slot 0 and on from slot 15; any stored Newest names a
// slot. A slot cut at its first NUL, without trailing blanks, that leaves nothing gives no line.
TEST_F(FrmNoteViewTest, ShowsTheNotesNewestFirst) {
  struct Case {
    const char* name;
    NoteList notes;
    Lines shown;
  };
  const Case cases[] = {
      {"ring order", Notes({"N0", "N1", "N2", "N3", "N4", "N5"}, 3), {"N3", "N2", "N1", "N0", "N5", "N4"}},
      {"empty slots between", Notes({"\0"s, "\0"s, "N2", "\0"s, "\0"s, "\0"s, "\0"s, "\0"s, "\0"s, "N9"}, 0),
       {"N9", "N2"}},
      {"Newest -1", Notes(kSixteen, -1),
       {"N15", "N14", "N13", "N12", "N11", "N10", "N9", "N8", "N7", "N6", "N5", "N4", "N3", "N2", "N1", "N0"}},
      {"Newest 20", Notes(kSixteen, 20),
       {"N4", "N3", "N2", "N1", "N0", "N15", "N14", "N13", "N12", "N11", "N10", "N9", "N8", "N7", "N6", "N5"}},
      {"cut at the NUL, blanks and blank slots dropped",
       Notes({"AB\0CD   "s, "A B     ", "        ", "ABCDEFGH", "\0XYZ    "s}, 4), {"ABCDEFGH", "A B", "AB"}},
      {"no notes", Notes({}, 7), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NoteList before = c.notes;
    const DialogView view = FrmNoteView(c.notes);
    const ControlView* list = view.Find("List1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items, c.shown);
    EXPECT_EQ(list->index, -1) << "no line selected";
    EXPECT_EQ(c.notes, before);
  }
}

TEST_F(FrmNoteViewTest, CaptionsInBothLanguages) {
  const struct {
    Integer language;
    const char* caption;
    const char* del;
  } cases[] = {{1, "Notes", "Delete"}, {2, "备忘录", "删除"}};
  for (const auto& c : cases) {
    ModFunLang::SetLanguage(c.language);
    const DialogView view = FrmNoteView(Notes({}, 0));
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.Text("CommandDel"), c.del);
  }
}

// OK writes the lines left back from slot 0, the oldest first, each with a NUL after it where it
// is shorter than its slot; the slots after them are emptied and Newest names the newest line.
TEST_F(FrmNoteViewTest, OkWritesTheLinesBackWithoutGaps) {
  struct Case {
    const char* name;
    Lines lines;                  // List1 at OK, newest first
    std::vector<std::string> raw;  // slots 0.. (the others "\0       ")
    Integer newest;
  };
  const Case cases[] = {
      {"three lines", {"C", "BB", "AAA"}, {"AAA\0    "s, "BB\0     "s, "C\0      "s}, 2},
      {"one line", {"ONLY"}, {"ONLY\0   "s}, 0},
      {"none left", {}, {}, 0},
      {"seven and eight characters", {"ABCDEFG", "ABCDEFGH"}, {"ABCDEFGH", "ABCDEFG\0"s}, 1},
      {"longer than a slot", {"ABCDEFGHIJ"}, {"ABCDEFGH"}, 0},
      {"seventeen lines: the oldest is dropped",
       {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12", "L13", "L14", "L15", "L16"},
       {"L15\0    "s, "L14\0    "s, "L13\0    "s, "L12\0    "s, "L11\0    "s, "L10\0    "s, "L9\0     "s,
        "L8\0     "s, "L7\0     "s, "L6\0     "s, "L5\0     "s, "L4\0     "s, "L3\0     "s, "L2\0     "s,
        "L1\0     "s, "L0\0     "s},
       15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoteList notes = Notes(kSixteen, 9);
    DialogView shown = FrmNoteView(notes);
    shown["List1"].items = c.lines;
    FrmNoteStore(shown, notes);
    EXPECT_EQ(notes.Newest, c.newest);
    for (std::size_t slot = 0; slot < 16; ++slot)
      EXPECT_EQ(notes.Text[slot].Raw(), slot < c.raw.size() ? c.raw[slot] : "\0       "s) << slot;
  }
}

// OK without a deletion keeps every note, its stored bytes and its order, but packs the notes
// from slot 0.
TEST_F(FrmNoteViewTest, OkWithoutChangesKeepsTheOrder) {
  NoteList notes = Notes({"N0", "\0"s, "N2", "N3"}, 2);
  FrmNoteStore(FrmNoteView(notes), notes);
  EXPECT_EQ(notes.Newest, 2);
  EXPECT_EQ(notes.Text[0].Raw(), "N3      "s);
  EXPECT_EQ(notes.Text[1].Raw(), "N0      "s);
  EXPECT_EQ(notes.Text[2].Raw(), "N2      "s);
  EXPECT_EQ(FrmNoteView(notes).Find("List1")->items, (Lines{"N2", "N0", "N3"}));
}
