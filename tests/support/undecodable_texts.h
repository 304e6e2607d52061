#pragma once
// Stored texts as the radio or an older file may hold them, under both code pages: a double-byte
// name cut after its lead byte, a name written under a Western code page, text behind a NUL. A box
// shows them with replacement characters under GBK; a store that did not see them edited must
// give every byte back.
#include <string>
#include <vector>

#include "code_page_scope.h"
#include "platform/ansi_codec.h"

struct StoredBytesCase {
  const char* name;
  AnsiCodec::CodePage page;
  std::string raw;  // 7 bytes
};

inline std::vector<StoredBytesCase> StoredBytesCases() {
  using AnsiCodec::CodePage;
  const std::string cutAfterLead = "\xD6\xD0\xCE\xC4\xD6\xD0\xCE";
  const std::string western = "AB\xE9 CD ";
  const std::string behindNul = std::string("AB\0XY\0\0", 7);
  return {
      {"double-byte name cut after a lead byte, GBK", CodePage::Gbk, cutAfterLead},
      {"Western name, GBK", CodePage::Gbk, western},
      {"text behind a NUL, GBK", CodePage::Gbk, behindNul},
      {"double-byte name cut after a lead byte, windows-1252", CodePage::Windows1252, cutAfterLead},
      {"Western name, windows-1252", CodePage::Windows1252, western},
      {"text behind a NUL, windows-1252", CodePage::Windows1252, behindNul},
  };
}
