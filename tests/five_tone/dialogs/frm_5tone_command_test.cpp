// The main window opens the 5-Tone dialog from View > 5-Tone and from its tree page.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "main_window/command_table.h"
#include "tests/main_window/main_window_fixture.h"

// The menu item and the tree's 5-Tone page open the dialog, fresh and modal.
class Frm5ToneCommand : public MainWindowTest {};

TEST_F(Frm5ToneCommand, MenuItemAndTreeNodeOpenTheDialog) {
  Open();
  ASSERT_TRUE(MainCommands::HasTarget("MnuView5Tone"));
  EXPECT_TRUE(form->MenuItem("MnuView5Tone")->isEnabled());
  ASSERT_NE(Node("N7"), nullptr);
  EXPECT_TRUE(Node("N7")->flags() & Qt::ItemIsEnabled);
  std::vector<QString> opened;
  auto closeWhenShown = [&] {
    QTimer::singleShot(0, [&] {
      if (auto* w = QApplication::activeModalWidget()) {
        opened.push_back(w->objectName());
        static_cast<QDialog*>(w)->reject();
      }
    });
  };
  closeWhenShown();
  form->MenuItem("MnuView5Tone")->trigger();
  closeWhenShown();
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(Node("N7")).center());
  EXPECT_EQ(opened, (std::vector<QString>{"Frm5Tone", "Frm5Tone"}));
}
