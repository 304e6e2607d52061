#pragma once
// Dialog tests on the offscreen platform: the program's state as start-up leaves it (the
// program's own initialiser), in a temporary program folder with the real language files, in
// English unless a test switches; a scripted prompter and file dialogs, a counting main window,
// the manual clock for timers and a system without serial ports until a test adds one. The
// dialog under test is built by Open<D>() and never shown unless the test shows it; its controls
// are found by objectName.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/dialog_view.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/test_data.h"
#include "counting_window.h"
#include "platform/ansi_codec.h"
#include "platform/manual_clock.h"
#include "platform/port_table.h"
#include "program_dir.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompter.h"

// A form's control by objectName ("Combo1(3)"); a failed expectation when it has none.
template <class T = QWidget>
T* FindControl(const QWidget* form, const QString& name) {
  T* control = form ? form->findChild<T*>(name) : nullptr;
  EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
  return control;
}
template <class T = QWidget>
T* FindControl(const QWidget* form, const char* base, int index) {
  return FindControl<T>(form, QString::fromStdString(ControlName(base, index)));
}

// The form shows what the view holds: its caption and, for every control the view names, what
// a control of its kind shows (text, list and selection, tick, tab captions; visibility and
// enabled state where the view sets them).
inline void ExpectShowsView(const QWidget* form, const DialogView& view) {
  const DialogView shown = ViewControls::ReadControls(form);
  EXPECT_EQ(shown.caption, view.caption) << "window caption";
  for (const auto& [name, expected] : view.Controls()) {
    SCOPED_TRACE(name);
    const ControlView* actual = shown.Find(name);
    if (!actual) {
      ADD_FAILURE() << "no control " << name;
      continue;
    }
    const QWidget* w = form->findChild<QWidget*>(QString::fromStdString(name));
    const bool list = qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
                      qobject_cast<const QListWidget*>(w);
    if (list) {
      EXPECT_EQ(actual->items, expected.items);
      EXPECT_EQ(actual->index, expected.index);
    } else {
      EXPECT_EQ(actual->text, expected.text);
    }
    if (qobject_cast<const QCheckBox*>(w)) {
      EXPECT_EQ(actual->checked, expected.checked);
    }
    if (expected.visible) {
      EXPECT_EQ(actual->visible, expected.visible);
    }
    if (expected.enabled) {
      EXPECT_EQ(actual->enabled, expected.enabled);
    }
  }
}

class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
    UseLanguage(1);
    // The records as a fresh process holds them: what the defaults leave to the model template
    // (absent from the test's program folder) starts as zeros, not as an earlier test left it.
    ModGlobeV::DataImage = {};
    ModGlobeV::FunctionEdit = {};
    ModGlobeV::OptionEdit = {};
    ModMain::InitProgramState();
    ModTestData::TestMode = false;
    DialogView::TakeMissingReads();
    MainWindow::InstallHooks(&window);
    Timers::Install(&clock);
    std::filesystem::create_directories(devices.File("dev"));
    std::filesystem::create_directories(devices.File("sys/class/tty"));
    PortTable::SetFoldersForTesting(devices.File("dev"), devices.File("sys"));
  }
  void TearDown() override {
    dialog_.reset();
    // A name read from a view that holds no such control is a misspelt name.
    EXPECT_EQ(DialogView::TakeMissingReads(), std::vector<std::string>{}) << "names read that no view holds";
    PortTable::SetFoldersForTesting("", "");
    Timers::Install(nullptr);
    MainWindow::InstallHooks(nullptr);
    UseLanguage(1);
    ModMain::InitProgramState();
  }

  // The language of the texts: 1 English, 2 Chinese.
  static void UseLanguage(Integer language) { ModFunLang::SetLanguage(language); }
  // A serial port device of the system ("ttyUSB0").
  void Device(const std::string& name) { devices.Write("dev/" + name, ""); }

  // Builds the dialog under test (its load runs, it is not shown); a second call replaces it.
  template <class D, class... Args>
  D& Open(Args&&... args) {
    dialog_.reset();
    auto dialog = std::make_unique<D>(std::forward<Args>(args)...);
    D& d = *dialog;
    dialog_ = std::move(dialog);
    return d;
  }
  QWidget* Dialog() const { return dialog_.get(); }
  // The dialog under test shown as the active window, so that the focus and the mouse act as for
  // a user.
  void ShowActive() const {
    QWidget* d = dialog_.get();
    d->show();
    d->activateWindow();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_TRUE(d->isActiveWindow());
  }
  template <class D, class... Args>
  D& OpenShown(Args&&... args) {
    D& d = Open<D>(std::forward<Args>(args)...);
    ShowActive();
    return d;
  }

  // The dialog's controls by objectName: Control<QComboBox>("Combo1", 3), Control("Label1").
  template <class T = QWidget>
  T* Control(const char* base, int index = -1) const {
    return FindControl<T>(dialog_.get(), base, index);
  }
  // A click on the dialog's button, as the user's.
  void Click(const char* name, int index = -1) const {
    if (auto* button = Control<QAbstractButton>(name, index)) button->click();
  }
  // The dialog shows what the view holds.
  void ExpectShows(const DialogView& view) const { ExpectShowsView(dialog_.get(), view); }

  ProgramDir dir;
  TempDir devices;  // the system's /dev and /sys
  ScriptedPrompter prompter;
  ScriptedFileDialogs files;
  CountingWindow window;
  ManualClock clock;

 private:
  std::unique_ptr<QWidget> dialog_;
};
