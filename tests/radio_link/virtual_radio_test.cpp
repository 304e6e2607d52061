// End to end: the program's serial link on QSerialPort talks to tools/virtual_radio through a
// pseudo-terminal, twice, closing and reopening the port in between as the program does around
// every exchange.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/qt_serial_link.h"
#include "program_dir.h"
#include "radio_link/serial_frames.h"

#ifndef VIRTUAL_RADIO_PATH
#error "VIRTUAL_RADIO_PATH must be defined by the build"
#endif

namespace {

using Bytes = SerialLink::Bytes;

// Runs the virtual radio tool as a child process. The tool creates a pseudo-terminal, prints its
// /dev/pts path, and links it at a path in a temporary program directory. The setup file maps port
// 161 to that link, so QtSerialLink opens it. Memory is seeded with Pattern, address*13 plus the
// high byte, mod 256. Two rounds each open the port, handshake, identify, read, write or read
// back, end, and close. Afterwards the tool's memory file must hold the written block and the link
// must be gone.
std::uint8_t Pattern(int address) { return static_cast<std::uint8_t>(address * 13 + (address >> 8)); }

class VirtualRadio : public ::testing::Test {
 protected:
  void SetUp() override {
    Bytes memory(0x8000);
    for (int a = 0; a < 0x8000; ++a) memory[a] = Pattern(a);
    program.Write("radio.bin", memory);
    tool.setProgram(VIRTUAL_RADIO_PATH);
    tool.setArguments({"--link", QString::fromStdString(program.File("radio")), "--memory",
                       QString::fromStdString(program.File("radio.bin")), "--version", "V100"});
    tool.start();
    ASSERT_TRUE(tool.waitForStarted(5000));
    // The tool's first output line is the pseudo-terminal path.
    ASSERT_TRUE(tool.waitForReadyRead(5000));
    const std::string pts = tool.readLine().trimmed().toStdString();
    // rfind at position 0 tests only for the prefix.
    ASSERT_EQ(pts.rfind("/dev/pts/", 0), 0u) << pts;
    ASSERT_EQ(std::filesystem::read_symlink(program.File("radio")).string(), pts);
    // Maps port 161 to the tool's link path, so the link opens the pseudo-terminal.
    program.Write("language/mysetup.ini", "[ports]\n161=" + program.File("radio") + "\n");

    link.SetReceiveHandler([this](const Bytes& b) { got.push_back(b); });
    link.SetLostHandler([this] { ++lost; });
  }
  void TearDown() override {
    // Terminates the tool only if a test left it running.
    if (tool.state() != QProcess::NotRunning) {
      tool.terminate();
      tool.waitForFinished(5000);
    }
  }

  // Sends a frame and waits for the delivery of its echo and reply.
  Bytes Exchange(const ModCommFun::Frame& frame) {
    got.clear();
    if (!ModCommFun::SendFrame(link, frame)) return {};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (got.empty() && std::chrono::steady_clock::now() < end) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(1);
    }
    return got.empty() ? Bytes{} : got.front();
  }

  ProgramDir program;
  QProcess tool;
  QtSerialLink link;
  std::vector<Bytes> got;
  int lost = 0;
};

TEST_F(VirtualRadio, TwoExchangesThroughARealSerialPort) {
  Bytes block(16);
  for (int i = 0; i < 16; ++i) block[i] = static_cast<std::uint8_t>(0xF0 - i);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("exchange " + std::to_string(round + 1));
    ASSERT_TRUE(link.Open({161, 0, 1}).Ok());

    Bytes reply = Exchange(ModCommFun::LinkFrame());
    EXPECT_EQ(reply, (Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'V', 'Z', 0x06}));
    EXPECT_TRUE(ModCommFun::IsLink(reply));

    ASSERT_TRUE(ModCommFun::IsModelInfo(Exchange(ModCommFun::ModelCommandFrame())));
    EXPECT_EQ(ModMain::ModelId, "VZ714KR");
    EXPECT_EQ(ModMain::VersionId, "V100");

    ModCommFun::CurrentAddress = 0x0020;
    reply = Exchange(ModCommFun::ReadCommandFrame(0x0020));
    ASSERT_TRUE(ModCommFun::IsReadData(reply));
    // Address 0x20 holds 416 mod 256 = 0xA0, and each following byte adds 13.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(reply[8 + i], Pattern(0x20 + i));

    // The first exchange writes a block, the second reads it back.
    ModCommFun::CurrentAddress = 0x0100;
    // The write in round 0 is read back in round 1, after the port has been closed and reopened.
    if (round == 0) {
      EXPECT_TRUE(ModCommFun::IsAck(Exchange(ModCommFun::WriteCommandFrame(0x0100, block.data()))));
    } else {
      reply = Exchange(ModCommFun::ReadCommandFrame(0x0100));
      ASSERT_TRUE(ModCommFun::IsReadData(reply));
      EXPECT_EQ(Bytes(reply.begin() + 8, reply.begin() + 24), block);
    }
    EXPECT_TRUE(ModCommFun::IsAck(Exchange(ModCommFun::EndFrame())));
    link.Close();
  }
  EXPECT_EQ(lost, 0);

  // The tool keeps what was written in its memory file.
  tool.terminate();
  ASSERT_TRUE(tool.waitForFinished(5000));
  const std::string memory = program.Read("radio.bin");
  ASSERT_EQ(memory.size(), 0x8000u);
  EXPECT_EQ(Bytes(memory.begin() + 0x100, memory.begin() + 0x110), block);
  // symlink_status, unlike status, finds the link itself even when the pseudo-terminal it points
  // to is gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(program.File("radio"))))
      << "the link goes with the tool";
}

}  // namespace
