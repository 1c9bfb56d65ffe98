// Saving into a hostile or unlucky file system: links, planted links at the
// temporary names, FIFOs, devices, read-only files and folders, a full disk,
// the longest names, stale temporaries, a save killed half-way, and faults
// injected at the OS boundary. After each: the original bytes intact, a
// clear reason, no temporary left. Links, FIFOs, permission bits, other
// users, killed children and private mounts are POSIX's: on Windows those
// cases skip, and a save onto the null device "NUL" stands for the devices.
#include "formats/file_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/file_access.h"
#include "base/os.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "support/system_facilities.h"

namespace fs = std::filesystem;

namespace {
class FileOutput : public format_fixture {
 protected:
  void SetUp() override {
    format_fixture::SetUp();
    set_current_object(make_big_object("big", 40));
  }
  void TearDown() override {
    os_reset_faults();
    format_fixture::TearDown();
  }
  // Saves the current object as NFF; the status and the reason as one text.
  static std::string save(const std::string& target) {
    status_code st = write_mesh_file(ft_nff, 0, target.c_str());
    return std::to_string(st) + " " + file_problem();
  }
  bool is_nff(const std::string& p) const { return read_text(p).rfind("nff\n", 0) == 0; }
};

const char original[] = "original bytes";
}  // namespace

TEST_F(FileOutput, RefusedTargetsKeepTheirBytes) {
  std::string ro = write_text("ro.nff", original);
  fs::permissions(ro, fs::perms{0444});
  fs::create_directory(path("sub.nff"));
  struct Case {
    std::string target;
    const char* result;
  };
  std::vector<Case> cases = {
      {ro, "1002 read-only"},  // read-only for root too: the bits say keep it
      {path("sub.nff"), "1002 not a regular file (a folder)"},
      {path("no/such/dir/x.nff"), "1002 folder does not exist"},
  };
  std::string fifo = path("fifo.nff");
  if (posix_system) {
    ASSERT_TRUE(make_fifo(fifo));
    cases.push_back({fifo, "1002 not a regular file (a FIFO)"});
    std::string loop = path("loop.nff");
    fs::create_symlink("loop.nff", loop);
    cases.push_back({loop, "1002 too many levels of symbolic links"});
  }
  std::string device = harmless_device(path("dev.nff"));
  if (!device.empty()) cases.push_back({device, "1002 not a regular file (a character device)"});
  auto before = scratch_entries();
  for (const Case& c : cases) {
    EXPECT_EQ(save(c.target), c.result) << c.target;
    EXPECT_EQ(scratch_entries(), before) << c.target;
  }
  EXPECT_EQ(read_text(ro), original);
  if (posix_system) {
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
}

TEST_F(FileOutput, LinksAreFollowedToTheFileTheyName) {
  if (!posix_system) GTEST_SKIP() << "symbolic links: a POSIX case (Windows lets only administrators make them)";
  std::string real = write_text("real.nff", original);
  fs::create_symlink("real.nff", path("link.nff"));
  fs::create_symlink("link.nff", path("link2.nff"));
  EXPECT_EQ(save(path("link2.nff")), "0 ");
  EXPECT_TRUE(fs::is_symlink(path("link.nff")));
  EXPECT_TRUE(fs::is_symlink(path("link2.nff")));
  EXPECT_TRUE(is_nff(real));
  // A dangling link makes the file it names.
  fs::create_symlink("made.nff", path("dangling.nff"));
  EXPECT_EQ(save(path("dangling.nff")), "0 ");
  EXPECT_TRUE(is_nff(path("made.nff")));
  EXPECT_EQ(scratch_entries(),
            (std::vector<std::string>{"dangling.nff", "link.nff", "link2.nff", "made.nff", "real.nff"}));
}

TEST_F(FileOutput, PlantedLinksAtTemporaryNamesAreNeverFollowed) {
  if (!posix_system) GTEST_SKIP() << "symbolic links: a POSIX case (Windows lets only administrators make them)";
  std::string victim = write_text("victim", original);
  std::string target = write_text("t.nff", original);
  seed_temporary_names(7);
  std::vector<std::string> names;
  for (int i = 0; i < 5; ++i) names.push_back(next_temporary_name("t.nff"));
  seed_temporary_names(7);
  for (const std::string& n : names) fs::create_symlink(victim, path(n.c_str()));
  EXPECT_EQ(save(target), "0 ");
  EXPECT_EQ(read_text(victim), original);
  EXPECT_TRUE(is_nff(target));
  EXPECT_EQ(scratch_entries(), (std::vector<std::string>{"t.nff", "victim"}));
}

TEST_F(FileOutput, KeepsPermissionsAndTakesLongNames) {
  std::string target = write_text("perm.nff", original);
  // Windows files have no permission bits to keep.
  if (posix_system) fs::permissions(target, fs::perms{0640});
  EXPECT_EQ(save(target), "0 ");
  if (posix_system) {
    EXPECT_EQ(fs::status(target).permissions(), fs::perms{0640});
  }
  // A file the save made afresh can be saved again: it is the user's to write.
  const std::string fresh = path("fresh.nff");
  EXPECT_EQ(save(fresh), "0 ");
  EXPECT_EQ(save(fresh), "0 ");
  if (posix_system) {
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::owner_write, fs::perms::owner_write);
  }
  // The longest name a folder allows: the temporary name stays short.
  std::string longest(255, 'n');
  EXPECT_EQ(save(path(longest.c_str())), "0 ");
  EXPECT_TRUE(is_nff(path(longest.c_str())));
  EXPECT_EQ(scratch_entries(), (std::vector<std::string>{"fresh.nff", longest, "perm.nff"}));
}

TEST_F(FileOutput, KilledSaveLeavesTheTargetAndNeverBlocksTheNext) {
  if (!posix_system) GTEST_SKIP() << "the save is killed in a forked child: POSIX only";
  std::string target = write_text("k.nff", original);
  std::string died = run_in_child([&] {
    output_file out;
    if (open_output(out, target.c_str()) != st_ok) return std::string("no temporary");
    out.stream.text("half a file").flush();
    kill_this_process();
  });
  EXPECT_EQ(died, "child died: signal 9");
  EXPECT_EQ(read_text(target), original);
  ASSERT_EQ(scratch_entries().size(), 2u);  // the target and the stale temporary
  // A stale temporary of another target is not this save's to remove.
  std::string other = path((next_temporary_name("other.nff")).c_str());
  write_text(fs::path(other).filename().string().c_str(), "other's");
  EXPECT_EQ(save(target), "0 ");
  EXPECT_TRUE(is_nff(target));
  EXPECT_EQ(scratch_entries(), (std::vector<std::string>{fs::path(other).filename().string(), "k.nff"}));
}

TEST_F(FileOutput, ReadOnlyFolder) {
  if (!posix_system) GTEST_SKIP() << "Windows folders have no bits that refuse new files";
  fs::create_directory(path("ro"));
  std::string target = write_text("ro/f.nff", original);
  fs::permissions(target, fs::perms{0666});
  fs::permissions(path("ro"), fs::perms{0555});
  fs::permissions(dir, fs::perms{0755});
  // As root the folder's bits do not stop anything: the save runs as nobody.
  std::string result = run_in_child([&] {
    if (running_as_root() && !become_nobody()) return std::string("skip");
    return save(target);
  });
  fs::permissions(path("ro"), fs::perms{0755});
  if (result == "skip") GTEST_SKIP() << "running as root and cannot become nobody";
  EXPECT_EQ(result, "1002 folder not writable");
  EXPECT_EQ(read_text(target), original);
  EXPECT_EQ(fs::directory_iterator(path("ro"))->path().filename(), "f.nff");
}

TEST_F(FileOutput, FullDisk) {
  if (!posix_system) GTEST_SKIP() << "the small disk is a private tmpfs mount: Linux only";
  fs::create_directory(path("small"));
  std::string target = path("small/f.nff");
  set_current_object(make_big_object("bigger", 700));
  std::string result = run_in_child([&] {
    if (!mount_small_tmpfs(path("small"), 16 * 1024)) return std::string("skip");
    write_text("small/f.nff", original);
    std::string r = save(target);
    r += " [" + read_text(target) + "]";
    for (const auto& e : fs::directory_iterator(path("small"))) r += " " + e.path().filename().string();
    return r;
  });
  if (result == "skip") GTEST_SKIP() << "no private tmpfs mount allowed here";
  EXPECT_EQ(result, std::string("1003 disk full [") + original + "] f.nff");
}

namespace {
struct injected {
  os_op op;
  int nth, error;
};
struct fault_case {
  const char* what;
  std::vector<injected> faults;
  const char* result;
};
const fault_case fault_cases[] = {
    {"disk full at the write", {{os_op::write, 1, ENOSPC}}, "1003 disk full"},
    {"I/O error at the write", {{os_op::write, 1, EIO}}, "1003 Input/output error"},
    {"the disk fills after a short write", {{os_op::write, 1, os_short_write}, {os_op::write, 2, ENOSPC}},
     "1003 disk full"},
    {"I/O error at the sync", {{os_op::sync, 1, EIO}}, "1003 Input/output error"},
    {"late error at the close", {{os_op::close, 1, EIO}}, "1003 Input/output error"},
    {"the rename refused", {{os_op::replace, 1, EACCES}}, "1003 Permission denied"},
    {"the rename across devices", {{os_op::replace, 1, EXDEV}}, "1003 Invalid cross-device link"},
    {"no room for the temporary", {{os_op::create, 1, ENOSPC}}, "1002 disk full"},
    {"the folder refuses the temporary", {{os_op::create, 1, EACCES}}, "1002 folder not writable"},
};

void arm(const std::vector<injected>& faults) {
  for (const injected& f : faults) os_fault_at(f.op, f.nth, f.error);
}
}  // namespace

// Through the output file itself and through a mesh writer: every fault
// leaves the old bytes and no temporary, and the reason names the fault.
TEST_F(FileOutput, InjectedFaultsKeepTheOldFile) {
  std::string target = write_text("f.nff", original);
  auto through_output_file = [&] {
    output_file out;
    status_code st = open_output(out, target.c_str());
    if (st == st_ok) {
      out.stream.text("new text\n");
      st = finish_output(out);
    }
    return std::to_string(st) + " " + file_problem();
  };
  for (const fault_case& c : fault_cases) {
    for (int by_writer = 0; by_writer < 2; ++by_writer) {
      arm(c.faults);
      EXPECT_EQ(by_writer ? save(target) : through_output_file(), c.result) << c.what << by_writer;
      EXPECT_EQ(read_text(target), original) << c.what << by_writer;
      EXPECT_EQ(scratch_entries(), std::vector<std::string>{"f.nff"}) << c.what << by_writer;
      os_reset_faults();
    }
  }
}
