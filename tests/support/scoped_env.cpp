// scoped_env, and the test program's scratch config folder, made before the
// first test and removed after the last.
#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

// Unset is the nullopt case, so a variable that was absent goes back to absent.
void set_or_unset(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
  _putenv_s(name.c_str(), value ? value->c_str() : "");  // an empty value removes it
#else
  if (value)
    ::setenv(name.c_str(), value->c_str(), 1);
  else
    ::unsetenv(name.c_str());
#endif
}

// Runs once for the whole test program: SetUp points the variables at a new folder under temp, and
// TearDown removes that folder after the last test.
class scratch_config_home : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("gimblet_tests_config_" + std::to_string(std::random_device{}()));
    set_or_unset("XDG_CONFIG_HOME", folder_.string());
    set_or_unset("XDG_STATE_HOME", (folder_ / "state").string());
    set_or_unset("LOCALAPPDATA", (folder_ / "state").string());
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

// The static initializer registers the environment before main runs; the variable exists only for
// that side effect.
[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new scratch_config_home);

}  // namespace

scoped_env::scoped_env(const char* name, std::optional<std::string> value) : name_(name) {
  // The old value is copied into a string, because getenv's pointer may not survive the setenv
  // call that follows. previous_ stays empty when the variable was unset, so the destructor then
  // unsets it.
  if (const char* old = std::getenv(name)) previous_ = old;
  set_or_unset(name_, value);
}

scoped_env::~scoped_env() { set_or_unset(name_, previous_); }
