#pragma once
// The factory test-data steps of an exchange (ModTestData): in factory mode a read takes the
// radio's 32 calibration bytes (blocks 0x0000 and 0x0010) before its data blocks, and a write
// opens with the factory handshake "FALTORY", reads the radio's bytes 0 and 1, writes both blocks
// and only then goes on as an ordinary write. The engine calls these from its states 4 (read),
// 31 and 32 (write).
//
// The test-data exchange is a sub-phase of its own: while it runs, only the reply to the block
// requested last is taken, and it goes to the test data, never to the radio image. Outside
// factory mode no test-data frame is sent and no test-data reply is taken.
#include "core/test_data.h"
#include "radio_link/serial_frames.h"

namespace ModTestData {

// The running write was opened with the factory handshake and has not yet gone over to the
// ordinary one.
extern bool FactorySession;
// Both test-data blocks of the factory write have been written.
extern bool TestDataWritten;
// The test-data block requested or written last.
extern Long TestAddress;

// Which test-data sub-phase runs: none, the read of the two blocks, their write.
enum class TestPhase { None, Read, Write };
TestPhase Phase();
// Ends any sub-phase (a handshake starts the exchange again, or it ended).
void EndTestPhase();

// Factory write: the handshake due now is "FALTORY" (the test data are not written yet).
bool FactoryHandshakeDue();
// Opens a factory write: FactorySession set, the test data not yet written, then the
// handshake (the engine's WriteLink, which sends "FALTORY" while FactoryHandshakeDue()).
void WriteFactoryLink();

// The reply to the test-data request in hand: factory mode, not an embedded read, the read
// sub-phase running, 'W' with the address TestAddress and 16 data bytes, 06 at the end and the
// checksum right.
bool IsTestData(const ModCommFun::Bytes& reply);
// Read exchange: keeps the 16 bytes of an accepted reply (positions past 31 are dropped);
// TakeReadTestData hands them over when the read succeeds.
void SaveReadTestData(const ModCommFun::Bytes& reply);
// Write exchange: only the bytes of an accepted reply that fall on positions 0 and 1 go into
// TestData; positions 2 to 31 keep the program's values.
void SaveReadTestDataHead(const ModCommFun::Bytes& reply);

// Starts the read sub-phase: requests block 0x0000.
void StartReadTestData();
// Requests the next block, or (after 0x0010) ends the sub-phase and lets the engine go on.
void ReadTestDataCommand();
// Starts the write sub-phase: writes block 0x0000 from TestData.
void StartWriteTestData();
// Writes the next block, or (after 0x0010) sets TestDataWritten and lets the engine go on.
void WriteTestDataCommand();
// The radio asked for the test-data block again: the write frame of TestAddress once more.
void RepeatWriteTestData();

// A read succeeded: the test data it read become TestData (factory mode; nothing when the
// read did not get both blocks).
void TakeReadTestData();

}  // namespace ModTestData
