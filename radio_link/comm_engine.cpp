#include "radio_link/comm_engine.h"

#include <memory>

#include "core/data_files.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/main_window_hooks.h"
#include "platform/prompter.h"
#include "platform/timer.h"
#include "radio_link/comm_image.h"
#include "radio_link/comm_search.h"
#include "radio_link/embedded_info.h"
#include "radio_link/image_map.h"
#include "radio_link/radio_password.h"
#include "radio_link/set_comm.h"
#include "radio_link/test_data_link.h"
#include "radio_link/block_skip.h"

namespace ModCommFun {

Long CommMode = kIdle;
Integer CommState = kStateNone;
Long StartAddress = 0;
Long EndAddress = 0;
Integer HandshakeRetries = 3;
Integer IdentifyRetries = 3;
std::vector<Integer> BlockRetries;
bool CancelRequested = false;

namespace {

constexpr Long kBlock = ImageMap::kBlockSize;
// The last block an embedded-information read asks for.
constexpr Long kLastEmbeddedBlock = ImageMap::kEmbeddedRead.last + 1 - ImageMap::kBlockSize;
constexpr int kInitialRetries = 3;

SerialLink* g_link = nullptr;
CommDialogs* g_dialogs = nullptr;
std::unique_ptr<Timer> g_waitTimer;
std::function<void()> g_embeddedReadEnd;
// 0A requests for the block in hand.
int g_resendRequests = 0;
// The password dialog is open: input meanwhile is dropped.
bool g_passwordOpen = false;
bool g_finishing = false;

// Without dialogs the progress "dialog" loads at once and nothing else is shown.
class NoDialogs : public CommDialogs {
 public:
  void ShowProgress() override { ProgressLoaded(); }
  void UnloadProgress() override {}
  bool ProgressVisible() const override { return false; }
  void SetProgressValue(int) override {}
  bool AskPassword() override { return false; }
};


void StartTimer() {
  if (g_waitTimer) g_waitTimer->Start(kReplyTimeoutMs);
}
void StopTimer() {
  if (g_waitTimer) g_waitTimer->Stop();
}

std::string Text(int id) { return ModFunLang::GetLangText(id); }

// Opens the port with the saved settings; text 2002 with the reason when it fails.
bool OpenPort() {
  SerialLink::OpenResult why{SerialLink::OpenFailure::Gone, ""};
  if (g_link) why = g_link->Open({ModGlobeV::ComPort, ModGlobeV::Handshaking, ModGlobeV::StopBit});
  if (why.Ok()) return true;
  const std::string reason = ModSetComm2::OpenFailureText(why, ModGlobeV::ComPort);
  Prompter::MsgBox(reason.empty() ? Text(2002) : Text(2002) + "\r\n\r\n" + reason);
  return false;
}

// The port failed under a running exchange: the exchange ends, the dialog never outlives it. In
// the settings search it is only a trial that went unanswered.
void PortFailed() {
  StopTimer();
  if (CommMode == kModeSearch) {
    ModTestComm::OnTrialFailed();
    return;
  }
  Prompter::MsgBox(Text(2002));
  FinishComm(false);
}

// No exchange awaits anything, it is ending, or a question or the password dialog is open.
bool Inattentive() { return !IsCommRunning() || g_finishing || g_passwordOpen || Prompter::IsOpen(); }

// Text 2003 with Retry and Cancel; a reason goes on a line of its own below it.
bool AskRetry(const std::string& reason = {}) {
  const std::string text = reason.empty() ? Text(2003) : Text(2003) + "\r\n\r\n" + reason;
  return Prompter::MsgBox(text, Prompter::Buttons::RetryCancel) == Prompter::Answer::Retry;
}

// The radio answered every send of the block with a request to send it again.
std::string BlockRefusedText() {
  static const ModFunLang::LangTable kRefused = {"", "The radio kept refusing this block of data.",
                                                 "对讲机一再拒收此数据块。"};
  return ModFunLang::Current(kRefused);
}

// Where a changed percentage goes: the progress dialog, while it is shown.
void ShowProgressValue(Long percent) {
  if (Dialogs().ProgressVisible()) Dialogs().SetProgressValue(percent);
}

// The block in hand got no answer (or only refusals, the reason): Retry resumes the exchange
// with it, Cancel fails it.
void BlockUnanswered(const std::string& reason = {}) {
  if (CommMode == kModeEmbedded) {
    FinishComm(false);
    return;
  }
  if (AskRetry(reason)) {
    InitRetryCount();
    CurrentAddress -= kBlock;
    --ModCommSpeed::ProgressCount;
    RestartComm();
  } else {
    FinishComm(false);
  }
}

// The handshake or identification went unanswered three times.
void PhaseUnanswered() {
  if (CommMode == kModeEmbedded)
    FinishComm(false);
  else
    ModTestComm::StartSearchComm();
}

void PasswordStep(const Bytes& reply) {
  if (ModPassWord::CheckRadioPassword(reply)) {
    DoCommStep(-1);
    return;
  }
  StopTimer();
  g_passwordOpen = true;
  const bool entered = Dialogs().AskPassword();
  g_passwordOpen = false;
  ModPassWord::PasswordEntered = entered;
  if (entered && ModPassWord::CheckRadioPassword(reply)) {
    InitRetryCount();
    RestartComm();
  } else {
    FinishComm(false);
  }
}

// An accepted test-data reply: a read keeps all of it, a write the radio's bytes 0 and 1.
void TestDataReply(const Bytes& reply) {
  if (CommMode == kModeRead)
    ModTestData::SaveReadTestData(reply);
  else
    ModTestData::SaveReadTestDataHead(reply);
  StopTimer();
  ModTestData::ReadTestDataCommand();
}

// The test data of a factory write went unanswered (or only refused, the reason): the port is
// closed while the user decides; Retry opens it again and restarts the exchange, which begins with
// the factory handshake again.
void TestDataUnanswered(const std::string& reason = {}) {
  ClosePort();
  if (!AskRetry(reason) || !OpenPort()) {
    FinishComm(false);
    return;
  }
  InitRetryCount();
  RestartComm();
}

// 0A: the block in hand (a data block, or the test-data block of a factory write) once more, up
// to the cap; past it the radio counts as not answering.
void RepeatRequested() {
  StopTimer();
  const bool testData = CommState == kStateTestDataWrite;
  if (++g_resendRequests > kMaxResendRequests) {
    testData ? TestDataUnanswered(BlockRefusedText()) : BlockUnanswered(BlockRefusedText());
  } else if (testData) {
    ModTestData::RepeatWriteTestData();
  } else {
    RepeatWriteCommand();
  }
}

}  // namespace

void InstallLink(SerialLink* link) {
  // The link being replaced may be on its way out: it is not touched.
  g_link = link;
  g_waitTimer.reset();
  if (!g_link) return;
  g_link->SetReceiveHandler([](const Bytes& reply) { MSComm1_OnComm(reply); });
  g_link->SetLostHandler([] { OnPortLost(); });
  g_waitTimer = Timers::Create();
  if (g_waitTimer) {
    g_waitTimer->SetSingleShot(true);
    g_waitTimer->SetCallback([] { WaitTimer_Timer(); });
  }
}

SerialLink* Link() { return g_link; }
void ClosePort() {
  if (g_link && g_link->IsOpen()) g_link->Close();
}
bool TakeRetry(Integer& counter) { return counter-- >= 2; }
void InstallDialogs(CommDialogs* dialogs) { g_dialogs = dialogs; }
CommDialogs& Dialogs() {
  static NoDialogs none;
  return g_dialogs ? *g_dialogs : none;
}
void SetEmbeddedReadEnd(std::function<void()> end) { g_embeddedReadEnd = std::move(end); }

bool IsCommRunning() { return CommMode != kIdle; }

void SetCommMode(Long mode) {
  const bool was = IsCommRunning();
  CommMode = mode;
  if (was != IsCommRunning()) MainWindow::Hooks().RadioBusyChanged(IsCommRunning());
}

bool InitComm() {
  switch (CommMode) {
    case kModeRead:
    case kModeEmbedded:
      StartAddress = ImageMap::kReadStart;
      EndAddress = CommMode == kModeRead ? ModCommSpeed::kLastBlock : ImageMap::kEmbeddedRead.last;
      CurrentAddress = StartAddress - ReadBlockLen;
      break;
    case kModeWrite:
      StartAddress = ImageMap::kWriteStart;
      EndAddress = ModCommSpeed::kLastBlock;
      CurrentAddress = StartAddress - WriteBlockLen;
      break;
    default:
      return false;
  }
  CancelRequested = false;
  StopTimer();
  CommState = kStateNone;
  InitRetryCount();
  ClosePort();
  if (!OpenPort()) return false;
  LastPercent = 0;
  ProgressDisplay = ShowProgressValue;
  return true;
}

void InitRetryCount() {
  HandshakeRetries = IdentifyRetries = ModPassWord::PasswordRetries = kInitialRetries;
  const Long last = CommMode == kModeEmbedded ? kLastEmbeddedBlock : ModCommSpeed::kLastBlock;
  const Long blocks = CommMode >= kModeRead && CommMode <= kModeEmbedded ? (last - StartAddress) / kBlock + 1 : 0;
  BlockRetries.assign(static_cast<std::size_t>(blocks), kInitialRetries);
  g_resendRequests = 0;
}

void DoCommStep(Integer step) {
  StopTimer();
  if (CancelRequested) {
    CancelRequested = false;
    FinishComm(false);
    return;
  }
  if (step > 0) CommState = step;
  const bool exchange = CommMode >= kModeRead && CommMode <= kModeEmbedded;
  // The new state is set before its action runs: the action may end or restart the exchange.
  switch (CommState) {
    case kStateLink:
      CommState = kStateModel;
      if (!exchange) break;
      if (CommMode != kModeEmbedded && Dialogs().ProgressVisible()) Dialogs().SetProgressValue(0);
      WriteModelCommand();
      break;
    case kStateModel:
      CommState = kStatePassword;
      if (exchange) ModPassWord::RequestPasswordBlock();
      break;
    case kStatePassword:
      // Factory mode: the test data come before the data blocks.
      if (CommMode == kModeRead && ModTestData::TestMode) {
        CommState = kStateData;
        ModTestData::StartReadTestData();
        break;
      }
      if (CommMode == kModeWrite && ModTestData::TestMode && ModTestData::FactorySession) {
        CommState = kStateTestDataRead;
        ModTestData::StartReadTestData();
        break;
      }
      [[fallthrough]];
    case kStateData:
      CommState = kStateData;
      if (CommMode == kModeWrite && ModTestData::FactorySession) {
        // The test data are written: the exchange starts again as an ordinary write.
        InitRetryCount();
        WriteLink();
      } else if (CommMode == kModeWrite) {
        NextWriteCommand();
      } else if (exchange) {
        NextReadCommand();
      }
      break;
    case kStateTestDataRead:
      CommState = kStateTestDataWrite;
      g_resendRequests = 0;
      ModTestData::StartWriteTestData();
      break;
    case kStateTestDataWrite:
      if (ModTestData::TestDataWritten) {
        CommState = kStateData;
        DoCommStep(-1);
      } else {
        g_resendRequests = 0;
        ModTestData::WriteTestDataCommand();
      }
      break;
    case kStateRestart:
      WriteLink();
      break;
    case kStateEnd:
      FinishComm(true);
      break;
    default:
      break;
  }
}

void MSComm1_OnComm(const Bytes& reply) {
  // Nothing is awaited, or a question is open: the bytes start nothing.
  if (Inattentive()) return;
  if (CommMode == kModeSearch) {
    ModTestComm::OnSearchReply(reply);
    return;
  }
  switch (CommState) {
    case kStateLink:
      if (IsLink(reply)) DoCommStep(-1);
      break;
    case kStateModel:
      if (!IsModelInfo(reply)) break;
      StopTimer();
      if (IsModelMatch(CommMode == kModeWrite))
        DoCommStep(-1);
      else
        FinishComm(false);
      break;
    case kStatePassword:
      if (ModPassWord::IsPasswordReplyValid(reply, CommState)) PasswordStep(reply);
      break;
    case kStateData:
      if (ModTestData::Phase() == ModTestData::TestPhase::Read) {
        if (ModTestData::IsTestData(reply)) TestDataReply(reply);
      } else if (CommMode == kModeWrite) {
        if (IsAck(reply))
          DoCommStep(-1);
        else if (IsRepeat(reply))
          RepeatRequested();
      } else if (IsReadData(reply)) {
        SaveReadData(reply);
        DoCommStep(-1);
      }
      break;
    case kStateTestDataRead:
      if (ModTestData::IsTestData(reply)) TestDataReply(reply);
      break;
    case kStateTestDataWrite:
      if (IsAck(reply))
        DoCommStep(-1);
      else if (IsRepeat(reply))
        RepeatRequested();
      break;
    case kStateRestart:
    case kStateEnd:
      if (IsAck(reply)) DoCommStep(-1);
      break;
    default:
      break;
  }
}

void WaitTimer_Timer() {
  StopTimer();
  if (!IsCommRunning() || g_finishing) return;
  if (CancelRequested) {
    CancelRequested = false;
    FinishComm(false);
    return;
  }
  if (CommMode == kModeSearch) {
    ModTestComm::OnSearchTick();
    return;
  }
  switch (CommState) {
    case kStateLink:
      if (TakeRetry(HandshakeRetries))
        WriteLink();
      else
        PhaseUnanswered();
      break;
    case kStateModel:
      if (TakeRetry(IdentifyRetries))
        WriteModelCommand();
      else
        PhaseUnanswered();
      break;
    case kStatePassword:
      if (TakeRetry(ModPassWord::PasswordRetries)) {
        ModPassWord::RequestPasswordBlock();
      } else if (CommMode == kModeEmbedded) {
        FinishComm(false);
      } else if (AskRetry()) {
        InitRetryCount();
        RestartComm();
      } else {
        FinishComm(false);
      }
      break;
    case kStateData: {
      // A test-data block has no counter of its own: the read fails at once.
      if (ModTestData::Phase() == ModTestData::TestPhase::Read) {
        FinishComm(false);
        break;
      }
      const Long index = (CurrentAddress - StartAddress) / kBlock;
      if (CurrentAddress < StartAddress || index >= static_cast<Long>(BlockRetries.size())) {
        FinishComm(false);
        break;
      }
      if (--BlockRetries[static_cast<std::size_t>(index)] >= 1) {
        if (CommMode == kModeWrite)
          RepeatWriteCommand();
        else
          RepeatReadCommand();
      } else {
        BlockUnanswered();
      }
      break;
    }
    case kStateTestDataRead:
    case kStateTestDataWrite:
      TestDataUnanswered();
      break;
    case kStateRestart:
      // A radio switched off and on meanwhile answers only the handshake: start with it.
      if (AskRetry())
        WriteLink();
      else
        FinishComm(false);
      break;
    case kStateEnd:
      // The radio has everything; a lost acknowledgement of "END" changes nothing.
      FinishComm(true);
      break;
    default:
      break;
  }
}

void OnPortLost() {
  // Under a question the port is only noted closed: the next send fails and ends the exchange.
  if (Inattentive()) return;
  PortFailed();
}

void StartWaitTimer() { StartTimer(); }
void StopWaitTimer() { StopTimer(); }

bool SendCommand(const Frame& frame) {
  if (!g_link || frame.bytes.empty() || !SendFrame(*g_link, frame)) {
    PortFailed();
    return false;
  }
  StartTimer();
  return true;
}

void WriteLink() {
  LastPercent = 0;
  CommState = kStateLink;
  ModTestData::EndTestPhase();
  // A factory write keeps its own handshake until its test data are written, also when the
  // handshake is sent again or the exchange restarts; after that the ordinary write follows.
  const bool factory = ModTestData::FactoryHandshakeDue();
  if (!factory) ModTestData::FactorySession = false;
  if (g_link && !g_link->IsOpen() && !OpenPort()) {
    FinishComm(false);
    return;
  }
  SendCommand(factory ? FactoryLinkFrame() : LinkFrame());
}

void WriteModelCommand() { SendCommand(ModelCommandFrame()); }

void NextReadCommand() {
  CurrentAddress += kBlock;
  if (CurrentAddress == ModCommSpeed::kReadPhase1First) ModCommSpeed::InitReadSpeed(1);
  CurrentAddress = ModCommSpeed::SkipAddress(CurrentAddress);
  if (CurrentAddress > EndAddress) {
    EndComm();
    return;
  }
  if (CommMode != kModeEmbedded) ShowCommProgress();
  SendCommand(ReadCommandFrame(CurrentAddress));
}

void RepeatReadCommand() {
  if (CurrentAddress > kLastBlockAddress) {
    EndComm();
    return;
  }
  SendCommand(ReadCommandFrame(CurrentAddress));
}

void NextWriteCommand() {
  CurrentAddress += kBlock;
  CurrentAddress = ModCommSpeed::SkipAddress(CurrentAddress);
  g_resendRequests = 0;
  ShowCommProgress();
  if (CurrentAddress > kLastBlockAddress) {
    EndComm();
    return;
  }
  SendCommand(WriteCommandFrame(CurrentAddress));
}

void RepeatWriteCommand() {
  // Only a write sends write frames, and only within its own range.
  if (CommMode != kModeWrite || CurrentAddress < StartAddress) return;
  if (CurrentAddress > kLastBlockAddress) {
    EndComm();
    return;
  }
  SendCommand(WriteCommandFrame(CurrentAddress));
}

void WriteEndCommand() { SendCommand(EndFrame()); }

void EndComm() {
  CommState = kStateEnd;
  WriteEndCommand();
}

void RestartComm() {
  CommState = kStateRestart;
  WriteEndCommand();
}

void FinishComm(bool ok) {
  if (g_finishing) return;
  g_finishing = true;
  const Long mode = CommMode;
  Dialogs().UnloadProgress();
  StopTimer();
  ClosePort();
  CommState = kStateNone;
  ModTestData::EndTestPhase();
  // In factory mode a write has succeeded only when the test data were written too.
  if (ok && mode == kModeWrite && ModTestData::TestMode && !ModTestData::TestDataWritten) ok = false;
  ModTestData::FactorySession = false;
  if (ok) {
    switch (mode) {
      case kModeRead: {
        const std::string done = Text(2004);
        ModTestData::TakeReadTestData();
        ModComm::ApplyRadioBandVariant();
        ModComm::GetCommData();
        ModGlobeV::IsUntitled = true;
        ModGlobeV::DataFileName = "new.dat";
        ModPreFile::CopyDataToImage();
        MainWindow::Hooks().ReShowListByData();
        Prompter::MsgBox(done);
        break;
      }
      case kModeWrite:
        Prompter::MsgBox(Text(2005));
        break;
      case kModeEmbedded:
        if (g_embeddedReadEnd)
          g_embeddedReadEnd();
        else
          ModComm::GetCommDataByEMG();
        break;
      default:
        break;
    }
  } else {
    // A search that fails reports the read or write it interrupted.
    const Long failed = mode == kModeSearch ? ModTestComm::SavedMode : mode;
    if (failed >= kModeRead && failed <= kModeEmbedded) Prompter::MsgBox(Text(2005 + failed));
  }
  CommState = kStateNone;
  g_finishing = false;
  SetCommMode(kIdle);
}

void ProgressLoaded() {
  // In factory mode a write opens with the factory handshake; a read always with "PROGRAM".
  if (CommMode == kModeWrite && ModTestData::TestMode)
    ModTestData::WriteFactoryLink();
  else if (CommMode == kModeRead || CommMode == kModeWrite)
    WriteLink();
}

void RequestCancel() { CancelRequested = true; }

}  // namespace ModCommFun
