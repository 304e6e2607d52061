#pragma once
// The report as rows, as a reader sees it: the texts of a sheet below its page header, grouped by
// their line (texts printed at one height), each with its column in whole percent of the width.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/language.h"
#include "recording_surface.h"

// An option list entry's text in the current language.
inline std::string O(int key) { return ModFunLang::GetOptionText(key); }

struct PrintedCell {
  int column;  // percent of the width
  std::string text;
  friend bool operator==(const PrintedCell&, const PrintedCell&) = default;
};
using PrintedRow = std::vector<PrintedCell>;

// The texts of one row, left to right.
inline std::vector<std::string> TextsOf(const PrintedRow& row) {
  std::vector<std::string> t;
  for (const auto& c : row) t.push_back(c.text);
  return t;
}
// The columns of one row.
inline std::vector<int> ColumnsOf(const PrintedRow& row) {
  std::vector<int> c;
  for (const auto& cell : row) c.push_back(cell.column);
  return c;
}
// The text at a column of the row; "" when nothing was printed there.
inline std::string TextAt(const PrintedRow& row, int column) {
  for (const auto& c : row)
    if (c.column == column) return c.text;
  return {};
}

// The rows of a sheet after its page header (its first six texts), the footer left out (the
// sheet's last text). The section's title is the first row.
inline std::vector<PrintedRow> RowsOfSheet(const RecordingSurface& s, int sheet) {
  std::vector<const RecordingSurface::Text*> texts;
  for (const auto& t : s.texts())
    if (t.page == sheet) texts.push_back(&t);
  std::vector<PrintedRow> rows;
  if (texts.size() < 7) return rows;
  double y = -1;
  for (std::size_t i = 6; i + 1 < texts.size(); ++i) {
    const auto& t = *texts[i];
    if (rows.empty() || t.y != y) rows.emplace_back();
    y = t.y;
    rows.back().push_back({static_cast<int>(std::lround(t.x * 100 / s.Width())), t.text});
  }
  return rows;
}

// In an expected row, a cell that stands for any value.
inline const std::string kAny = "\x01";

// Rows as a section lays them out: each cell's column, and its text where the test names it.
inline void ExpectLayout(const std::vector<PrintedRow>& actual, const std::vector<PrintedRow>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + ": " + ::testing::PrintToString(TextsOf(actual[i])));
    EXPECT_EQ(ColumnsOf(actual[i]), ColumnsOf(expected[i]));
    for (std::size_t k = 0; k < expected[i].size() && k < actual[i].size(); ++k)
      if (expected[i][k].text != kAny) {
        EXPECT_EQ(actual[i][k].text, expected[i][k].text);
      }
  }
}

// A label at `at` with a value at `valueAt`.
inline PrintedRow Pair(int at, std::string label, int valueAt) { return {{at, std::move(label)}, {valueAt, kAny}}; }

