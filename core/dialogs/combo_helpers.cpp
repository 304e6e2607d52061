#include "core/dialogs/combo_helpers.h"

#include <QComboBox>

#include "platform/number_text.h"

namespace ModPubFun {

namespace {

int IndexOfExact(const QComboBox* combo, const QString& text) {
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i) == text) return i;
  return -1;
}

}  // namespace

void GetComboNumber(const QComboBox* combo, std::int16_t& value, std::int16_t offset) {
  if (combo->currentIndex() < 0) return;
  const auto number = NumberText::CInt(combo->currentText().toStdString());
  if (!number) return;
  const int sum = *number + offset;
  if (sum < INT16_MIN || sum > INT16_MAX) return;
  value = static_cast<std::int16_t>(sum);
}

QString FindComboItem(const QComboBox* combo, const QString& text) {
  if (combo->count() == 0) return {};
  const int i = IndexOfExact(combo, text);
  return combo->itemText(i < 0 ? 0 : i);
}

void SelectComboText(QComboBox* combo, const QString& text) {
  const QString item = FindComboItem(combo, text);
  combo->setCurrentIndex(item.isEmpty() ? -1 : IndexOfExact(combo, item));
}

QString GetComboItem(const QComboBox* combo, int index) {
  if (combo->count() == 0) return {};
  return combo->itemText(index >= 0 && index < combo->count() ? index : 0);
}

QString GetComboItemOrDefault(int index, const QComboBox* combo, int defaultIndex) {
  const bool inList = index >= 0 && index < combo->count();
  return combo->itemText(inList ? index : defaultIndex);
}

int FindComboIndex(const QComboBox* combo, const QString& text, int defaultIndex) {
  if (combo->count() == 0 || text.isEmpty()) return defaultIndex;
  const int i = IndexOfExact(combo, text);
  return i < 0 ? 0 : i;
}

void AddComboItemUnique(QComboBox* combo, const QString& text) {
  if (IndexOfExact(combo, text) < 0) combo->addItem(text);
}

}  // namespace ModPubFun
