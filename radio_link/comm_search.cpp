#include "radio_link/comm_search.h"

#include "core/globals.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"
#include "platform/port_table.h"
#include "platform/profile_ini.h"
#include "radio_link/comm_engine.h"
#include "radio_link/test_data_link.h"

namespace ModTestComm {

Long SavedMode = 0;
std::string SavedCaption;
std::array<std::string, 3> SearchCaption;
std::array<Integer, kMaxSearchPorts> SearchPorts{};
Integer SearchPortCount = 0;
Integer SearchPortIndex = 0;
Integer SearchPort = 0;
Integer SearchHandshaking = 0;
Integer SearchStopBit = 1;
bool OtherModelFound = false;
Integer OtherModelPort = 0;
Integer OtherModelHandshaking = 0;
Integer OtherModelStopBit = 1;

namespace {

using namespace ModCommFun;

constexpr Integer kLastHandshaking = 3;
constexpr Integer kLastStopBit = 2;
constexpr Integer kTrialSends = 3;

// The progress dialog as it was before the search.
void RestoreProgressDialog() {
  Dialogs().SetProgressCaption(SavedCaption);
  Dialogs().ShowProgressCancel(false);
}

// The setting in hand becomes the one the program uses, also on later starts.
void AdoptSetting(Integer port, Integer handshaking, Integer stopBits) {
  ModGlobeV::ComPort = port;
  ModGlobeV::Handshaking = handshaking;
  ModGlobeV::StopBit = stopBits;
  SaveCommSetting();
}

// Moves the trial to the port at `index` with handshaking 0 and one stop bit.
void TrialOnPort(Integer index) {
  SearchPortIndex = index;
  SearchPort = SearchPorts[static_cast<std::size_t>(index)];
  SearchHandshaking = 0;
  SearchStopBit = 1;
}

}  // namespace

void StartSearchComm() {
  SavedMode = CommMode;
  SetCommMode(kModeSearch);
  OtherModelFound = false;

  SearchCaption = {"", "Search for communication setting,please wait for a few minutes...",
                   "正在匹配串口配置，可能需要几分钟，请等待。。。"};
  SavedCaption = Dialogs().ProgressCaption();
  const Integer language = ModGlobeV::Language == 2 ? 2 : 1;
  Dialogs().SetProgressCaption(SearchCaption[static_cast<std::size_t>(language)]);
  Dialogs().ShowProgressCancel(true);

  ClosePort();
  GetComPortNumbers(SearchPorts, SearchPortCount);
  if (SearchPortCount == 0) {
    EndSearchComm();
    return;
  }
  TrialOnPort(0);
  NextCommSetting(false);
}

void NextCommSetting(bool advance) {
  // A loop, not a recursion: a long table of ports whose sends all fail is passed in one go.
  for (;;) {
    if (advance) {
      if (++SearchHandshaking > kLastHandshaking) {
        SearchHandshaking = 0;
        if (++SearchStopBit > kLastStopBit) {
          SearchStopBit = 1;
          ++SearchPortIndex;
          if (SearchPortIndex >= SearchPortCount) {
            EndSearchComm();
            return;
          }
          SearchPort = SearchPorts[static_cast<std::size_t>(SearchPortIndex)];
        }
      }
    }
    // A port that does not open is passed over with all its settings.
    while (!OpenPortWith(SearchPort, SearchHandshaking, SearchStopBit)) {
      if (SearchPortIndex >= SearchPortCount - 1) {
        EndSearchComm();
        return;
      }
      TrialOnPort(SearchPortIndex + 1);
    }
    if (StartSearchLink()) return;
    // The handshake could not be sent: an unanswered trial.
    ClosePort();
    advance = true;
  }
}

bool OpenPortWith(Integer port, Integer handshaking, Integer stopBits) {
  return Link() && Link()->Open({port, handshaking, stopBits}).Ok();
}

bool StartSearchLink() {
  HandshakeRetries = kTrialSends;
  IdentifyRetries = kTrialSends;
  return WriteSearchLink();
}

bool WriteSearchLink() {
  if (CommMode == kModeRead || CommMode == kModeWrite || CommMode == kModeEmbedded || CommMode == kModeSearch) {
    CommState = kStateLink;
  } else {
    SetCommMode(kIdle);
    CommState = kStateNone;
  }
  StopWaitTimer();
  // A factory write searches with its own handshake while its test data are still due, so the
  // radio it finds is in the factory session the write goes on with.
  const bool factory = SavedMode == kModeWrite && ModTestData::TestMode && ModTestData::FactorySession &&
                       !ModTestData::TestDataWritten;
  if (!Link() || !SendFrame(*Link(), factory ? FactoryLinkFrame() : LinkFrame())) return false;
  StartWaitTimer();
  return true;
}

void SearchCommStep() {
  StopWaitTimer();
  if (CancelRequested) {
    CancelRequested = false;
    FinishComm(false);
    return;
  }
  switch (CommState) {
    case kStateLink:
      CommState = kStateModel;
      WriteModelCommand();
      break;
    case kStateModel:
      if (!IsSearchModelMatch()) {
        NextCommSetting(true);
        break;
      }
      SetCommMode(SavedMode);
      CommState = kStateLink;
      AdoptSetting(SearchPort, SearchHandshaking, SearchStopBit);
      RestoreProgressDialog();
      // From state 1 the exchange asks for the identification again on the open port and runs
      // on as if the saved settings had worked from the start.
      DoCommStep(-1);
      break;
    default:
      break;
  }
}

bool IsSearchModelMatch() {
  StopWaitTimer();
  if (ModShowFreFun::TrimAtNul(kProgramModelId) == ModShowFreFun::TrimAtNul(ModMain::ModelId)) return true;
  if (!OtherModelFound) {
    OtherModelFound = true;
    OtherModelPort = SearchPort;
    OtherModelHandshaking = SearchHandshaking;
    OtherModelStopBit = SearchStopBit;
  }
  return false;
}

void EndSearchComm() {
  SetCommMode(SavedMode);
  RestoreProgressDialog();
  if (!OtherModelFound) {
    FinishComm(false);
    return;
  }
  // Only radios of another model answered: their setting is kept, and the exchange starts again
  // on it so that the model check tells the user what is connected.
  AdoptSetting(OtherModelPort, OtherModelHandshaking, OtherModelStopBit);
  CommState = kStateLink;
  if (OpenPortWith(ModGlobeV::ComPort, ModGlobeV::Handshaking, ModGlobeV::StopBit))
    WriteLink();
  else
    FinishComm(false);
}

void SaveCommSetting() {
  const std::string path = PortTable::SetupIniPath();
  ProfileIni::WriteString(path, "language", "comPort", NumberText::ToText(ModGlobeV::ComPort));
  ProfileIni::WriteString(path, "language", "Handshaking", NumberText::ToText(ModGlobeV::Handshaking));
  ProfileIni::WriteString(path, "language", "StopBit", NumberText::ToText(ModGlobeV::StopBit));
}

void GetComPortNumbers(std::array<Integer, kMaxSearchPorts>& ports, Integer& count) {
  count = 0;
  for (const PortTable::Entry& e : PortTable::List()) {
    if (count >= kMaxSearchPorts) break;
    ports[static_cast<std::size_t>(count++)] = static_cast<Integer>(e.port);
  }
}

void OnSearchReply(const Bytes& reply) {
  // Each answer only while it is awaited: a late handshake answer cannot pass for an
  // identification, nor the other way round.
  if ((CommState == kStateLink && IsLink(reply)) || (CommState == kStateModel && IsModelInfo(reply))) SearchCommStep();
}

void OnSearchTick() {
  switch (CommState) {
    case kStateLink:
      if (TakeRetry(HandshakeRetries) && WriteSearchLink()) break;
      ClosePort();
      NextCommSetting(true);
      break;
    case kStateModel:
      if (TakeRetry(IdentifyRetries)) {
        WriteModelCommand();  // a failed send comes back through OnTrialFailed
      } else {
        ClosePort();
        NextCommSetting(true);
      }
      break;
    default:
      break;
  }
}

void OnTrialFailed() {
  StopWaitTimer();
  ClosePort();
  NextCommSetting(true);
}

}  // namespace ModTestComm
