#pragma once
// Stored texts shown in a box and stored back. A box shows a text field decoded in the code page;
// bytes the code page cannot decode (a double-byte name cut after its lead byte, a name written
// under another code page) show as a replacement character, and encoding the shown text again
// would turn them into "?". So a text that is still what its stored bytes show was not edited,
// and its bytes stay as they are; only an edited text is encoded from what the box holds.
//
// Every store of a shown text goes through StoreEdited with the same function that made the shown
// form from the field (the view's), so "unchanged" means "shows the same".
#include <string>
#include <string_view>
#include <utility>

#include "core/trim_at_nul.h"
#include "platform/fixed_text.h"

namespace UneditedText {

// What a box shows for a text field: its text up to the first NUL, trailing blanks cut.
template <std::size_t N>
std::string Shown(const FixedText<N>& field) {
  return ModShowFreFun::TrimAtNul(field.Value());
}

// Stores `text` into the field with store(field, text) unless shownOf(field) already equals it;
// returns true when it stored.
template <class Field, class Text, class ShownOf, class Store>
bool StoreEdited(Field& field, const Text& text, ShownOf&& shownOf, Store&& store) {
  if (shownOf(static_cast<const Field&>(field)) == text) return false;
  std::forward<Store>(store)(field, text);
  return true;
}

// The usual case: a text shown as Shown(field), stored left-aligned and padded with blanks.
template <std::size_t N>
bool StoreEdited(FixedText<N>& field, std::string_view text) {
  return StoreEdited(field, text, [](const FixedText<N>& f) { return Shown(f); },
                     [](FixedText<N>& f, std::string_view t) { f.Assign(t); });
}

}  // namespace UneditedText
