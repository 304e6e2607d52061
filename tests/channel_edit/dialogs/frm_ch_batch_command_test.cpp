// The main window opens the batch channel dialog from the Edit menu.
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "channel_edit/dialogs/frm_ch_batch.h"
#include "tests/main_window/main_window_fixture.h"

// The Edit menu's batch command shows the dialog modally, without an owner window.
TEST_F(MainWindowTest, TheBatchMenuItemOpensTheBatchDialog) {
  Open();
  QAction* item = form->MenuItem("MnuCHBatch");
  ASSERT_TRUE(item->isEnabled());
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<FrmCHBatch*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = true;
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_FALSE(dialog->SelectionPageShown());
    dialog->CommandClose_Click();
  });
  item->trigger();
  EXPECT_TRUE(opened);
}
