// The number texts must not follow the process locale: under a German locale (decimal comma)
// set by QCoreApplication from the environment, the program's formats still use ".".
#include <QCoreApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/number_text.h"

TEST(GermanLocale, FormatsAndParsesWithAPoint) {
  const char* point = std::localeconv()->decimal_point;
  ASSERT_STREQ(point, ",") << "the de_DE.UTF-8 locale is not installed or did not take effect; "
                              "generate it (locale-gen) before running this test";
  EXPECT_EQ(NumberText::Format(430.0, "000.00000"), "430.00000");
  EXPECT_EQ(NumberText::Format(145.00625, "000.0000"), "145.0063");
  EXPECT_EQ(NumberText::Format(151.1, "#.0"), "151.1");
  EXPECT_EQ(NumberText::ToText(145.00625), "145.00625");
  ASSERT_TRUE(NumberText::ToDouble("430.5").has_value());
  EXPECT_DOUBLE_EQ(*NumberText::ToDouble("430.5"), 430.5);
  EXPECT_FALSE(NumberText::IsNumeric("430,5"));
}

int main(int argc, char** argv) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  QCoreApplication app(argc, argv);  // sets the process locale from the environment
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
