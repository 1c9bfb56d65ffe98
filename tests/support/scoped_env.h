// Environment variables for tests. For the whole test program XDG_CONFIG_HOME
// and XDG_STATE_HOME (LOCALAPPDATA on Windows) point into a scratch folder
// of its own, so no test reads or writes the user's real options or
// recovery files; a test that needs other values sets them with
// scoped_env, which puts the previous value back.
#pragma once
#include <optional>
#include <string>

class scoped_env {
 public:
  // Sets name to value, or unsets it when value is none.
  scoped_env(const char* name, std::optional<std::string> value);
  ~scoped_env();
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};
