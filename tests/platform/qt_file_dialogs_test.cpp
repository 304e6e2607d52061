// The program's file filters as Qt's file dialog takes them.
#include "platform/qt_file_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(QtFileDialogs, FiltersAndTheirExtension) {
  const struct {
    const char* filter;
    const char* qt;
    const char* extension;
  } cases[] = {
      {"Test Data File (*.ted)|*.ted", "Test Data File (*.ted)", "ted"},
      {"测试数据文件 (*.ted)|*.ted", "测试数据文件 (*.ted)", "ted"},
      {"Data|*.dat", "Data (*.dat)", "dat"},
      {"Data (*.dat)|*.dat|All (*.*)|*.*", "Data (*.dat);;All (*.*)", "dat"},
      {"Pictures|*.jpg;*.png", "Pictures (*.jpg *.png)", "jpg"},
      {"All|*", "All (*)", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QtFileDialogs::QtFilter(c.filter).toStdString(), c.qt) << c.filter;
    EXPECT_EQ(QtFileDialogs::FirstExtension(c.filter).toStdString(), c.extension) << c.filter;
  }
}

}  // namespace
