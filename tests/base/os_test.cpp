// The OS boundary's fault hook: an armed fault fires at the nth call of its
// operation, once, leaving other calls and other operations alone; a short
// write stores the first half of its bytes; a reset disarms everything.
#include "base/os.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/temp_text_file.h"

namespace {
struct OsFaults : ::testing::Test {
  temp_os_file scratch;
  os_file& file = scratch.file;
  void SetUp() override { ASSERT_NE(file, os_no_file); }
  void TearDown() override { os_reset_faults(); }
};
}  // namespace

TEST_F(OsFaults, FireAtTheirCallOnce) {
  os_fault_at(os_op::write, 2, EIO);
  os_fault_at(os_op::write, 4, os_short_write);
  os_fault_at(os_op::sync, 1, ENOSPC);
  struct Call {
    const char* data;
    int error;
    size_t written;
  };
  const Call calls[] = {{"0123", 0, 4}, {"ab", EIO, 0}, {"4567", 0, 4}, {"89abc", 0, 3}, {"XY", 0, 2}};
  for (const Call& c : calls) {
    size_t n = 99;
    EXPECT_EQ(os_write(file, c.data, std::char_traits<char>::length(c.data), n), c.error) << c.data;
    EXPECT_EQ(n, c.written) << c.data;
  }
  EXPECT_EQ(os_sync(file), ENOSPC);
  EXPECT_EQ(os_sync(file), 0);
  EXPECT_EQ(scratch.close_and_read(), "0123456789aXY");
}

TEST_F(OsFaults, ResetDisarms) {
  os_fault_at(os_op::write, 1, EIO);
  os_fault_at(os_op::close, 1, EIO);
  os_reset_faults();
  size_t n = 0;
  EXPECT_EQ(os_write(file, "x", 1, n), 0);
  EXPECT_EQ(os_close(file), 0);
  file = os_no_file;
  EXPECT_EQ(scratch.close_and_read(), "x");
}
