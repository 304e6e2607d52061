/*
 * Tests QtSerialLink on a pseudo-terminal named as port 161 in the ports section. It checks that
 * the line settings reach the terminal and that received bytes are handed over in one piece once a
 * count is reached. It also checks that a vanished device is reported once, and that open failures
 * are sorted into Gone, Invalid and Busy. Receipt and loss arrive through the Qt event loop, so
 * WaitFor pumps it while polling a condition.
 */
#include "platform/qt_serial_link.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <functional>

#include "platform/port_table.h"
#include "program_dir.h"
#include "pseudo_terminal.h"

namespace {

using Bytes = SerialLink::Bytes;

// Runs the event loop until `done` or `ms` passed.
bool WaitFor(const std::function<bool()>& done, int ms = 2000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // Events are processed for up to 10 ms each turn so the link's handlers run; the 1 ms sleep
  // keeps the loop from spinning.
  while (!done() && std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  // Checked once more after the deadline, so a condition met on the last turn still counts.
  return done();
}
// The condition is never met, so this pumps events for the whole time and lets late reports arrive
// before they are counted.
void Settle(int ms = 100) { WaitFor([] { return false; }, ms); }

// The link on a pseudo-terminal named as port 161 in the "ports" section.
class QtSerialLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.Ok());
    // 162 names a file that does not exist, for the Gone case; the lowercase section name still
    // matches, since ProfileIni ignores case in section names.
    program.Write("language/mysetup.ini", "[ports]\n161=" + pty.SlavePath() + "\n162=" + program.File("missing") + "\n");
    link.SetReceiveHandler([this](const Bytes& b) { got.push_back(b); });
    link.SetLostHandler([this] { ++lost; });
  }

  ProgramDir program;
  PseudoTerminal pty;
  QtSerialLink link;
  std::vector<Bytes> got;
  int lost = 0;
};

TEST_F(QtSerialLinkTest, SettingsReachTheTerminal) {
  // Traced from the checks: handshaking 2 and 3 turn on RTS/CTS, 1 and 3 turn on XON/XOFF, and 0
  // turns on neither. 9600 baud, 8 data bits and no parity hold for every setting.
  for (int hs = 0; hs < 4; ++hs)
    for (int stop : {1, 2}) {
      SCOPED_TRACE("handshaking " + std::to_string(hs) + ", stop bits " + std::to_string(stop));
      ASSERT_TRUE(link.Open({161, hs, stop}).Ok());
      termios tio{};
      ASSERT_EQ(::tcgetattr(pty.Master(), &tio), 0);  // the master reports the slave's settings
      EXPECT_EQ(::cfgetospeed(&tio), B9600);
      EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
      EXPECT_EQ(tio.c_cflag & PARENB, 0u);
      EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, stop == 2);
      EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, hs >= 2);
      EXPECT_EQ((tio.c_iflag & IXON) != 0, hs == 1 || hs == 3);
      EXPECT_EQ((tio.c_iflag & IXOFF) != 0, hs == 1 || hs == 3);
      // Close must free the terminal, because the next turn opens the same port again.
      link.Close();
      EXPECT_FALSE(link.IsOpen());
    }
}

TEST_F(QtSerialLinkTest, DeliversOnceTheThresholdIsReached) {
  ASSERT_TRUE(link.Open({161, 0, 1}).Ok());
  pty.Write({0x41});
  ASSERT_TRUE(WaitFor([&] { return got.size() == 1; })) << "right after opening, one byte is enough";
  EXPECT_EQ(got[0], Bytes{0x41});

  got.clear();
  // The second argument is how many reply bytes to wait for: three bytes stay waiting, and the
  // next four bring the count to seven, past six, so all seven arrive in one call.
  ASSERT_TRUE(link.Send({0x52, 0x00, 0x20, 0x10}, 6));
  EXPECT_EQ(pty.Read(4), (Bytes{0x52, 0x00, 0x20, 0x10}));
  pty.Write({1, 2, 3});
  ASSERT_TRUE(WaitFor([&] { return link.Waiting() == 3; }));
  EXPECT_TRUE(got.empty());
  pty.Write({4, 5, 6, 7});
  ASSERT_TRUE(WaitFor([&] { return got.size() == 1; }));
  EXPECT_EQ(got[0], (Bytes{1, 2, 3, 4, 5, 6, 7})) << "everything waiting, in one piece";

  // What waits before a send is emptied by it.
  got.clear();
  // Ten are asked for and only four arrive. The next Send drops those four before writing, so the
  // two-byte reply after it is delivered alone.
  ASSERT_TRUE(link.Send({0x02}, 10));
  // Takes the sent byte off the master so the later Read(3) sees only the next send.
  pty.Read(1);
  pty.Write({9, 9, 9, 9});
  ASSERT_TRUE(WaitFor([&] { return link.Waiting() == 4; }));
  ASSERT_TRUE(link.Send({0x45, 0x4E, 0x44}, 2));
  EXPECT_EQ(link.Waiting(), 0u);
  EXPECT_EQ(pty.Read(3), (Bytes{0x45, 0x4E, 0x44}));
  pty.Write({0x45, 0x06});
  ASSERT_TRUE(WaitFor([&] { return got.size() == 1; }));
  EXPECT_EQ(got[0], (Bytes{0x45, 0x06}));
}

TEST_F(QtSerialLinkTest, LostPortIsClosedAndReportedOnce) {
  ASSERT_TRUE(link.Open({161, 0, 1}).Ok());
  ASSERT_TRUE(link.Send({0x02}, 17));
  // Closing the master hangs up the slave side, which the link sees as a lost port.
  pty.CloseMaster();  // the cable is pulled
  ASSERT_TRUE(WaitFor([&] { return lost > 0; }));
  // Events keep being pumped before counting, so a second report would be caught.
  Settle();
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(link.IsOpen());
  EXPECT_FALSE(link.Send({0x02}, 17));
  // (Not reopened here: a parallel test may already have been given the freed terminal number.)
  Settle();
  EXPECT_EQ(lost, 1);
}

TEST_F(QtSerialLinkTest, OpenFailuresAreExplained) {
  using F = SerialLink::OpenFailure;
  EXPECT_EQ(link.Open({162, 0, 1}).failure, F::Gone) << "named, but no device there";
  EXPECT_EQ(link.Open({163, 0, 1}).failure, F::Gone) << "no device named";
  // Invalid covers a handshaking value above 3 and zero stop bits.
  EXPECT_EQ(link.Open({161, 5, 1}).failure, F::Invalid);
  EXPECT_EQ(link.Open({161, 0, 0}).failure, F::Invalid);
  ASSERT_TRUE(link.Open({161, 0, 1}).Ok());
  QtSerialLink other;
  EXPECT_EQ(other.Open({161, 0, 1}).failure, F::Busy) << "held by another";
  link.Close();
  EXPECT_TRUE(other.Open({161, 0, 1}).Ok()) << "free again";
  other.Close();

  program.Write("plain", "not a terminal");
  program.Write("language/mysetup.ini", "[ports]\n164=" + program.File("plain") + "\n");
  // Drops what ProfileIni kept from earlier reads, so port 164 in the rewritten file is seen.
  ProfileIni::ClearCache();
  EXPECT_EQ(link.Open({164, 0, 1}).failure, F::Busy) << "there and accessible, yet it would not open as a port";
  EXPECT_FALSE(link.IsOpen());
}

}  // namespace
