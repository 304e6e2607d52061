#pragma once
// The automatic search of serial settings: when a read or a write gets no answer to its handshake
// or its identification request, every port of the system is tried with every handshaking mode
// (0..3) and both stop-bit settings, until a radio of this program's model answers. The setting
// that worked is saved and the interrupted exchange goes on with the identification.
//
// The search runs as exchange mode 9 on the engine's port, timer and progress dialog (which shows
// its Cancel button meanwhile). A port that does not open, a send that fails or a port that
// vanishes counts as an unanswered trial: the search moves on, it never ends early for one bad
// port.
#include <array>
#include <string>

#include "core/records.h"
#include "radio_link/serial_frames.h"

namespace ModTestComm {

constexpr int kMaxSearchPorts = 256;

// The mode that was running when the search started (1 read, 2 write).
extern Long SavedMode;
// The progress dialog's caption before the search.
extern std::string SavedCaption;
// The progress dialog's caption while the search runs, by language (index 0 unused).
extern std::array<std::string, 3> SearchCaption;

// The ports to try, in the order the system lists them.
extern std::array<Integer, kMaxSearchPorts> SearchPorts;
extern Integer SearchPortCount;
extern Integer SearchPortIndex;
// The setting of the trial in hand.
extern Integer SearchPort;
extern Integer SearchHandshaking;
extern Integer SearchStopBit;
// The first trial of this search answered by a radio of another model.
extern bool OtherModelFound;
extern Integer OtherModelPort;
extern Integer OtherModelHandshaking;
extern Integer OtherModelStopBit;

// Starts the search for the running read or write (its handshake or identification went
// unanswered three times).
void StartSearchComm();
// The next trial: `advance` moves on from the setting in hand; without it the setting in hand is
// tried. A port that does not open is passed over with all its settings; past the last port the
// search ends.
void NextCommSetting(bool advance);
// Opens the engine's port with a trial setting; false when it did not open.
bool OpenPortWith(Integer port, Integer handshaking, Integer stopBits);
// Three handshakes and three identification requests for the trial, then the first handshake.
// False when the handshake could not be sent.
bool StartSearchLink();
// The handshake of a trial; false when it could not be sent.
bool WriteSearchLink();
// A reply the search accepted (the handshake answer in state 1, the identification in state 2).
void SearchCommStep();
// The identification just taken over is of this program's model; the first other model
// answering is remembered.
bool IsSearchModelMatch();
// Every trial done: the first other model's setting is adopted, or the exchange fails.
void EndSearchComm();
// Writes "comPort", "Handshaking" and "StopBit" into mysetup.ini.
void SaveCommSetting();
// The system's ports, in listing order, at most kMaxSearchPorts.
void GetComPortNumbers(std::array<Integer, kMaxSearchPorts>& ports, Integer& count);

// The engine's entries while it runs in mode 9.
void OnSearchReply(const ModCommFun::Bytes& reply);  // receive event
void OnSearchTick();                                 // reply timer
void OnTrialFailed();                                // a send failed or the port was lost

}  // namespace ModTestComm
