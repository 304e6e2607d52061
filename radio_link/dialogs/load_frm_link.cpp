/*
 * Builds the initial-setup dialog: help text, a port list refreshed every kRefreshMs, and OK /
 * Cancel. OK saves the chosen port, opens the link with the current handshaking and stop bits,
 * sends the link frame and starts LinkWaitTimer_. A reply that passes IsLink2 stops that wait,
 * clears IsFirstRun and starts EndTimer_, which accepts the dialog after kCloseDelayMs. If the
 * wait runs out, an error box appears and the dialog stays open for another try; every close
 * passes through done(), which stops the timers and closes the link.
 */
#include "radio_link/dialogs/load_frm_link.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/prompter.h"
#include "platform/qt_serial_link.h"
#include "platform/timer.h"
#include "radio_link/dialogs/port_list.h"
#include "radio_link/serial_frames.h"
#include "radio_link/set_comm.h"

namespace {

// "PROGRAM", answered after the cable's echo by "VZ" 06.
const ModCommFun::Frame kLinkFrame = ModCommFun::LinkFrame();

// Timers::Create may give no timer; Start and Stop below then do nothing, so no timer is required.
std::unique_ptr<Timer> MakeTimer(bool singleShot, std::function<void()> callback) {
  std::unique_ptr<Timer> t = Timers::Create();
  if (t) {
    t->SetSingleShot(singleShot);
    t->SetCallback(std::move(callback));
  }
  return t;
}

void Start(const std::unique_ptr<Timer>& t, int ms) {
  if (t) t->Start(ms);
}
void Stop(const std::unique_ptr<Timer>& t) {
  if (t) t->Stop();
}

}  // namespace

// Without a link supplied the dialog makes and owns its own; a supplied link stays the caller's.
LoadFrmLink::LoadFrmLink(SerialLink* link, QWidget* parent) : QDialog(parent), link_(link) {
  ModFunLang::UseLanguageFont(this);
  if (!link_) {
    ownLink_ = std::make_unique<QtSerialLink>();
    link_ = ownLink_.get();
  }
  setObjectName("LoadFrmLink");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Text1_ = new QPlainTextEdit(this);
  Text1_->setObjectName("Text1");
  Text1_->setReadOnly(true);
  Text1_->setMinimumHeight(150);
  Label1_ = new QLabel("Com Port", this);
  Label1_->setObjectName("Label1");
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName("Combo1");
  Combo1_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Combo1_->setMinimumContentsLength(22);
  Command1_ = new QPushButton("&OK", this);
  Command1_->setObjectName("Command1");
  Command1_->setDefault(true);
  Command2_ = new QPushButton("&Cancel", this);
  Command2_->setObjectName("Command2");

  auto* portRow = new QHBoxLayout;
  portRow->addWidget(Label1_);
  portRow->addWidget(Combo1_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1_);
  buttons->addWidget(Command2_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1_, 1);
  layout->addLayout(portRow);
  layout->addLayout(buttons);
  setMinimumSize(460, 300);

  LinkWaitTimer_ = MakeTimer(true, [this] { LinkWaitTimer_Timer(); });
  EndTimer_ = MakeTimer(true, [this] { EndTimer_Timer(); });
  ReShowComPortTimer_ = MakeTimer(false, [this] { ReShowComPortTimer_Timer(); });
  // The destructor clears both handlers, so a link that outlives the dialog no longer calls into
  // it.
  link_->SetReceiveHandler([this](const Bytes& bytes) { MSComm1_OnComm(bytes); });
  // A port lost under the handshake: the answer does not come, and the wait says so.
  link_->SetLostHandler([] {});

  // Only the user's pick: the refresh's own selection is no click.
  connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  Form_Load();
}

LoadFrmLink::~LoadFrmLink() {
  Form_Unload();
  link_->SetReceiveHandler({});
  link_->SetLostHandler({});
}

void LoadFrmLink::Form_Load() {
  // The window's font follows the language; its captions are the same in both languages.
  ModFunLang::ApplyFormLanguage(this);
  setWindowTitle("Initial Setup");
  ShowHelpText();
  Stop(LinkWaitTimer_);
  // Unlike the port dialog, here ModGlobeV::ComPort itself follows the refreshed list.
  ModGlobeV::ComPort = static_cast<Integer>(ModSetComm2::FillPortList(Combo1_, ModGlobeV::ComPort));
  Start(ReShowComPortTimer_, kRefreshMs);
}

void LoadFrmLink::ShowHelpText() {
  auto msg = [](const char* key) { return ModFunLang::GetMsgText(key); };
  const std::string text = msg("9014") + "\r\n\r\n" + msg("9010") + "\r\n" + msg("9011") + "\r\n" + msg("9012") +
                           "\r\n" + msg("9013");
  Text1_->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
}

void LoadFrmLink::Combo1_Click() { ModGlobeV::ComPort = static_cast<Integer>(ModSetComm2::ChosenPort(Combo1_)); }

void LoadFrmLink::Command1_Click() {
  Stop(LinkWaitTimer_);  // a wait of an earlier OK no longer counts
  ModGlobeV::ComPort = static_cast<Integer>(ModSetComm2::ChosenPort(Combo1_));
  // Port 0 (nothing chosen) is not written to the file.
  if (ModGlobeV::ComPort != 0) ModSetComm2::SaveComPort();
  if (initComm2()) WriteLink2();
}

void LoadFrmLink::Command2_Click() { reject(); }

void LoadFrmLink::ReShowComPortTimer_Timer() {
  ModGlobeV::ComPort = static_cast<Integer>(ModSetComm2::FillPortList(Combo1_, ModGlobeV::ComPort));
}

bool LoadFrmLink::initComm2() {
  const SerialLink::OpenResult why =
      link_->Open({ModGlobeV::ComPort, ModGlobeV::Handshaking, ModGlobeV::StopBit});
  if (why.Ok()) return true;
  // When no reason text comes back, only the fixed line is shown.
  const std::string reason = ModSetComm2::OpenFailureText(why, ModGlobeV::ComPort);
  const std::string text = "Cannot Open Communication Port.";
  Prompter::MsgBox(reason.empty() ? text : text + "\r\n\r\n" + reason, Prompter::Buttons::Ok, Prompter::Icon::Critical);
  return false;
}

void LoadFrmLink::WriteLink2() {
  // A failed send has closed the port; the wait then reports that no answer came.
  link_->Send(kLinkFrame.bytes, kLinkFrame.Threshold());
  Start(LinkWaitTimer_, kReplyTimeoutMs);
}

bool LoadFrmLink::IsLink2(const Bytes& bytes) {
  const std::size_t echo = kLinkFrame.bytes.size();
  // Only the reply's length and the three bytes after the echo are checked, not the echoed bytes:
  // the reply must be exactly the threshold long, with 'V', 'Z' and ACK starting at the frame's
  // length.
  return bytes.size() == static_cast<std::size_t>(kLinkFrame.Threshold()) && bytes[echo] == 'V' &&
         bytes[echo + 1] == 'Z' && bytes[echo + 2] == ModCommFun::kAck;
}

void LoadFrmLink::MSComm1_OnComm(const Bytes& bytes) {
  // Anything else is dropped; the running wait reports the failure.
  if (!IsLink2(bytes)) return;
  Stop(LinkWaitTimer_);
  // A matching answer marks the setup done for the program.
  ModGlobeV::IsFirstRun = false;
  // The dialog closes only after kCloseDelayMs, not on the reply itself.
  Start(EndTimer_, kCloseDelayMs);
}

void LoadFrmLink::LinkWaitTimer_Timer() {
  Stop(LinkWaitTimer_);
  // The port stays open: the user may pick another port and press OK again.
  Prompter::MsgBox("Communication Error!");
}

void LoadFrmLink::EndTimer_Timer() {
  Stop(EndTimer_);
  accept();
}

void LoadFrmLink::Form_Unload() {
  Stop(ReShowComPortTimer_);
  Stop(LinkWaitTimer_);
  Stop(EndTimer_);
  // Only an open link is closed, so a dialog closed before any OK leaves the link alone.
  if (link_->IsOpen()) link_->Close();
}

void LoadFrmLink::done(int result) {
  // Any close, whether accept, reject or the close box, stops the timers and the link first.
  Form_Unload();
  QDialog::done(result);
}

namespace RadioLinkQt {

void ShowLoadFrmLink() {
  LoadFrmLink dialog;
  dialog.exec();
}

}  // namespace RadioLinkQt
