// The note list through its controls: the notes newest first, deletions, OK and Cancel.
#include "signalling/dialogs/frm_note.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>

#include "dialog_fixture.h"
#include "signalling/frm_note_view.h"
#include "undecodable_texts.h"

namespace {

using Lines = std::vector<std::string>;

// Notes "N<slot>" in the given slots, the others empty.
NoteList NotesIn(std::initializer_list<int> used, Integer newest) {
  // Every slot starts as an empty note, so a slot left out of `used` reads as empty; each listed
  // slot then gets "N" and its slot number, so NotesIn({0, 2}, 2) holds N0 and N2.
  NoteList notes;
  for (auto& t : notes.Text) t.AssignWithNul("");
  for (int s : used) notes.Text[static_cast<std::size_t>(s)].AssignWithNul("N" + std::to_string(s));
  notes.Newest = newest;
  return notes;
}

// The texts NotesIn writes for the given slots, in the order given, so a case can spell out the
// expected list line by line.
Lines Named(std::initializer_list<int> used) {
  Lines v;
  for (int s : used) v.push_back("N" + std::to_string(s));
  return v;
}

// All 16 slots of a note list, the count the checks below run over.
constexpr std::initializer_list<int> kAllSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

class FrmNoteTest : public DialogFixture {
 protected:
  QListWidget* List() const { return Control<QListWidget>("List1"); }
  Lines Shown() const {
    Lines v;
    for (int i = 0; i < List()->count(); ++i) v.push_back(List()->item(i)->text().toStdString());
    return v;
  }
  // The user selects a line and presses Del; -1: Del with no line selected.
  void Delete(int line) const {
    // With -1 only Del is clicked, which the cases expect to delete nothing.
    if (line >= 0) List()->item(line)->setSelected(true);
    Click("CommandDel");
  }
};

}  // namespace

// The list starts at slot Newest and walks backward with wrap-around, skipping empty slots: Newest
// 3 over slots 0 to 5 shows 3, 2, 1, 0, 5, 4. OK writes the remaining lines back oldest first from
// slot 0 and sets Newest to the last slot written, so deleting N1 there stores 4, 5, 0, 2, 3 with
// Newest 4. An out-of-range Newest starts at its remainder mod 16 (-5 at 11, 20 at 4, 255 at 15)
// and is kept as given after Cancel.
TEST_F(FrmNoteTest, ShowsNewestFirstAndWritesTheRestBackWithoutGaps) {
  struct Case {
    const char* name;
    NoteList notes;
    Lines shown;              // at the load
    std::vector<int> deletes;  // lines selected for Del in turn (-1: none selected)
    const char* button;
    Lines storedFromSlot0;  // after the button: the notes of slots 0.. (the others empty)
    Integer newest;
  };
  NoteList full = NotesIn({}, 0);
  // Assign, not AssignWithNul: the note fills all eight bytes.
  full.Text[7].Assign("ABCDEFGH");
  const Case cases[] = {
      {"ring order", NotesIn({0, 1, 2, 3, 4, 5}, 3), Named({3, 2, 1, 0, 5, 4}), {}, "CommandCancel",
       Named({0, 1, 2, 3, 4, 5}), 3},
      {"one deleted", NotesIn({0, 1, 2, 3, 4, 5}, 3), Named({3, 2, 1, 0, 5, 4}), {2}, "CommandOK",
       Named({4, 5, 0, 2, 3}), 4},
      {"all deleted", NotesIn({0, 1, 2, 3, 4, 5}, 3), Named({3, 2, 1, 0, 5, 4}), {0, 0, 0, 0, 0, 0}, "CommandOK", {}, 0},
      {"Cancel after deleting", NotesIn({0, 1, 2}, 2), Named({2, 1, 0}), {0, 0}, "CommandCancel", Named({0, 1, 2}), 2},
      {"Del with no line selected", NotesIn({0, 1, 2}, 0), Named({0, 2, 1}), {-1}, "CommandOK", Named({1, 2, 0}), 2},
      {"no line selected after a deletion", NotesIn({0, 1, 2}, 2), Named({2, 1, 0}), {1, -1}, "CommandOK",
       Named({0, 2}), 1},
      {"eight characters", full, {"ABCDEFGH"}, {}, "CommandOK", {"ABCDEFGH"}, 0},
      {"Newest -5", NotesIn(kAllSlots, -5), Named({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12}), {}, "CommandCancel",
       Named(kAllSlots), -5},
      {"Newest 20", NotesIn(kAllSlots, 20), Named({4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5}), {}, "CommandCancel",
       Named(kAllSlots), 20},
      {"Newest 255", NotesIn(kAllSlots, 255), Named({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), {}, "CommandOK",
       Named(kAllSlots), 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModGlobeV::DataImage.Notes = c.notes;
    Open<FrmNote>();
    EXPECT_EQ(Shown(), c.shown);
    for (int line : c.deletes) Delete(line);
    // No line stays selected after a Del, so a -1 after a deletion removes nothing more.
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    Click(c.button);
    const NoteList& notes = ModGlobeV::DataImage.Notes;
    EXPECT_EQ(notes.Newest, c.newest);
    for (std::size_t slot = 0; slot < 16; ++slot) {
      if (std::string(c.button) == "CommandCancel") {
        EXPECT_EQ(notes.Text[slot], c.notes.Text[slot]) << slot;
        continue;
      }
      // A stored note is its text, a NUL and spaces up to eight bytes; an empty slot is a NUL and
      // seven spaces, and an eight-character note is cut before its NUL.
      std::string raw = slot < c.storedFromSlot0.size() ? c.storedFromSlot0[slot] + '\0' : std::string(1, '\0');
      raw.resize(8, ' ');
      EXPECT_EQ(notes.Text[slot].Raw(), raw) << slot;
    }
  }
}

TEST_F(FrmNoteTest, ShowsItsViewInBothLanguages) {
  ModGlobeV::DataImage.Notes = NotesIn({0, 1}, 1);
  for (Integer language : {1, 2}) {
    UseLanguage(language);
    Open<FrmNote>();
    ExpectShows(FrmNoteView(ModGlobeV::DataImage.Notes));
    EXPECT_EQ(Control<QPushButton>("CommandDel")->text().toStdString(), language == 1 ? "Delete" : "删除");
  }
}

// Notes the user did not delete keep their bytes, whatever the code page can show, also when the
// lines move up into the slots of deleted ones.
TEST(NoteLines, KeptNotesKeepTheirBytes) {
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    NoteList notes = NotesIn({0, 1, 2}, 2);
    notes.Text[1].SetRaw(c.raw + "X");
    notes.Text[0].SetRaw(c.raw + "Y");
    const NoteList before = notes;
    // Storing the unchanged lines back must leave every byte as it was, even bytes this code page
    // cannot show.
    NoteLines::Store(NoteLines::Lines(notes), notes);
    EXPECT_EQ(notes, before) << "nothing deleted";

    // Dropping the newest line N2 leaves two lines; stored oldest first they go back into slots 0
    // and 1, and Newest becomes 1.
    Lines lines = NoteLines::Lines(notes);  // N2, then the two stored texts
    lines.erase(lines.begin());
    NoteLines::Store(lines, notes);
    EXPECT_EQ(notes.Newest, 1);
    EXPECT_EQ(notes.Text[1], before.Text[1]);
    EXPECT_EQ(notes.Text[0], before.Text[0]);
  }
}

