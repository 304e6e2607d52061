#include "signalling/frm_note_view.h"

#include <gtest/gtest.h>

namespace {

// Notes "N<slot>" in the given slots, the others empty.
NoteList NotesIn(std::initializer_list<int> slots, Integer newest) {
  NoteList notes;
  for (auto& t : notes.Text) t.AssignWithNul("");
  for (int s : slots) notes.Text[static_cast<std::size_t>(s)].AssignWithNul("N" + std::to_string(s));
  notes.Newest = newest;
  return notes;
}

std::vector<std::string> Names(std::initializer_list<int> slots) {
  std::vector<std::string> v;
  for (int s : slots) v.push_back("N" + std::to_string(s));
  return v;
}

}  // namespace

TEST(NoteLines, NewestFirstWrappingThroughTheRing) {
  struct Case {
    Integer newest;
    std::vector<std::string> lines;
  };
  const std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const Case cases[] = {
      {3, Names({3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4})},
      {-5, Names({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12})},  // a data file's negative Newest
      {20, Names({4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5})},
      {255, Names({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})},
  };
  for (const auto& c : cases) EXPECT_EQ(NoteLines::Lines(NotesIn(all, c.newest)), c.lines) << c.newest;
  EXPECT_EQ(NoteLines::Lines(NotesIn({0, 1, 2, 3, 4, 5}, 3)), Names({3, 2, 1, 0, 5, 4})) << "empty slots give no line";
}

TEST(NoteLines, StoreFillsTheSlotsFromZeroWithoutGaps) {
  struct Case {
    std::vector<std::string> lines;
    Integer newest;
  };
  const Case cases[] = {
      {Names({3, 2, 0, 5, 4}), 4},
      {{}, 0},
      {{"ABCDEFGH"}, 0},  // a full slot: the NUL after it falls outside
  };
  for (const auto& c : cases) {
    NoteList notes = NotesIn({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 9);
    NoteLines::Store(c.lines, notes);
    EXPECT_EQ(notes.Newest, c.newest);
    const std::size_t n = c.lines.size();
    for (std::size_t i = 0; i < n; ++i) {
      std::string raw = c.lines[i] + '\0';
      raw.resize(8, ' ');
      EXPECT_EQ(notes.Text[n - 1 - i].Raw(), raw) << "line " << i;
    }
    for (std::size_t slot = n; slot < 16; ++slot) EXPECT_EQ(notes.Text[slot].Raw(), std::string("\0       ", 8)) << slot;
    EXPECT_EQ(NoteLines::Lines(notes), c.lines) << "read again, the same lines";
  }
}
