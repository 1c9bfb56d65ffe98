// The running editor's side of the OS boundary: the advisory lock is
// exclusive between opens until released, the state folder follows the
// environment, and a termination signal only sets the flag.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "base/os.h"
#include "support/scoped_env.h"
#include "support/scratch_files.h"
#include "support/system_facilities.h"

namespace {
struct OsSession : ::testing::Test, scratch_files {
  void TearDown() override { os_clear_termination(); }
};
}  // namespace

TEST_F(OsSession, LockIsExclusiveUntilReleased) {
  const std::string lock = path("editor.lock");
  os_file first = os_no_file, second = os_no_file;
  ASSERT_EQ(os_lock_file(lock.c_str(), first), 0);
  EXPECT_EQ(os_write_lock_text(first, "1234\n"), 0);
  EXPECT_EQ(os_lock_file(lock.c_str(), second), EWOULDBLOCK);  // another editor's open
  EXPECT_EQ(second, os_no_file);
  os_unlock_file(first);
  ASSERT_EQ(os_lock_file(lock.c_str(), second), 0);  // the holder is gone
  os_unlock_file(second);
  EXPECT_TRUE(std::filesystem::is_regular_file(lock));
}

TEST_F(OsSession, LockRefusesAFolderInTheWay) {
  std::filesystem::create_directory(path("taken.lock"));
  os_file f = os_no_file;
  EXPECT_NE(os_lock_file(path("taken.lock").c_str(), f), 0);
  EXPECT_EQ(f, os_no_file);
}

TEST_F(OsSession, StateFolderFollowsTheEnvironment) {
  if (!posix_system) {
    scoped_env local("LOCALAPPDATA", "C:\\Users\\me\\AppData\\Local");
    EXPECT_EQ(os_state_folder(), "C:\\Users\\me\\AppData\\Local\\Gimblet");
    return;
  }
  struct {
    std::optional<std::string> state, home;
    const char* folder;
  } const cases[] = {
      {"/srv/state", "/home/me", "/srv/state/gimblet"},
      {std::nullopt, "/home/me", "/home/me/.local/state/gimblet"},
      {"relative/state", "/home/me", "/home/me/.local/state/gimblet"},  // relative values are ignored
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    scoped_env state("XDG_STATE_HOME", c.state), home("HOME", c.home);
    EXPECT_EQ(os_state_folder(), c.folder);
  }
}

TEST_F(OsSession, TerminationSignalsOnlySetTheFlag) {
  if (!posix_system) GTEST_SKIP() << "signals are POSIX; Windows reports the session's end to the Win32 layer";
  os_watch_termination();
  EXPECT_GE(os_termination_wakeup(), 0);
  for (int sig : {SIGTERM, SIGINT}) {
    EXPECT_FALSE(os_termination_requested());
    std::raise(sig);  // the process goes on
    EXPECT_TRUE(os_termination_requested()) << sig;
    os_clear_termination();
  }
  os_request_termination();
  EXPECT_TRUE(os_termination_requested());
}
