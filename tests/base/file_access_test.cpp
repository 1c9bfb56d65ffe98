// Reading files a user names: anything but a regular file is refused at once
// by every reader, CR LF line ends read as line ends in every text file, a
// UTF-8 byte-order mark is read past and UTF-16 text refused by every text
// reader, and coordinates that are not finite numbers never reach an object.
#include "base/file_access.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "support/system_facilities.h"
#include "support/temp_text_file.h"

namespace {
class FileAccess : public format_fixture {};

const int reader_types[] = {ft_nff, ft_3d, ft_geo, ft_plg};

// A reader that blocks or loops would hang the test: after 20 s a watchdog
// ends the program.
class hang_guard {
 public:
  hang_guard()
      : watchdog_([this] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (cv_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) return;
          std::fputs("hang_guard: a reader blocked for 20 s\n", stderr);
          std::abort();
        }) {}
  ~hang_guard() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cv_.notify_one();
    watchdog_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread watchdog_;  // last: starts once the rest is made
};

// Binary, as os_open_read opens files: the C library's text mode on Windows
// would take the CRs away before the reader sees them.
std::string lines_of(const char* text, int size = 64) {
  temp_text_file file(text);
  FILE* f = std::fopen(file.path.c_str(), "rb");
  std::string all;
  char buf[64];
  while (read_text_line(buf, size, f)) all += std::string(buf) + "|";
  std::fclose(f);
  return all;
}
}  // namespace

TEST_F(FileAccess, OnlyRegularFilesAreRead) {
  hang_guard guard;
  struct Case {
    std::string file;
    const char* problem;
  };
  std::vector<Case> cases = {
      {dir, "not a regular file (a folder)"},
      {path("missing"), "No such file or directory"},
  };
  for (const std::string& device : standard_devices())
    cases.push_back({device, "not a regular file (a character device)"});
  // Windows has no FIFOs in its folders.
  if (posix_system) {
    std::string fifo = path("pipe");
    ASSERT_TRUE(make_fifo(fifo));
    cases.push_back({fifo, "not a regular file (a FIFO)"});
  }
  for (const Case& c : cases) {
    for (int type : reader_types) {
      set_load_status(st_ok);
      EXPECT_EQ(read_mesh_file(type, c.file.c_str()), nullptr) << c.file << " type " << type;
      EXPECT_EQ(load_status(), st_cant_open) << c.file << " type " << type;
      EXPECT_EQ(file_problem(), c.problem) << c.file << " type " << type;
    }
  }
  EXPECT_EQ(object_count(), 0);
}

TEST_F(FileAccess, CarriageReturnsBeforeLineEndsAreLineEnds) {
  EXPECT_EQ(lines_of("a\r\nb\r\n"), "a\n|b\n|");
  EXPECT_EQ(lines_of("a\rb\r\nc\r"), "a\rb\n|c\n|");  // a CR inside a line stays
  EXPECT_EQ(lines_of("abc\r\nd", 4), "abc|\n|d|");      // the CR fell at a buffer cut
  EXPECT_EQ(lines_of("ab\r\nd", 4), "ab\n|d|");

  struct Case {
    int type;
    const char* text;
    int vertices, polys;
  };
  const Case cases[] = {
      {ft_3d, "#simple 3D file\r\npoints 3\r\npolys 1\r\n\r\n# c\r\npoint 0 0 0\r\npoint 1 0 0\r\npoint 0 1 0\r\n"
              "poly 3 0 1 2 255 0 0\r\n", 3, 1},
      {ft_nff, "nff\r\nversion 2.1\r\nobj\r\n3\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n1\r\n3 0 1 2 0xfff both\r\n", 3, 1},
      {ft_geo, "3DG1\r\n3\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 2 1\r\n", 3, 1},
      {ft_plg, "# c\r\nobj 3 1\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n0x0fff 3 0 1 2\r\n", 3, 1},
  };
  for (const Case& c : cases) {
    std::string p = write_text("crlf", c.text);
    object* obj = read_mesh_file(c.type, p.c_str());
    ASSERT_NE(obj, nullptr) << c.text << load_status();
    EXPECT_EQ(obj->vertices, c.vertices) << c.text;
    EXPECT_EQ(obj->polys, c.polys) << c.text;
    EXPECT_EQ(std::string(obj->name).find('\r'), std::string::npos) << c.text;
  }
  std::string console = take_console();
  EXPECT_EQ(console.find("Don't understand"), std::string::npos) << console;
  EXPECT_EQ(console.find("invalid"), std::string::npos) << console;
}

TEST_F(FileAccess, WhereTextStarts) {
  struct Case {
    std::string bytes;
    status_code status;
    size_t start;
  };
  const Case cases[] = {
      {"", st_ok, 0},
      {"\xef\xbb\xbf", st_ok, 3},
      {"\xef\xbb\xbfnff", st_ok, 3},
      {"\xef\xbb", st_ok, 0},  // a cut mark is no mark: the reader sees the bytes
      {"\xef\xbf\xbb", st_ok, 0},
      {std::string("\xff\xfen\0", 4), st_read_error, 0},
      {std::string("\xfe\xff\0n", 4), st_read_error, 0},
      {"\xff", st_ok, 0},
      {"ply", st_ok, 0},
  };
  for (const Case& c : cases) {
    clear_file_problem();
    size_t start = 99;
    EXPECT_EQ(text_start(c.bytes.data(), c.bytes.size(), start), c.status) << c.bytes;
    EXPECT_EQ(start, c.start) << c.bytes;
    EXPECT_EQ(file_problem(), c.status ? "UTF-16 text: save the file as UTF-8" : "") << c.bytes;
  }
}

namespace {
// The ASCII text as UTF-16 with its byte-order mark.
std::string utf16(const std::string& text, bool big_endian) {
  std::string out = big_endian ? "\xfe\xff" : "\xff\xfe";
  for (char c : text) {
    out += big_endian ? '\0' : c;
    out += big_endian ? c : '\0';
  }
  return out;
}
}  // namespace

TEST_F(FileAccess, ByteOrderMarksInEveryTextFormat) {
  struct Case {
    int type;
    const char* text;
  };
  const Case cases[] = {
      {ft_3d, "#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly 3 0 1 2 255 0 0\n"},
      {ft_nff, "nff\nversion 2.1\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\n"},
      {ft_geo, "3DG1\n3\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2 1\n"},
      {ft_plg, "obj 3 1\n0 0 0\n1 0 0\n0 1 0\n0x0fff 3 0 1 2\n"},
      {ft_obj, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
      {ft_stl, "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\n"
               "endfacet\nendsolid s\n"},
      {ft_ply, "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
               "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n"},
  };
  for (const Case& c : cases) {
    std::string p = write_text("marked", std::string("\xef\xbb\xbf") + c.text);
    object* obj = read_mesh_file(c.type, p.c_str());
    ASSERT_NE(obj, nullptr) << c.text << load_status() << take_console();
    EXPECT_EQ(obj->vertices, 3) << c.text;
    EXPECT_EQ(obj->polys, 1) << c.text;
    delete_object(obj);
    for (bool big_endian : {false, true}) {
      p = write_text("wide", utf16(c.text, big_endian));
      take_console();
      EXPECT_EQ(read_mesh_file(c.type, p.c_str()), nullptr) << c.text;
      EXPECT_EQ(load_status(), st_read_error) << c.text;
      EXPECT_EQ(file_problem(), "UTF-16 text: save the file as UTF-8") << c.text;
      EXPECT_EQ(object_count(), 0) << c.text;
      // Refused before any line is read: no line is blamed.
      EXPECT_EQ(take_console().find("Line"), std::string::npos) << c.text;
    }
  }
}

TEST_F(FileAccess, NonFiniteCoordinatesAreRefused) {
  struct Case {
    int type;
    const char* text;
    status_code status;
    const char* report;
  };
  const Case cases[] = {
      {ft_nff, "nff\nobj\n2\n0 0 0\n1e999 0 0\n0\n", st_nff_bad_vertex, "Line 5.\nVertex coordinate invalid.\n"},
      {ft_nff, "nff\nobj\n1\n0 -1e400 0\n0\n", st_nff_bad_vertex, "Line 4.\nVertex coordinate invalid.\n"},
      {ft_geo, "3DG1\n2\n0 0 0\n0 0 1e999\n", st_no_mem_polygons, "Line 4.\nVertex coordinate invalid.\n"},
      {ft_3d, "#simple 3D file\npoints 2\npolys 0\npoint 0 0 0\npoint nan 0 0\n", st_read_error,
       "Line 5: point coordinate is not a finite number.\n"},
      {ft_3d, "#simple 3D file\npoints 1\npolys 0\n\npoint 0 inf 0\n", st_read_error,
       "Line 5: point coordinate is not a finite number.\n"},
      {ft_3d, "#simple 3D file\npoints 1\npolys 0\npoint 0 0 1e999\n", st_read_error,
       "Line 4: point coordinate is not a finite number.\n"},
  };
  for (const Case& c : cases) {
    std::string p = write_text("bad", c.text);
    take_console();
    EXPECT_EQ(read_mesh_file(c.type, p.c_str()), nullptr) << c.text;
    EXPECT_EQ(load_status(), c.status) << c.text;
    EXPECT_NE(take_console().find(c.report), std::string::npos) << c.text;
    EXPECT_EQ(object_count(), 0) << c.text;
  }
  // Normals and texture coordinates that overflow are reported and not kept.
  std::string p = write_text("n.nff", "nff\nobj\n1\n0 0 0 norm 0 1e999 0 uv 1e999 0\n0\n");
  object* obj = read_mesh_file(ft_nff, p.c_str());
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->vertex[0].flags & (vf_has_normal | vf_has_uv), 0);
}
