#pragma once
// The communication book's order (ModCommBook).

namespace ModCommBook {

// Sorts the 100 entries of DataImage.CommBook in place by the hexadecimal value of their call
// IDs (spaces read as "A", completed on the right with "B" to 5 digits, so an empty ID sorts
// last), with an exchange sort that leaves equal keys unswapped; the entries keep their
// contents and every Slot becomes its new position. Every key is computed before an entry
// moves: an ID that is not hexadecimal makes it return false with the book untouched.
bool SortCommBook();

}  // namespace ModCommBook
