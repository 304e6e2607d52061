#include "core/test_data_hooks.h"

// PLACEHOLDER: the factory mode is not built yet, so the program always runs outside it and
// every call below is the non-factory behaviour. The factory-mode module replaces these bodies.
namespace ModTestData {

bool TestMode = false;

void TakeTestDataAsBaseline() {}
void RestoreTestDataFromBaseline() {}
void LoadTestDataByDataFile(const std::string&) {}
std::optional<CompanionFile> SaveTestDataByDataFile(const std::string&) { return std::nullopt; }
bool IsTestDataUnchanged() { return true; }

}  // namespace ModTestData
