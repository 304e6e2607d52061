/*
 * Moves state between a dialog's controls and a DialogView. ShowView looks up each control named
 * in the view by its objectName, and Show dispatches on the widget's kind to fill it. ReadControls
 * walks every named child, and Read fills a ControlView per kind in the opposite direction. The
 * order of both casting chains matters: QCheckBox is tested before QAbstractButton, because a
 * check box is also a button and only the first test keeps its grey state. Show blocks the
 * widget's signals while it fills it, so no change handler runs.
 */
#include "core/dialogs/view_controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "widgets/flex_grid.h"

namespace ViewControls {

namespace {

// A list's items, to be added in one insertion: a list of 758 channel numbers added one by one
// costs a model insertion and its signals per item.
QStringList Items(const ControlView& c) {
  // Reserved up front, so the conversion allocates once for long lists.
  QStringList items;
  items.reserve(static_cast<qsizetype>(c.items.size()));
  for (const auto& item : c.items) items.append(Q(item));
  return items;
}

void ShowList(QComboBox* list, const ControlView& c) {
  // Identical items are left in place; only a difference triggers a clear and refill.
  if (ModPubFun::ItemTexts(list) != c.items) {
    list->clear();
    list->addItems(Items(c));
  }
  // An index outside the items shows no selection. With 3 items, index 5 gives -1.
  list->setCurrentIndex(c.index >= 0 && c.index < list->count() ? c.index : -1);
}

// A list box: its lines, and the selected one (none for -1).
void ShowLines(QListWidget* list, const ControlView& c) {
  // Unlike a combo list, a list box is always refilled.
  list->clear();
  list->addItems(Items(c));
  if (c.index >= 0 && c.index < list->count()) {
    list->setCurrentRow(c.index);
  } else {
    // Both the current row and the selection are cleared, because SelectedLine reads the
    // selection, not the current row.
    list->setCurrentRow(-1);
    list->clearSelection();
  }
}

// Takes the first selected item. An empty selection gives -1, whatever the current row is.
int SelectedLine(const QListWidget* list) {
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

void ShowCheck(QCheckBox* box, const ControlView& c) {
  box->setText(Q(c.text));
  // 0 is unchecked and 1 is checked; every other value, 2 or 5 alike, shows grey.
  box->setCheckState(c.checked == 0 ? Qt::Unchecked : c.checked == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void ShowTabs(QTabWidget* tabs, const ControlView& c) {
  // Stops at whichever runs out first. Three tabs with five captions get three captions; extra
  // tabs keep theirs.
  for (int i = 0; i < tabs->count() && i < static_cast<int>(c.items.size()); ++i)
    tabs->setTabText(i, Q(c.items[static_cast<std::size_t>(i)]));
  // An out-of-range index leaves the current tab as it is.
  if (c.index >= 0 && c.index < tabs->count()) tabs->setCurrentIndex(c.index);
}

// A grid's cells, row by row; cells beyond the grid's rows and columns are not shown.
void ShowCells(FlexGrid* grid, const ControlView& c) {
  // A grid of 10 rows with a view of 12 rows fills only the first 10 rows.
  const int rows = std::min(grid->Rows(), static_cast<int>(c.cells.size()));
  for (int r = 0; r < rows; ++r) {
    const auto& row = c.cells[static_cast<std::size_t>(r)];
    const int cols = std::min(grid->Cols(), static_cast<int>(row.size()));
    for (int col = 0; col < cols; ++col) grid->SetTextMatrix(r, col, Q(row[static_cast<std::size_t>(col)]));
  }
}

void Show(QWidget* w, const ControlView& c) {
  // Signals stay blocked until the function returns, so setting the index or text runs no change
  // handler.
  const QSignalBlocker quiet(w);
  if (auto* list = qobject_cast<QComboBox*>(w)) ShowList(list, c);
  else if (auto* lines = qobject_cast<QListWidget*>(w)) ShowLines(lines, c);
  else if (auto* box = qobject_cast<QLineEdit*>(w)) TextKeys::SetText(box, Q(c.text));
  else if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) lines->setPlainText(Q(c.text));
  else if (auto* check = qobject_cast<QCheckBox*>(w)) ShowCheck(check, c);
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(Q(c.text));
    // Any nonzero checked value ticks a checkable button.
    if (button->isCheckable()) button->setChecked(c.checked != 0);
  } else if (auto* label = qobject_cast<QLabel*>(w)) label->setText(Q(c.text));
  else if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(Q(c.text));
  else if (auto* tabs = qobject_cast<QTabWidget*>(w)) ShowTabs(tabs, c);
  else if (auto* grid = qobject_cast<FlexGrid*>(w)) ShowCells(grid, c);
  // Unset optionals leave the visibility and enabled state as they are.
  if (c.visible) w->setVisible(*c.visible);
  if (c.enabled) w->setEnabled(*c.enabled);
}

// The state of a control of a kind ShowView fills; false for any other widget.
bool Read(const QWidget* w, ControlView& c) {
  if (auto* list = qobject_cast<const QComboBox*>(w)) {
    c.items = ModPubFun::ItemTexts(list);
    c.index = list->currentIndex();
  } else if (auto* lines = qobject_cast<const QListWidget*>(w)) {
    // Appends to c.items, which is empty for the fresh ControlView ReadControls passes in.
    for (int i = 0; i < lines->count(); ++i) c.items.push_back(lines->item(i)->text().toStdString());
    c.index = SelectedLine(lines);
  } else if (auto* box = qobject_cast<const QLineEdit*>(w)) {
    c.text = box->text().toStdString();
  } else if (auto* lines = qobject_cast<const QPlainTextEdit*>(w)) {
    c.text = lines->toPlainText().toStdString();
  } else if (auto* check = qobject_cast<const QCheckBox*>(w)) {
    c.text = check->text().toStdString();
    // Grey (partially checked) reads back as 2, which ShowCheck shows grey again.
    c.checked = check->checkState() == Qt::Unchecked ? 0 : check->checkState() == Qt::Checked ? 1 : 2;
  } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    c.text = button->text().toStdString();
    c.checked = button->isChecked() ? 1 : 0;
  } else if (auto* label = qobject_cast<const QLabel*>(w)) {
    c.text = label->text().toStdString();
  } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
    c.text = frame->title().toStdString();
  } else if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
    for (int i = 0; i < tabs->count(); ++i) c.items.push_back(tabs->tabText(i).toStdString());
    c.index = tabs->currentIndex();
  } else {
    // Grids and unlisted kinds return false, so ReadControls leaves them out of the view.
    return false;
  }
  // isHidden is used rather than isVisible, so a control reads as visible even when a parent, such
  // as a closed tab, hides it.
  c.visible = !w->isHidden();
  c.enabled = w->isEnabled();
  return true;
}

}  // namespace

void ShowView(QWidget* form, const DialogView& view) {
  if (!form) return;
  // A view of some controls only (a refilled list, the boxes OK rewrote) has no caption.
  if (form->isWindow() && !view.caption.empty()) form->setWindowTitle(Q(view.caption));
  // findChild searches all descendants; a name that no control carries is skipped.
  for (const auto& [name, control] : view.Controls())
    if (auto* w = form->findChild<QWidget*>(Q(name))) Show(w, control);
}

void ShowControl(QWidget* control, const ControlView& view) {
  if (control) Show(control, view);
}

void ApplyEnables(const Enables& enables, QWidget* form) {
  // Names that match no control are skipped.
  for (const auto& [name, on] : enables)
    if (auto* w = form->findChild<QWidget*>(Q(name))) w->setEnabled(on);
}

DialogView ReadControls(const QWidget* form) {
  DialogView view;
  if (!form) return view;
  view.caption = form->windowTitle().toStdString();
  // findChildren returns every descendant, not only direct children.
  for (const QWidget* w : form->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;  // Qt's own parts
    ControlView c;
    // Where two widgets share a name, the later one in the search order overwrites the earlier.
    if (Read(w, c)) view[w->objectName().toStdString()] = std::move(c);
  }
  return view;
}

}  // namespace ViewControls
