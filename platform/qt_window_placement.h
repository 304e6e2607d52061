#pragma once
// The main window's placement between runs: values kept in the user's settings store under the
// program's name, group "Settings" ("MainLeft", "MainTop", "MainWidth", "MainHeight").
#include <string>

namespace WindowPlacement {

// The stored text of a key; empty when it was never stored.
std::string Read(const std::string& key);
void Write(const std::string& key, const std::string& value);

// Tests keep the store in a file of their own; an empty path puts the user's store back.
void SetStoreForTesting(const std::string& iniPath);

}  // namespace WindowPlacement
