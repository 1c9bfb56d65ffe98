// Recovery files: an object written whole and read back equal (exact
// positions, list order, name, flags, lines, where it came from), and the
// same file taken by a reader that knows nothing of the added lines.
#include <gtest/gtest.h>

#include <cerrno>

#include "base/os.h"
#include "formats/format_3d.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "model/lines.h"

namespace {
class Format3dRecovery : public format_fixture {};

// An object with what a plain .3d file loses: awkward coordinates, flags, an
// NFF id, lines, a name with a blank.
object* awkward_object() {
  object* obj = make_object("my part", {{0.1, -1e-7, 12345.678901234}, {1.0 / 3, 2, 0}, {1, 1, 1e300}, {0, 1, -0.0}},
                            {{{0, 1, 2}, {255, 128, 0}}, {{0, 2, 3}, {1, 2, 3}}});
  obj->vertex[1].flags |= vf_selected;
  obj->vertex[2].flags |= vf_hidden | vf_moved;  // moved is an operation's scratch: not kept
  obj->poly->flags |= pf_both_sides | pf_delete_mark;
  obj->poly->id = 7;
  add_line(obj, &obj->vertex[0], &obj->vertex[3], rgb{9, 8, 7}, 1);
  line* hidden = add_line(obj, &obj->vertex[1], &obj->vertex[2], rgb{1, 1, 1}, 1);
  hidden->flags = lf_hidden;
  return obj;
}

void expect_same(const object* a, const object* b) {
  EXPECT_STREQ(a->name, b->name);
  ASSERT_EQ(a->vertices, b->vertices);
  for (int i = 0; i < a->vertices; ++i) {
    EXPECT_EQ(a->vertex[i].position, b->vertex[i].position) << "vertex " << i;
    EXPECT_EQ(a->vertex[i].flags & (vf_selected | vf_hidden), b->vertex[i].flags) << "vertex " << i;
  }
  ASSERT_EQ(a->polys, b->polys);
  for (const poly *p = a->poly, *q = b->poly; p && q; p = p->next, q = q->next) {
    EXPECT_EQ(corner_slots(a, p), corner_slots(b, q));
    EXPECT_EQ(p->color, q->color);
    EXPECT_EQ(p->flags & (pf_both_sides | pf_hidden), q->flags);
    EXPECT_EQ(p->id, q->id);
  }
  ASSERT_EQ(a->lines, b->lines);
  for (const line *l = a->line, *m = b->line; l && m; l = l->next, m = m->next) {
    EXPECT_EQ(vertex_slot(a, l->a), vertex_slot(b, m->a));
    EXPECT_EQ(vertex_slot(a, l->b), vertex_slot(b, m->b));
    EXPECT_EQ(l->color, m->color);
    EXPECT_EQ(l->flags, m->flags);
  }
}
}  // namespace

TEST_F(Format3dRecovery, ReadsBackTheWholeObject) {
  object* obj = awkward_object();
  const object_origin origin{ft_nff, "/home/me/models/my part.nff", 1700000000};
  ASSERT_EQ(write_3d_recovery(obj, path("r.3d").c_str(), origin), st_ok);
  object_origin back_origin;
  object* back = read_3d_file(path("r.3d").c_str(), &back_origin);
  ASSERT_NE(back, nullptr);
  expect_same(obj, back);
  EXPECT_EQ(back_origin.type, origin.type);
  EXPECT_EQ(back_origin.path, origin.path);
  EXPECT_EQ(back_origin.saved_at, origin.saved_at);
  EXPECT_EQ(take_console(), "");  // nothing in it is "not understood"
}

TEST_F(Format3dRecovery, IsAPlainThreeDFileToOtherReaders) {
  object* obj = awkward_object();
  ASSERT_EQ(write_3d_recovery(obj, path("r.3d").c_str(), {}), st_ok);
  const std::string text = read_text(path("r.3d"));
  EXPECT_EQ(text.rfind("#simple 3D file\npoints 4\npolys 2\n", 0), 0u);
  // Every line a classic reader does not skip as a comment is a point or a poly.
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == '#' || line.rfind("point ", 0) == 0 || line.rfind("poly ", 0) == 0 ||
        line.rfind("points ", 0) == 0 || line.rfind("polys ", 0) == 0)
      continue;
    ADD_FAILURE() << "line a classic reader would report: " << line;
  }
  // Without an origin there is no source line, and the origin reads as none.
  EXPECT_EQ(text.find("#gimblet source"), std::string::npos);
  object_origin origin{3, "x", 5};
  ASSERT_NE(read_3d_file(path("r.3d").c_str(), &origin), nullptr);
  EXPECT_EQ(origin.type, 3);  // untouched: the file names none
}

TEST_F(Format3dRecovery, RefusesWhatItCannotHold) {
  object* empty = make_object("e", {}, {});
  EXPECT_EQ(write_3d_recovery(empty, path("e.3d").c_str(), {}), st_nothing_in_file);
  // A recovery line naming a point that is not there fails the read whole.
  const std::string p = write_text("bad.3d",
                                   "#simple 3D file\npoints 2\npolys 0\npoint 0 0 0\npoint 1 0 0\n"
                                   "#gimblet line 0 5 1 1 1 0\n");
  const int before = object_count();
  EXPECT_EQ(read_3d_file(p.c_str()), nullptr);
  EXPECT_EQ(load_status(), st_bad_face);
  EXPECT_EQ(object_count(), before);
}

// A recovery file only has to outlive the process: it is renamed into place
// without waiting for the disk (a sync would stall the editor at every
// autosave), so a failing sync cannot fail it.
TEST_F(Format3dRecovery, IsWrittenWithoutASync) {
  object* obj = awkward_object();
  os_fault_at(os_op::sync, 1, EIO);
  EXPECT_EQ(write_3d_recovery(obj, path("r.3d").c_str(), {}), st_ok);
  os_reset_faults();
}
