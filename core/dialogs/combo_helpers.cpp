#include "core/dialogs/combo_helpers.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/list_rules.h"

namespace ModPubFun {

namespace {
std::string Std(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ItemList ItemTexts(const QComboBox* combo) {
  ItemList items;
  items.reserve(static_cast<std::size_t>(combo->count()));
  for (int i = 0; i < combo->count(); ++i) items.push_back(Std(combo->itemText(i)));
  return items;
}

void GetComboNumber(const QComboBox* combo, std::int16_t& value, std::int16_t offset) {
  if (combo->currentIndex() < 0) return;
  GetComboNumberOfText(Std(combo->currentText()), value, offset);
}

QString FindComboItem(const QComboBox* combo, const QString& text) { return Q(FindComboItem(ItemTexts(combo), Std(text))); }

void SelectComboText(QComboBox* combo, const QString& text) {
  combo->setCurrentIndex(SelectComboTextPosition(ItemTexts(combo), Std(text)));
}

QString GetComboItem(const QComboBox* combo, int index) { return Q(GetComboItem(ItemTexts(combo), index)); }

QString GetComboItemOrDefault(int index, const QComboBox* combo, int defaultIndex) {
  return Q(GetComboItemOrDefault(index, ItemTexts(combo), defaultIndex));
}

int FindComboIndex(const QComboBox* combo, const QString& text, int defaultIndex) {
  return FindComboIndex(ItemTexts(combo), Std(text), defaultIndex);
}

void SelectAndRun(QComboBox* combo, int position, const std::function<void()>& handler) {
  {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(position);
  }
  if (handler) handler();
}

void AddComboItemUnique(QComboBox* combo, const QString& text) {
  ItemList items = ItemTexts(combo);
  const std::size_t before = items.size();
  AddComboItemUnique(items, Std(text));
  if (items.size() > before) combo->addItem(text);
}

}  // namespace ModPubFun
