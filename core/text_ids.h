#pragma once
// Every language-file key the program reads, so one test can check that both language files
// hold each of them.
#include <string>
#include <vector>

struct TextIdUse {
  std::string section;  // "OTHER", "MSG" or "OPTION"
  std::string key;
};

const std::vector<TextIdUse>& UsedTextIds();
