/*
 * Applies prepared view data to Qt forms: enable states found by control name, and cell texts
 * copied into a FlexGrid.
 */
#include "signalling/dialogs/form_helpers.h"

#include <QWidget>

#include "core/dialogs/qt_text.h"
#include "widgets/flex_grid.h"

void ApplyEnables(const Enables& enables, QWidget* form) {
  // A name that no child of the form carries is skipped without notice.
  for (const auto& [name, on] : enables)
    if (auto* w = form->findChild<QWidget*>(Q(name))) w->setEnabled(on);
}

void ShowGridRows(FlexGrid* grid, const ControlView& view, int first, int last) {
  // Rows past the view's last row are left untouched.
  for (int r = first; r <= last && r < static_cast<int>(view.cells.size()); ++r) {
    const auto& row = view.cells[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c)
      grid->SetTextMatrix(r, c, Q(row[static_cast<std::size_t>(c)]));
  }
}
