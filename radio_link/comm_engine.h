#pragma once
// The exchange engine: one conversation with the radio at a time (handshake, identification,
// password block, data blocks, "END"). It never waits: a send returns at once, and the next step
// is taken by the serial receive event when a reply passes its test, or by the 300 ms reply
// timer when none did. Every exchange ends in FinishComm, which hands the result to the data
// model.
//
// A reply is taken only while the current state awaits its kind; anything else is dropped and
// the timer resends. Input that arrives while a question or the password dialog is open is
// dropped too; every send empties the buffers first.
#include <functional>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/serial_link.h"
#include "radio_link/serial_frames.h"

namespace ModCommFun {

// The kind of exchange: 0 idle, 1 read the whole radio, 2 write it, 3 read the embedded
// information, 9 the settings search that a silent read or write hands over to.
enum : Long { kIdle = 0, kModeRead = 1, kModeWrite = 2, kModeEmbedded = 3, kModeSearch = 9 };
extern Long CommMode;

// What was sent last and what reply is awaited (CommState). The numbers are the program's own.
enum : Integer {
  kStateNone = 0,            // nothing
  kStateLink = 1,            // the handshake answer
  kStateModel = 2,           // the identification
  kStatePassword = 3,        // the password block
  kStateData = 4,            // data blocks (in factory mode a read's test data first)
  kStateTestDataRead = 31,   // the test-data read of a factory write
  kStateTestDataWrite = 32,  // the test-data write of a factory write
  kStateRestart = 45,        // the acknowledgement of the "END" before a restart
  kStateEnd = 69,            // the acknowledgement of the final "END"
};
extern Integer CommState;

// The block range of the exchange (CurrentAddress is the block in hand).
extern Long StartAddress;
extern Long EndAddress;

// Sends left for the handshake, the identification request and each data block (indexed by
// (CurrentAddress - StartAddress) / 16); 3 each after InitRetryCount.
extern Integer HandshakeRetries;
extern Integer IdentifyRetries;
extern std::vector<Integer> BlockRetries;
// Set by the progress dialog's Cancel button; acted on at the next step or tick.
extern bool CancelRequested;

constexpr int kReplyTimeoutMs = 300;
// A radio that keeps asking for the same block again gets this many resends of it; the next
// request counts as no answer.
constexpr int kMaxResendRequests = 20;

// What the exchange shows besides message boxes. The Qt dialogs implement it; without one, the
// progress "dialog" sends its first frame at once and the password dialog is cancelled.
class CommDialogs {
 public:
  virtual ~CommDialogs() = default;
  // Shows the progress dialog modally; its load calls ProgressLoaded(). Returns once the
  // dialog has been unloaded (in tests: at once).
  virtual void ShowProgress() = 0;
  // Unloads every open progress dialog; does nothing when none is open.
  virtual void UnloadProgress() = 0;
  virtual bool ProgressVisible() const = 0;
  virtual void SetProgressValue(int percent) = 0;
  // Shows the password dialog modally; true when it was closed with OK (EnteredPassword then
  // holds what was typed).
  virtual bool AskPassword() = 0;
  // While the settings search runs, the progress dialog shows its own caption and its Cancel
  // button.
  virtual std::string ProgressCaption() const { return {}; }
  virtual void SetProgressCaption(const std::string&) {}
  virtual void ShowProgressCancel(bool) {}
};

// The serial port of every exchange. Installing takes over its receive and lost handlers and
// creates the reply timer from the installed timer factory (so install after Timers::Install);
// nullptr leaves the engine without a port and timer.
void InstallLink(SerialLink* link);
SerialLink* Link();
// Closes the port when it is open.
void ClosePort();
void InstallDialogs(CommDialogs* dialogs);
// The installed dialogs, or the stand-in that shows nothing.
CommDialogs& Dialogs();

// What a successful embedded-information read ends with (decoding the record and showing it).
// The default decodes it only.
void SetEmbeddedReadEnd(std::function<void()> end);

// True while an exchange runs (from the command that sets CommMode to FinishComm).
bool IsCommRunning();
// Sets CommMode and tells the main window when an exchange starts or stops running.
void SetCommMode(Long mode);

// Prepares the exchange of the current CommMode and opens the port. False when the mode is not an
// exchange, or (after text 2002 with the reason) when the port did not open.
bool InitComm();
// Every send counter back to 3, sized for the current mode's block range.
void InitRetryCount();
// A counter of sends left: takes one; true when it had 2 or more (so another send is due).
bool TakeRetry(Integer& counter);
// Takes the next step: `step` > 0 enters that state first, -1 goes on from the current one.
void DoCommStep(Integer step);

// The receive event: the whole input, echo included.
void MSComm1_OnComm(const Bytes& reply);
// The reply timer's tick.
void WaitTimer_Timer();
// The port was lost (unplugged, I/O error): a running exchange fails.
void OnPortLost();

// Senders. Each starts the reply timer; a failed send ends the exchange with text 2002.
// "PROGRAM" ("FALTORY" while a factory write has not written its test data); opens the port
// first when it is closed; CommState kStateLink.
void WriteLink();
void WriteModelCommand();
void NextReadCommand();
void RepeatReadCommand();
void NextWriteCommand();
void RepeatWriteCommand();
void WriteEndCommand();
// The reply timer, for senders of their own (the settings search).
void StartWaitTimer();
void StopWaitTimer();
// Sends a frame of the exchange and starts the reply timer. False when the send failed, after
// the exchange has been ended.
bool SendCommand(const Frame& frame);

// "END", awaiting its acknowledgement as the end (69) or before a restart (45).
void EndComm();
void RestartComm();
// The single end of every exchange: unloads the progress dialog, stops the timer, closes the
// port, applies or reports the result, and leaves the engine idle.
void FinishComm(bool ok);

// The progress dialog has loaded and its modal loop runs: the first frame of a read or write
// ("FALTORY" for a write in factory mode).
void ProgressLoaded();
// The progress dialog's Cancel button (shown only while the settings search runs).
void RequestCancel();

}  // namespace ModCommFun
