#pragma once
// The fixed lists of the 5-Tone dialog, in item order: settings are stored as positions in them
// or as the numbers their items show, so the order is part of the stored format.
#include <string>
#include <vector>

namespace FiveToneLists {

std::vector<std::string> Responses();        // the three decode responses
std::vector<std::string> Periods();          // "30" .. "100" ms
std::vector<std::string> TenMsSteps();       // "10" .. "2550": position + 1 in steps of 10 ms
std::vector<std::string> Tenths();           // "0.0" .. "25.0": position in tenths of a second
std::vector<std::string> LongToneTimes();    // off, then "5" .. "75"
std::vector<std::string> PauseTimes();       // "0" .. "2550": position in steps of 10 ms
std::vector<std::string> PauseCodes();       // off, "B", "C", "D", "F"
std::vector<std::string> DecodeTimes();      // "0" .. "2000"
std::vector<std::string> FirstCodeDelays();  // "0" .. "2500"
std::vector<std::string> InfoCodeNumbers();  // "1" .. "16"
std::vector<std::string> Functions();        // the eight decode functions

}  // namespace FiveToneLists
