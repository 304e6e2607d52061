/*
 * Tests how PortTable maps COM numbers to device paths, lists the ports that are present and
 * explains why a device would not open, all against a fake device tree in a temporary folder. The
 * fixture points PortTable at that folder's dev and sys before each test and clears the setting
 * afterwards, so each test sees only the nodes it creates. Device makes an empty file that stands
 * for a node. Uart adds the sysfs type file that decides whether a ttyS node counts. Ports writes
 * the settings file whose Ports section names further ports.
 */
#include "platform/port_table.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "program_dir.h"

namespace {

namespace fs = std::filesystem;

// A fake /dev and /sys: device files are plain files; a ttyS node is a real UART when its sysfs
// "type" says so.
class PortTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PortTable::SetFoldersForTesting(dev.File("dev"), dev.File("sys"));
    fs::create_directories(dev.File("dev"));
    fs::create_directories(dev.File("sys/class/tty"));
  }
  void TearDown() override { PortTable::SetFoldersForTesting("", ""); }

  void Device(const std::string& name) { dev.Write("dev/" + name, ""); }
  void Uart(int index, const std::string& type) {
    Device("ttyS" + std::to_string(index));
    // With an empty type no type file is written, which models a node with no serial driver behind
    // it.
    if (!type.empty()) dev.Write("sys/class/tty/ttyS" + std::to_string(index) + "/type", type + "\n");
  }
  // Each call replaces the whole settings file, so the last call in a test decides every extra
  // port.
  void Ports(const std::string& lines) { program.Write("language/mysetup.ini", "[language]\ncomPort=1\n[Ports]\n" + lines); }
  std::string D(const std::string& name) const { return dev.File("dev/" + name); }

  ProgramDir program;
  TempDir dev;
};

TEST_F(PortTableTest, NumbersNameTheirDevices) {
  Ports("161=/dev/pts/4\n255 = /tmp/radio \n");
  // The fixed ranges traced here are: 1 to 32 are ttyS0 to ttyS31, 33 to 96 are ttyUSB0 to
  // ttyUSB63, and 97 to 160 are ttyACM0 to ttyACM63. Higher numbers come only from the Ports
  // section, whose keys and values are read trimmed (" 255 = /tmp/radio "). The unnamed 162, and
  // 0, 256 and -1, all give an empty path.
  const std::pair<int, std::string> cases[] = {
      {1, D("ttyS0")},     {32, D("ttyS31")},    {33, D("ttyUSB0")}, {96, D("ttyUSB63")},
      {97, D("ttyACM0")},  {160, D("ttyACM63")}, {161, "/dev/pts/4"}, {255, "/tmp/radio"},
      {162, ""},           {0, ""},              {256, ""},           {-1, ""},
  };
  for (const auto& [port, path] : cases) EXPECT_EQ(PortTable::DevicePath(port), path) << port;
  // PortText adds the path in parentheses only when DevicePath gives one, so 300, with no device,
  // shows just the number.
  EXPECT_EQ(PortTable::PortText(33), "COM33 (" + D("ttyUSB0") + ")");
  EXPECT_EQ(PortTable::PortText(161), "COM161 (/dev/pts/4)");
  EXPECT_EQ(PortTable::PortText(300), "COM300");
}

TEST_F(PortTableTest, ListsPresentPortsUsbAcmExtrasThenRealUarts) {
  Uart(0, "4");    // a 16550A
  Uart(1, "0");    // a phantom: PORT_UNKNOWN
  Uart(2, "");     // no type and no serial driver behind the node
  Uart(31, "4");
  Device("ttyUSB1");
  Device("ttyUSB0");
  Device("ttyACM63");
  Device("ttyXYZ0");
  dev.Write("extra/radio", "");
  // 170 and 161 both name one existing file and both are listed; 162 names a file that does not
  // exist.
  Ports("170=" + dev.File("extra/radio") + "\n161=" + dev.File("extra/radio") + "\n162=" + dev.File("extra/missing") + "\n");

  std::vector<int> ports;
  std::vector<std::string> texts;
  for (const auto& e : PortTable::List()) {
    ports.push_back(e.port);
    texts.push_back(e.text);
    EXPECT_EQ(e.path, PortTable::DevicePath(e.port));
  }
  // The order is USB by number (ttyUSB0 is 33 and ttyUSB1 is 34, though they were made in the
  // other order), then ACM (ttyACM63 is 160), then extras by number, then the typed, nonzero ttyS
  // nodes (ttyS0 is 1, ttyS31 is 32). ttyS1, ttyS2 and ttyXYZ0 are left out.
  EXPECT_EQ(ports, (std::vector<int>{33, 34, 160, 161, 170, 1, 32}));
  EXPECT_EQ(texts.front(), "COM33 (" + D("ttyUSB0") + ")");
  EXPECT_EQ(texts[3], "COM161 (" + dev.File("extra/radio") + ")");
  EXPECT_TRUE(PortTable::IsPresent(1));
  for (int port : ports) EXPECT_TRUE(PortTable::IsPresent(port)) << port << " is listed";
  EXPECT_FALSE(PortTable::IsPresent(2)) << "a phantom ttyS is not a port";
  EXPECT_FALSE(PortTable::IsPresent(3)) << "a ttyS without a serial driver behind it";
  EXPECT_FALSE(PortTable::IsPresent(162)) << "an extra whose device is missing";
  EXPECT_FALSE(PortTable::IsPresent(35));
}

TEST_F(PortTableTest, NoSectionNoExtras) {
  // comPort=161 only chooses a port; without a Ports section 161 maps to no device, and ttyACM0 is
  // the one port listed.
  program.Write("language/mysetup.ini", "[language]\ncomPort=161\n");
  Device("ttyACM0");
  ASSERT_EQ(PortTable::List().size(), 1u);
  EXPECT_EQ(PortTable::DevicePath(161), "");
}

// Runs `body` in a child process as the user "nobody" and gives back its exit code, so the
// permission case can be seen also when the tests run as root.
int AsNobody(const std::function<int()>& body) {
  const passwd* nobody = ::getpwnam("nobody");
  // The -1 returned here equals no expected code, so a missing account makes the test fail.
  if (!nobody) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Groups and gid are changed first, because once setuid drops root the process may no longer
    // change them. Exit code 100 marks that the switch itself failed.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PortTableTest, OpenFailureIsExplained) {
  using F = SerialLink::OpenFailure;
  Device("ttyUSB0");
  // A missing node, an empty path and a link to a missing node all count as Gone. A node that
  // exists and that this user may open is Busy.
  EXPECT_EQ(PortTable::ExplainOpenFailure(D("ttyUSB9")).failure, F::Gone);
  EXPECT_EQ(PortTable::ExplainOpenFailure("").failure, F::Gone);
  fs::create_symlink(D("ttyUSB9"), D("dangling"));
  EXPECT_EQ(PortTable::ExplainOpenFailure(D("dangling")).failure, F::Gone);
  EXPECT_EQ(PortTable::ExplainOpenFailure(D("ttyUSB0")).failure, F::Busy) << "there and accessible: held elsewhere";

  // A device of root's group, for its group only, and one for its owner only.
  const group* g = ::getgrnam("dialout");
  // Without a dialout group, root's own group (gid 0) is used, and its name is looked up for the
  // comparison.
  const gid_t gid = g ? g->gr_gid : 0;
  const std::string groupName = g ? "dialout" : ::getgrgid(0)->gr_name;
  Device("ttyUSB1");
  Device("ttyUSB2");
  ASSERT_EQ(::chown(D("ttyUSB1").c_str(), 0, gid), 0);
  ::chmod(D("ttyUSB1").c_str(), 0660);
  ::chmod(D("ttyUSB2").c_str(), 0600);
  ::chmod(dev.path().c_str(), 0755);
  ::chmod(dev.File("dev").c_str(), 0755);
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to create a device this user may not open";

  auto code = [](const SerialLink::OpenResult& r, const std::string& expectGroup) {
    // Packs both answers into one exit code: the failure value times ten, plus one when the named
    // group is the expected one.
    return static_cast<int>(r.failure) * 10 + (r.group == expectGroup ? 1 : 0);
  };
  const std::string usb1 = D("ttyUSB1"), usb2 = D("ttyUSB2");
  // ttyUSB1 is mode 0660 in the chosen group, so the explanation names that group.
  EXPECT_EQ(AsNobody([&] { return code(PortTable::ExplainOpenFailure(usb1), groupName); }),
            static_cast<int>(F::Permission) * 10 + 1)
      << "names the group whose members may open it";
  // ttyUSB2 is 0600, so no group may open it and the expected group name is empty.
  EXPECT_EQ(AsNobody([&] { return code(PortTable::ExplainOpenFailure(usb2), ""); }),
            static_cast<int>(F::Permission) * 10 + 1)
      << "no group to name when the group may not open it either";
}

}  // namespace
