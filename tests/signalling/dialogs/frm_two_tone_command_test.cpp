// The main window opens the 2-Tone dialog from View > 2-Tone and from its tree page, fresh each
// time.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/dialogs/text_keys.h"
#include "tests/main_window/main_window_fixture.h"

// The menu item and the tree page open the dialog, fresh each time.
class Frm2ToneCommand : public MainWindowTest {};

TEST_F(Frm2ToneCommand, MenuAndTreeOpenItFreshEachTime) {
  Open();
  std::vector<QString> seen;
  auto cancelAfterAnEdit = [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != "Frm2Tone" || !w->isVisible()) continue;
      auto* box = w->findChild<QLineEdit*>("Text2(0)");
      seen.push_back(box->text());
      TextKeys::SetText(box, "1234");
      w->findChild<QPushButton*>("CommandCancel")->click();
    }
  };
  EXPECT_TRUE(form->MenuItem("MnuView2Tone")->isEnabled());
  QTimer::singleShot(0, cancelAfterAnEdit);
  form->MenuItem("MnuView2Tone")->trigger();
  QTimer::singleShot(0, cancelAfterAnEdit);
  form->tvTreeView_NodeClick("N6");
  EXPECT_EQ(seen, (std::vector<QString>{"321.7", "321.7"}));
}
