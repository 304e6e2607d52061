// The main window's commands and tree pages that open the book, alarm and scan dialogs.
#include <QPushButton>
#include <QTimer>

#include "tests/main_window/main_window_fixture.h"

namespace {

// Runs the action with the modal dialog it opens answered by Cancel; the dialog's name, or ""
// when none opened.
template <class F>
QString OpenedBy(F action) {
  QString opened;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    opened = modal->objectName();
    modal->findChild<QPushButton*>("CommandCancel")->click();
  });
  action();
  QApplication::processEvents();  // the answer runs here when nothing opened
  return opened;
}

}  // namespace

TEST_F(MainWindowTest, BookAlarmAndScanOpenFromTheirMenuItemsAndPages) {
  ModFunEnable::FeatureScan = -1;
  Open();
  const struct {
    const char* menuItem;
    const char* node;
    const char* dialog;
  } routes[] = {
      {"MnuCommBook", "N8", "FrmCommuBook"},
      {"MnuViewAlert", "N11", "FrmAlert"},
      {"MnuViewScan", "N10", "FrmScan"},
  };
  for (const auto& r : routes) {
    EXPECT_TRUE(form->MenuItem(r.menuItem)->isEnabled()) << r.menuItem;
    EXPECT_EQ(OpenedBy([&] { form->MenuItem(r.menuItem)->trigger(); }), r.dialog) << r.menuItem;
    ASSERT_NE(Node(r.node), nullptr) << r.node;
    EXPECT_TRUE(Node(r.node)->flags() & Qt::ItemIsEnabled) << r.node;
    EXPECT_EQ(OpenedBy([&] { form->tvTreeView_NodeClick(r.node); }), r.dialog) << r.node;
  }
}

// With the scan feature off (as the program starts) its menu item is hidden and its page absent.
TEST_F(MainWindowTest, ScanIsNowhereWhileItsFeatureIsOff) {
  Open();
  EXPECT_FALSE(form->MenuItem("MnuViewScan")->isVisible());
  EXPECT_EQ(Node("N10"), nullptr);
}
