#pragma once
// The factory test data as the data files see them (ModTestData): the 32 calibration bytes that
// travel with the data and their baseline, in factory mode only. Outside factory mode every
// call does nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/test_data.h"

namespace ModTestData {

// A companion file written together with a data file.
struct CompanionFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

// Factory mode: TestDataFile := TestData (the test data become part of the baseline).
void TakeTestDataAsBaseline();
// Factory mode: TestData := TestDataFile.
void RestoreTestDataFromBaseline();
// Factory mode: the companion test-data file of a data file (or a template) into TestDataFile;
// a missing companion leaves it as it was.
void LoadTestDataByDataFile(const std::string& dataPath);
// Factory mode: the companion of a data file holding TestData, to be written with the data
// file in the same safe save; nothing outside factory mode. The baseline is not changed here.
std::optional<CompanionFile> SaveTestDataByDataFile(const std::string& dataPath);
// TestData equals TestDataFile; always true outside factory mode.
bool IsTestDataUnchanged();

}  // namespace ModTestData
