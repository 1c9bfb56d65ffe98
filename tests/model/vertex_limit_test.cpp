// The max_vertices setting: its range and message text, arrays sized and
// grown under it, and the action ring of objects past 762 slots growing to
// fit an operation while keeping what it holds.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/core_settings.h"
#include "model/model_fixture.h"
#include "model/vertex_limit.h"

using vertex_limit_test = model_fixture;

TEST_F(vertex_limit_test, KeepsWithinItsRangeAndSaysHowToRaiseIt) {
  EXPECT_EQ(max_vertices(), 762);  // every test starts from the default
  EXPECT_EQ(vertex_limit_text(), "an object holds at most 761; raise max_vertices in gim.opt, up to 65535");
  const struct {
    long set, got;
  } cases[] = {{19, 20},       {-5, 20},       {20, 20}, {5000, 5000}, {65535, 65535},
               {65536, 65535}, {std::numeric_limits<long>::max(), 65535}};
  for (const auto& c : cases) {
    set_max_vertices(c.set);
    EXPECT_EQ(max_vertices(), c.got) << c.set;
    EXPECT_EQ(max_vertices_per_object(), c.got - 1) << c.set;
  }
  EXPECT_EQ(vertex_limit_text(), "an object holds at most 65534");
}

TEST_F(vertex_limit_test, ArraysGrowUpToTheSetting) {
  EXPECT_EQ(grow_vertex_space(obj, 763), st_out_of_memory);
  EXPECT_EQ(new_object(763), nullptr);
  set_max_vertices(65535);
  EXPECT_EQ(grow_vertex_space(obj, 65535), st_ok);
  EXPECT_EQ(obj->vertex_max, 65535);
  // add_vertex keeps one slot free: 65,534 vertices at most.
  add_vertices(65534);
  EXPECT_EQ(obj->vertices, 65534);
  EXPECT_EQ(add_vertex(obj, vec3{}, nullptr, nullptr, 0, 1), nullptr);
  EXPECT_EQ(obj->vertices, 65534);
  set_max_vertices(100);  // lowering it leaves existing arrays alone
  EXPECT_EQ(obj->vertex_max, 65535);
  EXPECT_EQ(new_object(101), nullptr);
}

TEST_F(vertex_limit_test, GrowthByThreeHalvesStopsBelowTheLimit) {
  set_max_vertices(2000);
  obj = new_object(20);
  set_current_object(obj);
  add_vertices(1701);  // 20, 30, 45, ... 1135, then 1702; 2553 would pass 2000
  EXPECT_EQ(obj->vertex_max, 1702);
  EXPECT_EQ(add_vertex(obj, vec3{}, nullptr, nullptr, 0, 1), nullptr);
  EXPECT_EQ(obj->vertices, 1701);
  EXPECT_NE(console().find(" not enough memory for 852 more vertices!\n"), std::string::npos);
}

TEST_F(vertex_limit_test, AtTheDefaultTheRingNeverGrows) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  ASSERT_EQ(obj->action_bufsize, 2000);
  EXPECT_EQ(journal_fits(obj, 1000, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(obj->action_bufsize, 2000);
}

// A removed poly (held by the journal) and a move are kept while a move of
// every vertex of a large object grows the ring; all three undo and redo.
TEST_F(vertex_limit_test, LargeObjectsRingGrowsAndKeepsItsRecords) {
  set_max_vertices(65535);
  obj = new_object(5000);
  set_current_object(obj);
  add_vertices(4000);
  poly* p = add_poly_of({0, 1, 2});
  ASSERT_EQ(obj->action_bufsize, 2000);
  begin_operation(obj);
  remove_poly(obj, p, 0);
  end_operation(obj);
  begin_operation(obj);
  move_vertex(v(7), vec3{0, 0, 5});
  end_operation(obj);
  ASSERT_EQ(journal_fits(obj, 0, 0, 0, 0, 0, 0, obj->vertices), 1);
  EXPECT_GE(obj->action_bufsize, 29 * 4000);
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i) move_vertex(v(i), vec3{1, 0, 0});
  end_operation(obj);
  EXPECT_EQ(v(3999)->position.x, 3999 + 1);
  undo(obj);
  EXPECT_EQ(v(3999)->position.x, 3999);
  EXPECT_EQ(v(7)->position.z, 21 + 5);
  undo(obj);
  EXPECT_EQ(v(7)->position.z, 21);
  EXPECT_EQ(obj->polys, 0);
  undo(obj);
  EXPECT_EQ(obj->polys, 1);
  redo(obj);
  redo(obj);
  redo(obj);
  EXPECT_EQ(obj->polys, 0);
  EXPECT_EQ(v(7)->position.z, 26);
  EXPECT_EQ(v(3999)->position.x, 4000);
  EXPECT_EQ(console().find("BAD"), std::string::npos);
}
