// Objects of 65,000 vertices with max_vertices at 65535: every format writes
// and reads them back whole, after an edit and its undo; at the default
// limit the same file is refused with the message naming the setting.
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "model/journal.h"
#include "model/vertex_limit.h"
#include "model/vertices.h"

namespace {

class LargeObject : public format_fixture {};

struct format_case {
  int type;
  const char* file;
};
const format_case formats[] = {{ft_nff, "l.nff"}, {ft_3d, "l.3d"},   {ft_geo, "l.geo"}, {ft_plg, "l.plg"},
                               {ft_obj, "l.obj"}, {ft_stl, "l.stl"}, {ft_ply, "l.ply"}};
constexpr int count = 65000;

}  // namespace

TEST_F(LargeObject, EditsUndoesSavesAndReloadsInEveryFormat) {
  set_max_vertices(max_max_vertices);
  object* obj = make_big_object("big", count);
  ASSERT_NE(obj, nullptr);
  ASSERT_EQ(obj->vertices, count);
  set_current_object(obj);
  set_undo_active(obj, 1);
  // Moving every vertex is one operation the ring must hold to undo it;
  // commands ask first, as here.
  ASSERT_EQ(journal_fits(obj, 0, 0, 0, 0, 0, 0, obj->vertices), 1);
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i) move_vertex(&obj->vertex[i], vec3{0, 0, 1000});
  end_operation(obj);
  undo(obj);
  EXPECT_EQ(obj->vertex[count - 1].position.z, (count - 1) * 0.5);
  EXPECT_EQ(obj->undo_active, 1);
  for (const format_case& f : formats) {
    ASSERT_EQ(write_mesh_file(f.type, 0, path(f.file).c_str()), st_ok) << f.file;
    object* back = read_mesh_file(f.type, path(f.file).c_str());
    ASSERT_NE(back, nullptr) << f.file << " status " << load_status() << "\n" << take_console();
    EXPECT_EQ(back->vertices, count) << f.file;
    EXPECT_EQ(back->polys, obj->polys) << f.file;
    delete_object(back);
  }
}

TEST_F(LargeObject, AtTheDefaultLimitTheFileIsRefusedNamingTheSetting) {
  set_max_vertices(max_max_vertices);
  set_current_object(make_big_object("big", 2000));
  ASSERT_EQ(write_mesh_file(ft_nff, 0, path("b.nff").c_str()), st_ok);
  delete_all_objects();
  set_max_vertices(default_max_vertices);
  take_console();
  EXPECT_EQ(read_mesh_file(ft_nff, path("b.nff").c_str()), nullptr);
  EXPECT_EQ(load_status(), st_bad_vertex_number);
  EXPECT_NE(take_console().find("Too many vertices: 2000 (an object holds at most 761; raise max_vertices in gim.opt, "
                                "up to 65535).\n"),
            std::string::npos);
  set_max_vertices(2001);
  ASSERT_NE(read_mesh_file(ft_nff, path("b.nff").c_str()), nullptr) << take_console();
}
