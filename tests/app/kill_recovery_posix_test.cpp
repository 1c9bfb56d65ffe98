// Recovery after a killed editor, with real processes: a child editor (this
// test program, forked, on the headless layer) makes scripted random edits
// and goes back to wait now and then, reporting what each autosave is about
// to write and has written; the parent kills it at a random moment. After
// SIGKILL every recovery file reads back whole and equal to its object at
// an autosave point (the last one written, or the one being written); after
// SIGTERM the files hold the final state exactly. Two editors at once leave
// each other's files alone until one of them is gone.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "app/autosave.h"
#include "app/recover_work.h"
#include "app/recovery_files.h"
#include "app/settings.h"
#include "app/startup.h"
#include "base/os.h"
#include "formats/format_3d.h"
#include "generators/polyhedra.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "operations/transforms.h"
#include "support/app_session.h"
#include "support/recovery_support.h"
#include "views/editor_state.h"

namespace {

// What a child reports through its pipe, one record per write(2) (atomic).
struct report {
  char kind;  // 'S' started, 'P' about to write, 'C' written, 'r' about to remove, 'R' removed, 'F' final
  uint32_t serial;
  uint64_t digest;
};

// The autosave state of one object as the parent learns it.
struct object_reports {
  std::optional<uint64_t> written, writing;
  bool removing = false;
};

class kill_recovery_test : public app_session {
 protected:
  int pipe_fds[2] = {-1, -1};

  void SetUp() override {
    app_session::SetUp();
    start_ok();
  }

  void send(char kind, uint32_t serial = 0, uint64_t digest = 0) {
    const report r{kind, serial, digest};
    [[maybe_unused]] ssize_t n = write(pipe_fds[1], &r, sizeof r);
  }

  // In the child: its own place in the recovery folder (the parent's lock
  // descriptor is closed, never unlocked: the lock belongs to both).
  void become_own_editor() {
    close(pipe_fds[0]);
    if (recovery.lock != os_no_file) close(static_cast<int>(recovery.lock));
    recovery = recovery_record{};
    use_test_clock();
    start_recovery_session();
    restart_autosave_interval();
    hl_set_auto_dismiss(true);  // the journal's questions answer themselves
  }

  // One random edit of the current object, or a switch, a new object, a save.
  void random_edit(std::mt19937& rng) {
    switch (rng() % 10) {
      case 0:
      case 1: hl_queue_key("gim", 'C'); break;
      case 2: hl_queue_key("gim", 'u'); break;
      case 3: hl_queue_key("gim", 'U'); break;
      case 4: generate_polyhedron(static_cast<int>(rng() % solid_type_count), 1.0 + rng() % 5, size_edge); break;
      case 5:
        select_all();
        move_selection(vec3{(rng() % 100) / 7.0, -0.1 * (rng() % 9), 1e-3 * (rng() % 1000)});
        break;
      case 6: hl_queue_key("gim", 'n'); break;
      case 7:
        if (object_count() < 5) new_object(20);
        break;
      case 8: current()->unsaved_changes = 0; break;  // as a save does
      default:
        if (object_list.first_object != current() && rng() % 3 == 0) delete_object(object_list.first_object);
        break;
    }
    hl_dispatch();
  }

  // Going back to wait, with the autosave's writes and removals reported
  // before and after.
  void wait_point(std::mt19937& rng) {
    advance_clock(rng() % 12000);
    std::vector<const object*> writing, removing;
    for (const object* o = object_list.first_object; o; o = o->next) {
      auto at = recovery.written.find(o->serial);
      const bool wanted = o->unsaved_changes != 0 && o->vertices > 0;
      if (wanted && (at == recovery.written.end() || at->second.edit_count != o->edit_count)) {
        send('P', o->serial, object_digest(o));
        writing.push_back(o);
      }
    }
    for (const auto& [serial, file] : recovery.written) {
      const object* o = object_list.first_object;
      while (o && o->serial != serial) o = o->next;
      if (!o || o->unsaved_changes == 0 || o->vertices == 0) send('r', serial);
    }
    autosave_before_wait();
    for (const object* o : writing)
      if (recovery.written.count(o->serial) && recovery.written[o->serial].edit_count == o->edit_count)
        send('C', o->serial, object_digest(o));
    for (uint32_t serial = 1; serial <= object_list.last_serial; ++serial)
      if (!recovery.written.count(serial)) send('R', serial);
  }

  [[noreturn]] void child_edits(unsigned seed, bool until_terminated) {
    try {
      become_own_editor();
      if (until_terminated) {
        settings.autosave_seconds = 0;
        os_watch_termination();
      }
      send('S');
      std::mt19937 rng(seed);
      for (int step = 0; step < 2000; ++step) {
        random_edit(rng);
        if (until_terminated && os_termination_requested()) {
          save_work_before_exit();
          for (const object* o = object_list.first_object; o; o = o->next)
            if (o->unsaved_changes != 0 && o->vertices > 0) send('F', o->serial, object_digest(o));
          _exit(0);
        }
        if (!until_terminated && rng() % 2) wait_point(rng);
      }
      _exit(until_terminated ? 2 : 0);
    } catch (...) {
      _exit(3);
    }
  }

  pid_t fork_child(unsigned seed, bool until_terminated) {
    if (pipe(pipe_fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) child_edits(seed, until_terminated);
    close(pipe_fds[1]);
    report started{};
    if (read(pipe_fds[0], &started, sizeof started) != sizeof started) started.kind = 0;
    EXPECT_EQ(started.kind, 'S');
    return pid;
  }

  std::vector<report> reports_of_ended_child() {
    std::vector<report> all;
    report r;
    while (read(pipe_fds[0], &r, sizeof r) == sizeof r) all.push_back(r);
    close(pipe_fds[0]);
    return all;
  }

  // The child's recovery files by object serial.
  std::map<uint32_t, std::filesystem::path> files_of(pid_t pid) {
    std::map<uint32_t, std::filesystem::path> files;
    const std::string prefix = "g" + std::to_string(pid) + "-";
    for (const std::string& name : recovery_names(recovery_folder(dir), ".3d")) {
      if (name.rfind(prefix, 0) != 0) continue;
      const size_t dash = name.rfind('-');
      files[static_cast<uint32_t>(std::stoul(name.substr(dash + 1)))] = recovery_folder(dir) / name;
    }
    return files;
  }

  // The digest of a file read back, removing the object again; none when
  // it cannot be read.
  std::optional<uint64_t> digest_of_file(const std::filesystem::path& path) {
    object* obj = read_3d_file(path.string().c_str());
    if (!obj) return std::nullopt;
    const uint64_t d = object_digest(obj);
    delete_object(obj);
    return d;
  }

  void remove_child_files(pid_t pid) {
    const std::string prefix = "g" + std::to_string(pid) + "-";
    for (const auto& e : std::filesystem::directory_iterator(recovery_folder(dir))) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0 || name.rfind(".gim-", 0) == 0) std::filesystem::remove(e.path());
    }
  }
};

TEST_F(kill_recovery_test, SigkillLeavesEveryFileWholeAtAnAutosavePoint) {
  std::mt19937 delays(12345);
  int files_checked = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    const pid_t pid = fork_child(seed, false);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delays() % 80000));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "seed " << seed;
    std::map<uint32_t, object_reports> state;
    for (const report& r : reports_of_ended_child()) {
      object_reports& s = state[r.serial];
      if (r.kind == 'P') s.writing = r.digest;
      if (r.kind == 'C') s.written = r.digest, s.writing.reset();
      if (r.kind == 'r') s.removing = true;
      if (r.kind == 'R') s.written.reset(), s.removing = false;
      if (r.kind == 'C' || r.kind == 'P') s.removing = false;
    }
    const auto files = files_of(pid);
    for (const auto& [serial, path] : files) {
      const auto digest = digest_of_file(path);
      ASSERT_TRUE(digest) << "seed " << seed << ": unreadable " << path;
      const object_reports& s = state[serial];
      EXPECT_TRUE(digest == s.written || digest == s.writing) << "seed " << seed << ": " << path;
      ++files_checked;
    }
    for (const auto& [serial, s] : state) {
      if (s.written && !s.removing) {
        EXPECT_TRUE(files.count(serial)) << "seed " << seed << ": the file of object " << serial << " is lost";
      }
    }
    remove_child_files(pid);
  }
  EXPECT_GT(files_checked, 100);  // the kills fell after autosaves, not only before the first
}

TEST_F(kill_recovery_test, SigtermLosesNothing) {
  std::mt19937 delays(777);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const pid_t pid = fork_child(seed, true);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + delays() % 30000));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "seed " << seed;
    std::map<uint32_t, uint64_t> final_state;
    for (const report& r : reports_of_ended_child())
      if (r.kind == 'F') final_state[r.serial] = r.digest;
    const auto files = files_of(pid);
    EXPECT_EQ(files.size(), final_state.size()) << "seed " << seed;
    for (const auto& [serial, digest] : final_state) {
      ASSERT_TRUE(files.count(serial)) << "seed " << seed;
      EXPECT_EQ(digest_of_file(files.at(serial)), digest) << "seed " << seed;
    }
    remove_child_files(pid);
  }
}

TEST_F(kill_recovery_test, TwoEditorsLeaveEachOthersFilesAlone) {
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    become_own_editor();
    hl_queue_key("gim", 'C');
    hl_queue_key("gim", 'C');
    hl_dispatch();
    set_object_name(current(), "first's");
    sync_recovery_files();
    send('S', 0, object_digest(current()));
    for (;;) pause();  // running until killed
  }
  close(pipe_fds[1]);
  report ready{};
  ASSERT_EQ(read(pipe_fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
  ASSERT_EQ(files_of(pid).size(), 1u);

  // A second editor starting meanwhile offers nothing (an offer would wait
  // for an answer nobody queued) and leaves the first's file alone.
  shut_down();
  hl_reset();
  EXPECT_NO_THROW(start_ok());
  EXPECT_EQ(files_of(pid).size(), 1u);

  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(pipe_fds[0]);
  shut_down();
  hl_reset();
  hl_queue_gadget_click("recover_work", recover_accept);  // now it is offered
  start_ok();
  EXPECT_STREQ(current()->name, "first's");
  EXPECT_EQ(object_digest(current()), ready.digest);
  EXPECT_TRUE(files_of(pid).empty());
}

}  // namespace
