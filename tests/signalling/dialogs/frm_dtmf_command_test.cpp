// The main window opens the DTMF settings from View > DTMF and from the tree page N5, fresh each
// time.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "signalling/dialogs/frm_dtmf.h"
#include "tests/main_window/main_window_fixture.h"

namespace {

TEST_F(MainWindowTest, MenuAndTreePageOpenTheDtmfSettingsFresh) {
  ModGlobeV::DataImage.Functions.Dtmf.KillCode.Code.Assign("123");
  ModGlobeV::DataImage.Functions.Dtmf.KillCode.Length = 3;
  Open();
  ASSERT_TRUE(form->MenuItem("MnuViewDTMF")->isEnabled());
  ASSERT_TRUE(Node("N5")->flags() & Qt::ItemIsEnabled);
  const std::function<void()> routes[] = {[&] { form->MenuItem("MnuViewDTMF")->trigger(); },
                                          [&] { form->tvTreeView_NodeClick("N5"); }};
  for (const auto& open : routes) {
    std::vector<std::string> shown;
    // Each opening shows the record; a change left by Cancel is not shown again.
    for (int opening = 0; opening < 2; ++opening) {
      QTimer::singleShot(0, [&] {
        auto* dtmf = qobject_cast<FrmDTMF*>(QApplication::activeModalWidget());
        ASSERT_NE(dtmf, nullptr);
        auto* kill = FindControl<QLineEdit>(dtmf, "Text2(18)");
        shown.push_back(kill->text().toStdString());
        kill->setText("999");
        FindControl<QPushButton>(dtmf, "CommandCancel")->click();
      });
      open();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"123", "123"}));
  }
  EXPECT_TRUE(prompter.texts().empty());
}

}  // namespace
