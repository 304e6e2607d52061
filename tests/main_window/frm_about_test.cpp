/*
 * Checks the About box: that its texts follow the chosen language, that Enter closes it, and what
 * its system-information button does. The language tests use the FrmAboutTest fixture, which puts
 * English back at the end. The button tests narrow PATH to one temporary folder through
 * PathOverride, so the tool lookup sees only what the test put there. Messages go to a
 * ScriptedPrompter, which records them instead of showing them, so the test can check the text,
 * buttons and icon.
 */
#include "main_window/frm_about.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/globals.h"
#include "core/language.h"
#include "dialog_fixture.h"
#include "program_dir.h"
#include "scripted_prompter.h"
#include "view_fixture.h"

namespace {

// A label's or button's caption.
QString Text(const frmAbout& box, const char* name) { return FindControl(&box, name)->property("text").toString(); }

// Runs the test with PATH set to one folder, and puts PATH back afterwards.
class PathOverride {
 public:
  // The old PATH is read before it is replaced, so the destructor can put back exactly the value
  // that was there before, including after a failed assertion.
  explicit PathOverride(const std::string& path) : old_(qgetenv("PATH")) { qputenv("PATH", path.c_str()); }
  ~PathOverride() { qputenv("PATH", old_); }

 private:
  QByteArray old_;
};

}  // namespace

// Tests that switch the language: English again at their end, after a failed assertion too.
class FrmAboutTest : public ViewFixture {};

// A fresh box is built after each SetLanguage call, so its captions come from the language that
// was just set.
TEST_F(FrmAboutTest, ShowsTitleVersionAndTextsInTheCurrentLanguage) {
  const struct {
    int language;
    const char *caption, *version, *ok, *sysInfo;
  } cases[] = {
      {1, "About", "Version 1.0.1", "OK", "&System Info..."},
      {2, "关于", "版本 1.0.1", "确定", "系统信息(&S)..."},
  };
  for (const auto& c : cases) {
    ModFunLang::SetLanguage(c.language);
    frmAbout box;
    EXPECT_EQ(box.windowTitle(), c.caption);
    EXPECT_EQ(Text(box, "lblTitle"), "LRP7140KR_USA");
    EXPECT_EQ(Text(box, "lblVersion"), c.version);
    // The disclaimer and the description are compared with the language table entries rather than
    // with literal text. The non-empty check keeps two missing entries from passing as equal.
    EXPECT_EQ(Text(box, "lblDisclaimer").toStdString(), ModFunLang::GetLangText(2100));
    EXPECT_EQ(Text(box, "lblDescription").toStdString(), ModFunLang::GetLangText(2101));
    EXPECT_FALSE(Text(box, "lblDescription").isEmpty());
    EXPECT_EQ(Text(box, "cmdOK"), c.ok);
    EXPECT_EQ(Text(box, "cmdSysInfo"), c.sysInfo);
    EXPECT_FALSE(box.findChild<QLabel*>("picIcon")->pixmap().isNull());
  }
}

// A plain TEST with its own ProgramDir instead of the fixture. processEvents lets the show take
// effect before the key is sent.
TEST(FrmAbout, EnterClosesIt) {
  ProgramDir dir;
  ModFunLang::SetLanguage(1);
  frmAbout box;
  box.show();
  QApplication::processEvents();
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
}

TEST_F(FrmAboutTest, SystemInformationToolFromPathOrTheMessage) {
  ScriptedPrompter prompter;
  frmAbout box;
  box.show();

  // No tool on the path: the message in the language in use, and the box stays open.
  for (const auto& [language, text] : {std::pair<Integer, const char*>{2, "此时系统信息不可用"},
                                       {1, "System information is not available at this time."}}) {
    ModFunLang::SetLanguage(language);
    prompter.Clear();
    {
      TempDir empty;
      PathOverride path(empty.path());
      box.findChild<QPushButton*>("cmdSysInfo")->click();
    }
    // The prompter is cleared at the start of each pass, so exactly one message per language is
    // expected.
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].text, text);
    EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::None);
    EXPECT_TRUE(box.isVisible());
  }

  // A hardware-information program on the path is started on its own.
  TempDir bin;
  const std::string marker = bin.File("started");
  // The script writes the marker file when it runs. owner_all makes it executable, so the lookup
  // on PATH can start it.
  bin.Write("hardinfo", "#!/bin/sh\necho started > '" + marker + "'\n");
  std::filesystem::permissions(bin.File("hardinfo"), std::filesystem::perms::owner_all);
  {
    PathOverride path(bin.path());
    box.StartSysInfo();
  }
  // Waits up to 100 times 20 ms, about two seconds, because the program is started on its own and
  // writes the marker later.
  for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(std::filesystem::exists(marker));
  // The count is still the one message left from the last pass, so finding the tool adds no
  // message.
  EXPECT_EQ(prompter.shown().size(), 1u);
}
