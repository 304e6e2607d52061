#pragma once
// Look-ups in choice lists on screen: stored list positions to shown items and back
// (ModPubFun). Each applies the rule of the same name in core/list_rules.h to the list's items.
// Item comparisons are exact: case-sensitive, whole text.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/list_rules.h"

class QComboBox;

namespace ModPubFun {

// The list's item texts, position 0 first.
ItemList ItemTexts(const QComboBox* combo);

// With an item selected: value := the selected text as an Integer + offset. With none selected,
// a text that is not a number or a sum beyond 16 bits, value is left unchanged.
void GetComboNumber(const QComboBox* combo, std::int16_t& value, std::int16_t offset);

// The first item equal to text; item 0 when none is; "" for an empty list.
QString FindComboItem(const QComboBox* combo, const QString& text);

// Selects FindComboItem(combo, text); clears the selection when the list is empty.
void SelectComboText(QComboBox* combo, const QString& text);

// Item index; item 0 when index is outside the list; "" for an empty list.
QString GetComboItem(const QComboBox* combo, int index);

// Item index when 0 <= index < count, else item defaultIndex ("" when that is outside too): a
// stored list index shown safely.
QString GetComboItemOrDefault(int index, const QComboBox* combo, int defaultIndex);

// defaultIndex for an empty list or an empty text; else the position of the first item equal to
// text, 0 when none is.
int FindComboIndex(const QComboBox* combo, const QString& text, int defaultIndex);

// Appends text unless an item equal to it exists.
void AddComboItemUnique(QComboBox* combo, const QString& text);

// A selection made by code, as the program's lists make it: the position (-1: none) is
// selected and the list's change handler runs once, also when the position was already
// selected (a QComboBox signals only a change). The list's own signals stay quiet meanwhile,
// so a handler connected to them does not run twice.
void SelectAndRun(QComboBox* combo, int position, const std::function<void()>& handler);

}  // namespace ModPubFun
