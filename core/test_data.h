#pragma once
// The factory test mode (ModTestData): the 32 calibration bytes at the start of the radio's
// memory, their baseline, the marker file that switches the mode on and the test-data files
// (".ted": exactly the 32 bytes, no header). Outside factory mode none of it is used.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ModTestData {

constexpr int kTestDataSize = 32;
using TestBytes = std::array<std::uint8_t, kTestDataSize>;

// Factory mode; decided once at start-up by CheckTestMode.
extern bool TestMode;
// The test data being worked on: position n is radio address n.
extern TestBytes TestData;
// Their baseline, kept with FileImage: what the last load, save or radio read held.
extern TestBytes TestDataFile;
// The test-data file loaded or saved last (where the editor's save dialog starts).
extern std::string LastTestDataPath;

// The marker file in the program's folder and the text that switches factory mode on.
inline constexpr char kMarkerFile[] = "TestData.ini";
inline constexpr std::string_view kMarkerText = "VZ714KR_3172_Service_CalibrateKey";
// How much of the marker file is read.
constexpr int kMarkerRecordSize = 128;

// Start-up: TestData and TestDataFile become zeros; TestMode is on exactly when the marker
// file's first 128 bytes, right-trimmed and cut before the first NUL, are the marker text.
// A missing or unreadable file leaves it off, without a message.
void CheckTestMode();

// The test-data file that goes with a data file: its path with the last 4 characters replaced
// by ".ted" (radio.dat gives radio.ted); empty for a path of 3 characters or fewer.
std::string CompanionFileName(const std::string& dataPath);

// Reads the first 32 bytes of a test-data file into the buffer and remembers the path. False,
// with the buffer untouched, when the file is missing, unreadable or shorter than 32 bytes.
bool LoadTestDataFile(const std::string& path, TestBytes& buffer);
// Replaces the file with the 32 bytes (created when missing) and remembers the path. False,
// with the old file untouched, when it cannot be written.
bool SaveTestDataFile(const std::string& path, const TestBytes& buffer);

}  // namespace ModTestData
