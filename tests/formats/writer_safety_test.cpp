// Every writer: a failed write is reported as 1003 and leaves neither a
// partial file nor a damaged target; a successful one replaces the target;
// an uncreatable file is 1002.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "formats/format_fixture.h"
#include "formats/load_save.h"

namespace {
class WriterSafety : public format_fixture {};

struct writer_case {
  int type;
  int every;
  const char* file;
};
const writer_case writers[] = {{ft_nff, 0, "w.nff"}, {ft_nff, 1, "w.nff"}, {ft_3d, 0, "w.3d"},
                               {ft_geo, 0, "w.geo"}, {ft_plg, 0, "w.plg"}, {ft_pov, 0, "w.pov"}};

// Files may grow to at most `bytes` while it lives (writes past it fail).
struct file_size_limit {
  rlimit saved{};
  void (*saved_handler)(int);
  explicit file_size_limit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    saved_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~file_size_limit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, saved_handler);
  }
};
}  // namespace

TEST_F(WriterSafety, FailedWriteKeepsTheOldFile) {
  set_current_object(make_big_object("big", 300));
  for (const writer_case& w : writers) {
    std::string target = write_text(w.file, "precious");
    status_code st;
    {
      file_size_limit limit(512);
      st = write_mesh_file(w.type, w.every, target.c_str());
    }
    EXPECT_EQ(st, st_write_error) << w.file;
    EXPECT_EQ(read_text(target), "precious") << w.file;
    EXPECT_TRUE(scratch_entries() == std::vector<std::string>{w.file}) << w.file;
    std::remove(target.c_str());
  }
}

TEST_F(WriterSafety, SuccessReplacesTheTarget) {
  set_current_object(make_big_object("big", 10));
  for (const writer_case& w : writers) {
    std::string target = write_text(w.file, "old");
    ASSERT_EQ(write_mesh_file(w.type, w.every, target.c_str()), st_ok) << w.file;
    EXPECT_NE(read_text(target), "old") << w.file;
    EXPECT_TRUE(scratch_entries() == std::vector<std::string>{w.file}) << w.file;
    std::remove(target.c_str());
  }
}

TEST_F(WriterSafety, UncreatableFile) {
  set_current_object(make_big_object("big", 10));
  for (const writer_case& w : writers)
    EXPECT_EQ(write_mesh_file(w.type, w.every, path("no/such/dir/x").c_str()), st_cant_open) << w.file;
}
