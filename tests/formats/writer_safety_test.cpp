// Every writer: a failed write is reported as 1003 and leaves neither a
// partial file nor a damaged target, whichever step of the save the OS
// fails; a successful one replaces the target; an uncreatable file is 1002.
#include <gtest/gtest.h>

#include <cerrno>

#include "base/file_access.h"
#include "base/os.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "support/system_facilities.h"

namespace {
// Clears any injected OS fault before the fixture's own teardown, so a fault left by a failing
// test cannot reach the next one.
class WriterSafety : public format_fixture {
 protected:
  void TearDown() override {
    os_reset_faults();
    format_fixture::TearDown();
  }
};

// every is passed as write_mesh_file's second argument. NFF is written once with 0 and once with
// 1.
struct writer_case {
  int type;
  int every;
  const char* file;
};
const writer_case writers[] = {{ft_nff, 0, "w.nff"}, {ft_nff, 1, "w.nff"}, {ft_3d, 0, "w.3d"},
                               {ft_geo, 0, "w.geo"}, {ft_plg, 0, "w.plg"}, {ft_pov, 0, "w.pov"}};
}  // namespace

TEST_F(WriterSafety, FailedWriteKeepsTheOldFile) {
  if (!posix_system) GTEST_SKIP() << "the full disk is a file size limit: POSIX only (the injected faults stand in)";
  set_current_object(make_big_object("big", 300));
  for (const writer_case& w : writers) {
    std::string target = write_text(w.file, "precious");
    status_code st;
    {
      // The 512-byte limit lasts only for this block, which ends before the file is read back or
      // removed. A 300-vertex object cannot fit in 512 bytes.
      file_size_limit limit(512);
      st = write_mesh_file(w.type, w.every, target.c_str());
    }
    EXPECT_EQ(st, st_write_error) << w.file;
    EXPECT_EQ(read_text(target), "precious") << w.file;
    // Only the target is left in the scratch directory, so no temporary file from the failed save
    // remains.
    EXPECT_TRUE(scratch_entries() == std::vector<std::string>{w.file}) << w.file;
    std::remove(target.c_str());
  }
}

TEST_F(WriterSafety, SuccessReplacesTheTarget) {
  set_current_object(make_big_object("big", 10));
  for (const writer_case& w : writers) {
    std::string target = write_text(w.file, "old");
    ASSERT_EQ(write_mesh_file(w.type, w.every, target.c_str()), st_ok) << w.file;
    // Any content other than "old" shows that the target was replaced.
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

TEST_F(WriterSafety, InjectedFaultsReachEveryWriter) {
  set_current_object(make_big_object("big", 10));
  // Binary STL and PLY included; OBJ meets the fault in its materials file.
  const writer_case all[] = {{ft_nff, 0, "w.nff"}, {ft_3d, 0, "w.3d"}, {ft_geo, 0, "w.geo"},
                             {ft_plg, 0, "w.plg"}, {ft_pov, 0, "w.pov"}, {ft_obj, 0, "w.obj"},
                             {ft_stl, 0, "w.stl"}, {ft_ply, 0, "w.ply"}};
  struct fault {
    os_op op;
    int error;
    const char* reason;
  };
  // reason is the text file_problem() must report for each injected error.
  const fault faults[] = {{os_op::write, ENOSPC, "disk full"},
                          {os_op::sync, EIO, "Input/output error"},
                          {os_op::replace, EACCES, "Permission denied"}};
  for (const writer_case& w : all) {
    for (const fault& f : faults) {
      std::string target = write_text(w.file, "precious");
      os_fault_at(f.op, 1, f.error);
      EXPECT_EQ(write_mesh_file(w.type, w.every, target.c_str()), st_write_error) << w.file << " " << f.reason;
      EXPECT_EQ(file_problem(), f.reason) << w.file;
      EXPECT_EQ(read_text(target), "precious") << w.file << " " << f.reason;
      EXPECT_TRUE(scratch_entries() == std::vector<std::string>{w.file}) << w.file << " " << f.reason;
      // The fault is cleared after each case, so every writer meets exactly one fault at a time.
      os_reset_faults();
      std::remove(target.c_str());
    }
  }
}
