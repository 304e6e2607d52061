/*
 * Adapts the text-list rules of core/list_rules.h to a QComboBox. Each function copies the combo's
 * item texts with ItemTexts, applies the rule of the same name, and turns the result back into a
 * QString or a position. Every call copies the whole list.
 */
#include "core/dialogs/combo_helpers.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/dialogs/qt_text.h"
#include "core/list_rules.h"

namespace ModPubFun {

ItemList ItemTexts(const QComboBox* combo) {
  ItemList items;
  items.reserve(static_cast<std::size_t>(combo->count()));
  for (int i = 0; i < combo->count(); ++i) items.push_back(S(combo->itemText(i)));
  return items;
}

void GetComboNumber(const QComboBox* combo, std::int16_t& value, std::int16_t offset) {
  // Returns before currentText is read, so a list with no selection leaves value as it was.
  if (combo->currentIndex() < 0) return;
  GetComboNumberOfText(S(combo->currentText()), value, offset);
}

QString FindComboItem(const QComboBox* combo, const QString& text) { return Q(FindComboItem(ItemTexts(combo), S(text))); }

void SelectComboText(QComboBox* combo, const QString& text) {
  combo->setCurrentIndex(SelectComboTextPosition(ItemTexts(combo), S(text)));
}

QString GetComboItem(const QComboBox* combo, int index) { return Q(GetComboItem(ItemTexts(combo), index)); }

QString GetComboItemOrDefault(int index, const QComboBox* combo, int defaultIndex) {
  return Q(GetComboItemOrDefault(index, ItemTexts(combo), defaultIndex));
}

int FindComboIndex(const QComboBox* combo, const QString& text, int defaultIndex) {
  return FindComboIndex(ItemTexts(combo), S(text), defaultIndex);
}

void SelectAndRun(QComboBox* combo, int position, const std::function<void()>& handler) {
  {
    // The blocker's scope ends before the handler runs, so the list's signals are live again
    // inside the handler.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(position);
  }
  if (handler) handler();
}

void AddComboItemUnique(QComboBox* combo, const QString& text) {
  ItemList items = ItemTexts(combo);
  const std::size_t before = items.size();
  AddComboItemUnique(items, S(text));
  // The combo gains the item only when the rule grew the copy, so its items follow the rule's
  // duplicate test.
  if (items.size() > before) combo->addItem(text);
}

}  // namespace ModPubFun
