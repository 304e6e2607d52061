#include "app/startup.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/frm_splash.h"
#include "core/data_files.h"
#include "core/globals.h"
#include "core/test_data.h"
#include "main_window/frm_main.h"
#include "platform/port_table.h"
#include "platform/profile_ini.h"
#include "platform/qt_timer.h"
#include "platform/qt_window_placement.h"
#include "radio_link/dialogs/load_frm_link.h"
#include "bounded_call.h"
#include "scripted_prompter.h"
#include "temp_dir.h"
#include "virtual_radio_process.h"

namespace {

// A program folder named by LRP_PROGRAM_DIR, holding the language files; the locale is set per
// test through LANG alone.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("language"));
    for (const char* f : {"english.ini", "chinese.ini"})
      std::filesystem::copy_file(std::string(LRP_SOURCE_DIR) + "/language/" + f, dir.File(std::string("language/") + f));
    setenv("LRP_PROGRAM_DIR", dir.path().c_str(), 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_US.UTF-8", 1);
    ProfileIni::ClearCache();
    WindowPlacement::SetStoreForTesting(dir.File("placement.ini"));
    // The system's serial ports: none, unless a test puts devices into this folder.
    std::filesystem::create_directories(dir.File("dev"));
    std::filesystem::create_directories(dir.File("sys"));
    PortTable::SetFoldersForTesting(dir.File("dev"), dir.File("sys"));
  }
  void TearDown() override {
    for (const QPointer<QTimer>& poll : polls_) delete poll.data();
    if (MainForm()) MainForm()->close();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unsetenv("LRP_PROGRAM_DIR");
    WindowPlacement::SetStoreForTesting("");
    PortTable::SetFoldersForTesting("", "");
    ProfileIni::ClearCache();
  }

  void CopyBuiltPictures() {
    for (const char* f : {"StartE.jpg", "StartC.jpg"})
      std::filesystem::copy_file(std::string(LRP_BIN_DIR) + "/" + f, dir.File(f));
  }
  // Pictures of their own sizes, so the test can tell which one the splash shows.
  void WriteTellingPictures() {
    QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(dir.File("StartE.jpg")));
    QImage(30, 20, QImage::Format_RGB32).save(QString::fromStdString(dir.File("StartC.jpg")));
  }
  static QLabel* Picture(frmSplash* splash) { return splash->findChild<QLabel*>("picLogo"); }
  std::string SetupValue(const char* key) const {
    return ProfileIni::ReadString(dir.File("language/mysetup.ini"), "language", key);
  }
  // Acts on the first-run test once it is shown modally (polled from the event loop).
  void WhenLinkTestShows(std::function<void(LoadFrmLink*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<LoadFrmLink*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        poll->stop();
        poll->deleteLater();
        act(dialog);
        return;
      }
    });
    poll->start(20);
    polls_.push_back(poll);  // one that never acted goes at the test's end
  }

  TempDir dir;
  ScriptedPrompter prompter;
  std::vector<QPointer<QTimer>> polls_;
};

}  // namespace

TEST_F(StartupTest, ReachesTheMainWindowThroughTheSplash) {
  CopyBuiltPictures();
  frmSplash* splash = Startup::Run();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(Picture(splash)->pixmap().size(), QSize(560, 340)) << "the built picture";
  auto* timer = splash->findChild<QTimer*>("Timer1");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 2000);
  EXPECT_EQ(MainForm(), nullptr) << "only the splash until it closes";

  QTest::mouseClick(Picture(splash), Qt::LeftButton);
  ASSERT_NE(MainForm(), nullptr);
  EXPECT_TRUE(MainForm()->isVisible());
  EXPECT_FALSE(splash->isVisible());
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(ModMain::ModelName, "VZ7140KR");
}

TEST_F(StartupTest, TheTimerOpensTheMainWindowOnce) {
  CopyBuiltPictures();
  frmSplash* splash = Startup::Run();
  ASSERT_NE(splash, nullptr);
  splash->Timer1_Timer();
  frmMain* main = MainForm();
  ASSERT_NE(main, nullptr);
  splash->picLogo_Click();  // a click that arrives late opens no second window
  EXPECT_EQ(MainForm(), main);
  int mainWindows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) mainWindows += w->objectName() == "frmMain";
  EXPECT_EQ(mainWindows, 1);
}

// Without a picture the main window opens as soon as the event loop runs: after the whole
// start-up, whose last steps (factory mode, option flags) its load relies on.
TEST_F(StartupTest, WithoutAPictureTheMainWindowOpensOnceStartUpIsDone) {
  ASSERT_NE(Startup::Run(), nullptr);
  EXPECT_EQ(MainForm(), nullptr);
  QApplication::processEvents();
  ASSERT_NE(MainForm(), nullptr);
  EXPECT_TRUE(MainForm()->isVisible());
}

// Every file start-up reads, a named pipe or a link to /dev/zero: start-up passes over each at
// once, as over a missing file, and reaches the main window. (A hang fails by the time limit.)
TEST_F(StartupTest, FilesThatAreNotFilesNeverHoldUpTheStart) {
  std::filesystem::create_directories(dir.File("Init"));
  for (const NotAFile kind : {NotAFile::Pipe, NotAFile::Device}) {
    SCOPED_TRACE(Name(kind));
    for (const char* f : {"StartE.jpg", "Setting.ini", "BatchFun.ini", "TestData.ini", "language/mysetup.ini",
                          "Init/VZ714KR_0.dat", "Init/VZ714KR_0.fre"})
      MakeNotAFile(kind, dir.File(f));
    frmSplash* splash = Startup::Run();
    ASSERT_NE(splash, nullptr);
    splash->Timer1_Timer();
    ASSERT_NE(MainForm(), nullptr);
    EXPECT_TRUE(MainForm()->isVisible());
    EXPECT_FALSE(ModTestData::TestMode);
    EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 1) << "the defaults' single channel";
    MainForm()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(std::filesystem::is_regular_file(dir.File("Setting.ini"))) << "the close replaced the entry";
  }
}

TEST_F(StartupTest, TheSystemLocaleChoosesLanguageAndPicture) {
  WriteTellingPictures();
  const struct {
    const char* lang;
    int language;
  } cases[] = {
      {"zh_CN.UTF-8", 2}, {"zh_CN.GBK", 2}, {"zh_TW.UTF-8", 1}, {"en_US.UTF-8", 1}, {"de_DE.UTF-8", 1}, {"C", 1},
  };
  for (const auto& c : cases) {
    setenv("LANG", c.lang, 1);
    frmSplash* splash = Startup::Run();
    ASSERT_NE(splash, nullptr) << c.lang;
    EXPECT_EQ(ModGlobeV::Language, c.language) << c.lang;
    EXPECT_EQ(Picture(splash)->pixmap().size(), c.language == 2 ? QSize(30, 20) : QSize(40, 30)) << c.lang;
    EXPECT_TRUE(frmSplash::PictureFile().endsWith(c.language == 2 ? "/StartC.jpg" : "/StartE.jpg"));
    splash->Timer1_Timer();
    ASSERT_NE(MainForm(), nullptr);
    EXPECT_EQ(MainForm()->MenuItem("mnuFile")->text(), c.language == 2 ? "文件(&F)" : "&File") << c.lang;
    MainForm()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(StartupTest, SettingsFilesAtStartAndAtClose) {
  ASSERT_NE(Startup::Run(), nullptr);
  // No BatchFun.ini: created with the default field selection.
  EXPECT_EQ(dir.Read("BatchFun.ini"), std::string(20, '\x01') + '\x00');
  // No Setting.ini: the flags 1, 1, 1, 0 until the close writes them.
  EXPECT_FALSE(std::filesystem::exists(dir.File("Setting.ini")));
  // No mysetup.ini: the port is written back all the same.
  EXPECT_EQ(ProfileIni::ReadString(dir.File("language/mysetup.ini"), "language", "comPort"), "0");
  QApplication::processEvents();
  ASSERT_NE(MainForm(), nullptr);
  MainForm()->close();
  EXPECT_EQ(dir.Read("Setting.ini"), std::string("\x01\x00\x01\x00\x01\x00\x00\x00", 8));
}

// The first-run link test, end to end: the virtual radio, named as an extra port, answers the
// test's handshake through QSerialPort; the flag is cleared and the main window opens, and the
// next start goes straight to the splash.
TEST_F(StartupTest, FirstRunTestPassesWithTheVirtualRadioAndOpensTheMainWindow) {
  QtTimerFactory timers;
  Timers::Install(&timers);
  VirtualRadioProcess tool(dir.File("radio"));
  ASSERT_TRUE(tool.Ready());
  dir.Write("language/mysetup.ini", "[language]\nIsFirstRun=1\ncomPort=1\n[ports]\n161=" + dir.File("radio") + "\n");

  bool shown = false;
  int selected = 0;
  WhenLinkTestShows([&](LoadFrmLink* dialog) {
    shown = true;
    selected = dialog->findChild<QComboBox*>("Combo1")->currentData().toInt();
    dialog->findChild<QPushButton*>("Command1")->click();
  });
  frmSplash* splash = Startup::Run();
  ASSERT_TRUE(shown);
  EXPECT_EQ(selected, 161) << "the only port the system has";
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(SetupValue("IsFirstRun"), "0");
  EXPECT_EQ(SetupValue("comPort"), "161");
  splash->Timer1_Timer();
  ASSERT_NE(MainForm(), nullptr);
  EXPECT_TRUE(MainForm()->isVisible());
  MainForm()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  shown = false;
  WhenLinkTestShows([&](LoadFrmLink* dialog) {
    shown = true;
    dialog->reject();
  });
  EXPECT_NE(Startup::Run(), nullptr);
  EXPECT_FALSE(shown) << "the test has passed once";
  Timers::Install(nullptr);
}

// Closing the first-run test before a radio answered ends the program before any other window,
// and nothing is written to the settings file.
TEST_F(StartupTest, CancelledFirstRunTestEndsTheProgram) {
  QtTimerFactory timers;
  Timers::Install(&timers);
  const std::string setup = "[language]\nIsFirstRun=1\ncomPort=34\n";
  dir.Write("language/mysetup.ini", setup);
  dir.Write("dev/ttyUSB1", "");
  WhenLinkTestShows([](LoadFrmLink* dialog) { dialog->findChild<QPushButton*>("Command2")->click(); });
  EXPECT_EQ(Startup::Run(), nullptr);
  EXPECT_EQ(MainForm(), nullptr);
  EXPECT_EQ(dir.Read("language/mysetup.ini"), setup);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  Timers::Install(nullptr);
}

// A saved port the system no longer lists gives way to the first one it lists, written back.
TEST_F(StartupTest, AGoneSavedPortIsReplacedByTheFirstListed) {
  dir.Write("language/mysetup.ini", "[language]\ncomPort=3\n");
  dir.Write("dev/ttyACM0", "");
  dir.Write("dev/ttyUSB2", "");
  ASSERT_NE(Startup::Run(), nullptr);
  EXPECT_EQ(ModGlobeV::ComPort, 35);
  EXPECT_EQ(ProfileIni::ReadString(dir.File("language/mysetup.ini"), "language", "comPort"), "35");
}

// The model template gives new data its channels 1 to 4, or every channel when mysetup.ini has
// FactoryFres: the setting is read before the program's data are first made.
TEST_F(StartupTest, TheTemplateGivesEveryChannelOnlyWithFactoryFres) {
  ::DataImage image;
  image.ChannelCount = 3;
  ModPreFile::ChannelArray channels{};
  for (int i = 0; i < 3; ++i) {
    channels[static_cast<std::size_t>(i)].Used = 1;
    channels[static_cast<std::size_t>(i)].Number = static_cast<Integer>(1 + 4 * i);  // 1, 5, 9
  }
  std::filesystem::create_directories(dir.File("Init"));
  dir.Write("Init/VZ714KR_0.dat", ToBytes(image));
  dir.Write("Init/VZ714KR_0.fre", ModPreFile::ChannelFileBytes(channels, 3));
  for (const auto& [factoryFres, numbers] : {std::pair<int, std::vector<int>>{0, {1}}, {1, {1, 5, 9}}}) {
    SCOPED_TRACE(factoryFres);
    dir.Write("language/mysetup.ini", "[language]\nFactoryFres=" + std::to_string(factoryFres) + "\n");
    ProfileIni::ClearCache();
    ASSERT_NE(Startup::Run(), nullptr);
    std::vector<int> loaded;
    for (int i = 0; i < ModGlobeV::DataImage.ChannelCount; ++i)
      loaded.push_back(ModGlobeV::ChannelList[static_cast<std::size_t>(i)].Number);
    EXPECT_EQ(loaded, numbers);
    QApplication::processEvents();  // no picture: the main window opens now
    if (MainForm()) MainForm()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ModGlobeV::FactoryFres = 0;
}

// The factory marker file beside the program switches the test-data menu item and tree page on.
TEST_F(StartupTest, TheFactoryMarkerShowsTheTestDataPage) {
  for (const bool marker : {true, false}) {
    std::filesystem::remove(dir.File("TestData.ini"));
    if (marker) dir.Write("TestData.ini", std::string(ModTestData::kMarkerText));
    ASSERT_NE(Startup::Run(), nullptr);
    EXPECT_EQ(ModTestData::TestMode, marker);
    QApplication::processEvents();  // no picture: the main window opens now
    ASSERT_NE(MainForm(), nullptr);
    EXPECT_EQ(MainForm()->MenuItem("mnuTestData")->isVisible(), marker);
    MainForm()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
