/*
 * Moves the communication book and the notes between the data model (DataImage) and the radio
 * image through the ImageBytes accessors. The book's Set sorts the live book, then writes each
 * entry's call ID and name at its position, while Get rebuilds all entries from the image bytes.
 * Notes travel as one note code per character, with kNoCharCode filling the rest of the field and
 * ending the text on the way back.
 */
#include "radio_link/comm_book_codec.h"

#include <string>

#include "core/comm_book.h"
#include "core/globals.h"
#include "core/note_codes.h"
#include "core/trim_at_nul.h"
#include "platform/ansi_codec.h"
#include "platform/number_text.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using namespace ImageBytes;
using ModGlobeV::DataImage;

constexpr int kIdBytes = ImageMap::kBookCallIds.entrySize;
constexpr int kIdDigitsRead = 5;
constexpr int kNameBytes = ImageMap::kBookNames.entrySize;
constexpr int kNameKept = 7;
constexpr int kNoteCodesWritten = ImageMap::kNotes.entrySize;
constexpr int kNoteCodesRead = 7;

bool IsNotDigit(std::uint8_t b) { return b < '0' || b > '9'; }
bool IsFF(std::uint8_t b) { return b == 0xFF; }

}  // namespace

void SetCommDataByDTMFCommuBook() {
  RunEncoder("SetCommDataByDTMFCommuBookError", [] {
    if (!ModCommBook::SortCommBook()) throw EncodeFailure{};
    for (int n = 0; n < kCommBookEntries; ++n) {
      const CommBookEntry& entry = DataImage.CommBook[n];
      std::string id = ModShowFreFun::TrimAtNul(entry.CallId.Raw());
      // An ID that is not numeric is sent as an empty text instead of failing the encode.
      if (!NumberText::IsNumeric(id)) id.clear();
      PutText(ImageMap::kBookCallIds.Address(n), kIdBytes, id);
      PutText(ImageMap::kBookNames.Address(n), kNameBytes, ImageText(entry.Name), ' ');
    }
  });
}

void GetCommDataByDTMFCommuBook() {
  for (int n = 0; n < kCommBookEntries; ++n) {
    CommBookEntry entry;
    entry.Slot = static_cast<Integer>(n);
    StoreImageText(entry.CallId, ImageMap::kBookCallIds.Address(n), kIdDigitsRead, IsNotDigit);
    std::string name = ModShowFreFun::TrimAtNul(ReadImageText(ImageMap::kBookNames.Address(n), kNameBytes, IsFF).bytes);
    // A name longer than 7 bytes is cut without a NUL; a shorter one gets a NUL after it, so "ABC"
    // is stored as "ABC\0".
    if (static_cast<int>(name.size()) > kNameKept) name.resize(kNameKept);
    else name.push_back('\0');
    entry.Name.SetRaw(name);
    DataImage.CommBook[n] = entry;
  }
}

void SetCommDataByNote() {
  for (int n = 0; n < ImageMap::kNotes.count; ++n) {
    const auto chars = AnsiCodec::SplitChars(ModShowFreFun::TrimAtNul(DataImage.Notes.Text[n].Value()));
    for (int k = 0; k < kNoteCodesWritten; ++k) {
      // Characters past the text's end, and every code of an empty note, become kNoCharCode.
      const Integer code = k < static_cast<int>(chars.size()) ? ModNote::NoteCodeFromChar(chars[k]) : ModNote::kNoCharCode;
      PutByte(ImageMap::kNotes.Address(n) + k, code);
    }
  }
}

void GetCommDataByNote() {
  for (int n = 0; n < ImageMap::kNotes.count; ++n) {
    std::string text;
    for (int k = 0; k < kNoteCodesRead; ++k) {
      const std::uint8_t code = Get(ImageMap::kNotes.Address(n) + k);
      // Any code from kNoCharCode upward ends the note, so a full 8-code note loses its eighth
      // character.
      if (code >= ModNote::kNoCharCode) break;
      text += ModNote::NoteCharFromCode(code);
    }
    text.push_back('\0');
    DataImage.Notes.Text[n].SetRaw(text);
  }
}

}  // namespace ModComm
