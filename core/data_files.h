#pragma once
// Data files, templates, new data and the modified test (ModPreFile).
//
// The configuration on disk is a main data file (one DataImage, 13,239 bytes; 12,009 bytes in
// the older layout) and its channel file (the main path with its last three characters replaced
// by "fre": ChannelCount records of 91 bytes). The baseline FileImage / FileChannelList holds
// what was last loaded, saved, read from the radio or created as new data; the working data are
// modified when they differ from it.
//
// Reading never creates a file and checks a whole file before anything reaches the live
// records; writing replaces the files safely (temporaries renamed over them, the main file last)
// and takes the new baseline only when every write succeeded.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/safe_file.h"

namespace ModPreFile {

using ChannelArray = std::array<ChannelRecord, kMaxChannels>;

// The working data become the baseline (in factory mode the test data too); the baseline
// records the band variant in force.
void CopyDataToImage();
// The baseline becomes the working data and its band variant the one in force.
void CopyImageToData();

// New data: the defaults and the model template of the band variant in force, untitled; then
// the main window is redrawn.
void NewData();

// Saves the working data to ModGlobeV::DataFileName. A failure shows "file error.", leaves the
// data modified, the old files intact and the title as it was; returns false.
bool WriteDataFile();
// Opens the data file at path. A file of another length shows "Unknown file!", an unreadable
// one or one with an impossible channel count "file error."; so does a channel file that is
// there but cannot be read whole (short, unreadable, not a regular file), with a line saying
// why. Each leaves every live record and the file name unchanged and returns false. A channel
// file that is missing opens the main file without memory channels, after which "file error."
// and a line tell the user. A band variant other than 0 and 1 is taken as 0.
bool ReadDataFile(const std::string& path);

// The channel file of a main data file: its path with the last three characters replaced by
// "fre" (radio.dat gives radio.fre).
std::string ChannelFileName(const std::string& mainPath);
// The channel file form of the first count entries of a list.
std::vector<std::uint8_t> ChannelFileBytes(const ChannelArray& list, int count);
// What a channel file gave: why it could not be read whole (Short when it holds fewer records
// than asked for) and how many complete records were read.
struct ChannelFileRead {
  SafeFile::ReadFailure failure = SafeFile::ReadFailure::None;
  int complete = 0;
};
// Reads records 1 .. count of the channel file of mainPath into list (entries beyond them
// cleared), never more; no file is needed for a count of 0.
ChannelFileRead LoadChannelFile(const std::string& mainPath, int count, ChannelArray& list);

// A model template as new data: its settings in the band variant in force and its channels
// numbered 4 or less (all of them with FactoryFres or while initialising).
void LoadModelTemplate(const std::string& path);
// The base template as new data: its settings and the single channel 1 on 430 MHz.
// Either loader leaves the working data equal to the baseline; a template that is missing or
// cannot be read makes the working data as they stand the baseline.
void LoadBaseTemplate(const std::string& path);

// The working data differ from the baseline in anything the user edits or the radio receives.
bool IsDataModified();
bool IsDataUnchanged();

}  // namespace ModPreFile
