/*
 * Checks that the system locale name comes from LC_ALL, then LC_MESSAGES, then LANG, and how that
 * name is classed as Chinese-China. It also checks the program folder, which comes from
 * LRP_PROGRAM_DIR, a test override, or the executable's folder. EnvScope changes one variable for
 * one scope and restores it afterwards.
 */
#include "platform/system_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app_paths.h"

namespace {

// Sets (or, for nullopt, removes) an environment variable for one test and puts it back after.
class EnvScope {
 public:
  EnvScope(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is saved before Set overwrites it; if the variable was unset, old_ stays
    // nullopt and the destructor removes the variable again.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~EnvScope() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& v) {
    if (v) setenv(name_, v->c_str(), 1);
    else unsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the scope; every caller here passes a
  // string literal.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(SystemLocale, LcAllThenLcMessagesThenLang) {
  using S = std::optional<std::string>;
  struct Case {
    S lcAll, lcMessages, lang;
    const char* name;
    bool chinese;
  };
  // Fields are LC_ALL, LC_MESSAGES, LANG, the expected name, then Chinese-China; zh_TW is Chinese
  // but not China, so false.
  const Case cases[] = {
      {"zh_CN.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "zh_CN.UTF-8", true},
      {"en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "en_US.UTF-8", false},
      {std::nullopt, "zh_CN.GBK", "en_US.UTF-8", "zh_CN.GBK", true},
      {"", "", "zh_CN.UTF-8", "zh_CN.UTF-8", true},  // empty variables do not count
      {std::nullopt, std::nullopt, "zh_TW.UTF-8", "zh_TW.UTF-8", false},
      {std::nullopt, std::nullopt, std::nullopt, "C", false},
  };
  for (const auto& c : cases) {
    // All three scopes end with each iteration, so every case starts from the environment the test
    // began with.
    EnvScope all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
    EXPECT_EQ(SystemLocale::Name(), c.name);
    EXPECT_EQ(SystemLocale::IsChineseChina(), c.chinese) << c.name;
  }
}

TEST(AppPaths, ProgramDirFromTheEnvironmentAndPathsBelowIt) {
  {
    EnvScope dir("LRP_PROGRAM_DIR", "/opt/lrp/");
    EXPECT_EQ(AppPaths::ProgramDir(), "/opt/lrp");
    // Backslashes become slashes, and the leading separator adds no second slash after "/opt/lrp".
    EXPECT_EQ(AppPaths::InProgramDir("\\language\\mysetup.ini"), "/opt/lrp/language/mysetup.ini");
    EXPECT_EQ(AppPaths::InProgramDir("Setting.ini"), "/opt/lrp/Setting.ini");
    AppPaths::SetProgramDirForTesting("/tmp/x");
    EXPECT_EQ(AppPaths::ProgramDir(), "/tmp/x") << "a test's folder overrides the environment";
    // The empty string clears the override, so the executable's-folder check below is not hidden
    // by it.
    AppPaths::SetProgramDirForTesting("");
  }
  EnvScope none("LRP_PROGRAM_DIR", std::nullopt);
  EXPECT_EQ(AppPaths::ProgramDir(), std::filesystem::canonical(LRP_TEST_BINARY_DIR).string()) << "the executable's folder";
}
