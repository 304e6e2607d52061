#pragma once
// Selects a code page for a scope and puts the one before back.
#include "platform/ansi_codec.h"

class CodePageScope {
 public:
  explicit CodePageScope(AnsiCodec::CodePage page) : old_(AnsiCodec::Current()) { AnsiCodec::Select(page); }
  ~CodePageScope() { AnsiCodec::Select(old_); }
  CodePageScope(const CodePageScope&) = delete;
  CodePageScope& operator=(const CodePageScope&) = delete;

 private:
  AnsiCodec::CodePage old_;
};
