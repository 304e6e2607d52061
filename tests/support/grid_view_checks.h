#pragma once
// A dialog with a grid shows its view: the grid cell by cell, every other control as
// ExpectShowsView compares it (it reads no grid). For test programs that link the grid widgets.
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "widgets/flex_grid.h"

inline void ExpectShowsViewWithGrid(const QWidget* form, const DialogView& view, const std::string& gridName) {
  DialogView rest;
  rest.caption = view.caption;
  for (const auto& [name, control] : view.Controls())
    if (name != gridName) rest[name] = control;
  ExpectShowsView(form, rest);

  const ControlView* expected = view.Find(gridName);
  const auto* grid = FindControl<FlexGrid>(form, QString::fromStdString(gridName));
  ASSERT_NE(expected, nullptr) << "the view has no " << gridName;
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->Rows(), static_cast<int>(expected->cells.size())) << gridName;
  for (int r = 0; r < grid->Rows(); ++r) {
    const auto& row = expected->cells[static_cast<std::size_t>(r)];
    ASSERT_EQ(grid->Cols(), static_cast<int>(row.size())) << gridName << " row " << r;
    for (int c = 0; c < grid->Cols(); ++c)
      EXPECT_EQ(grid->TextMatrix(r, c).toStdString(), row[static_cast<std::size_t>(c)]) << gridName << " " << r << "," << c;
  }
}
