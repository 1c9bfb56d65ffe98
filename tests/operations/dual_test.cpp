// The dual of the current object.
#include <gtest/gtest.h>

#include <cmath>

#include "model/vertex_limit.h"
#include "app/settings.h"
#include "model/check.h"
#include "model/core_settings.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "operations/dual.h"
#include "operations/mesh_corpus.h"
#include "operations/transforms.h"
#include "views/modes_fixture.h"

namespace {

class dual_test : public modes_fixture {
 protected:
  // Builds the mesh into the current object and makes its dual.
  object* dual_of(const corpus_mesh& m) {
    build_mesh(obj(), m);
    return make_dual(&status);
  }
  int count_polys(const object* o, int corners) {
    int n = 0;
    for (const poly* p = o->poly; p; p = p->next) n += p->n == corners ? 1 : 0;
    return n;
  }
  void expect_sound(object* o) {
    object* was = obj();
    set_current_object(o);
    console();
    check_object();
    EXPECT_EQ(console(), "");
    EXPECT_TRUE(free_of_nan(o));
    set_current_object(was);
  }
  status_code status = -1;
};

TEST_F(dual_test, shapes_of_the_dual) {
  struct row {
    const char* mesh;
    int vertices, lines, triangles, quads;
  };
  const row rows[] = {
      {"cube", 6, 0, 8, 0},         // an octahedron
      {"octahedron", 8, 0, 0, 6},   // a cube
      {"tetrahedron", 4, 0, 4, 0},
      {"two_triangles", 2, 2, 0, 0},
      {"big_poly", 1, 0, 0, 0},     // no shared vertex: vertices only
      {"quad_strip", 2, 2, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.mesh);
    reset_object_list();
    set_current_object(new_object(100));
    object* source = obj();
    set_object_name(source, r.mesh);
    build_mesh(source, corpus(r.mesh));
    const mesh_snapshot before = snapshot(source);
    object* d = make_dual(&status);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(status, st_ok);
    EXPECT_EQ(obj(), source);
    EXPECT_EQ(snapshot(source).rows, before.rows);
    EXPECT_EQ(std::string(d->name), std::string("dual_") + r.mesh);
    EXPECT_EQ(source->next, d);
    EXPECT_EQ(d->vertices, r.vertices);
    EXPECT_EQ(d->lines, r.lines);
    EXPECT_EQ(count_polys(d, 3), r.triangles);
    EXPECT_EQ(count_polys(d, 4), r.quads);
    EXPECT_EQ(d->polys, r.triangles + r.quads);
    expect_sound(d);
  }
}

TEST_F(dual_test, new_elements_take_the_current_colour) {
  core_settings.current_colour = rgb{200, 100, 50};
  object* d = dual_of(corpus("cube"));
  ASSERT_NE(d, nullptr);
  for (const poly* p = d->poly; p; p = p->next) EXPECT_TRUE(p->color == (rgb{200, 100, 50}));
}

TEST_F(dual_test, assume_poly_puts_the_vertices_on_the_average_sphere) {
  core_settings.assume_poly = 1;
  corpus_mesh big = corpus("octahedron");
  for (vec3& p : big.points) p = p * 30.0;
  object* d = dual_of(big);
  ASSERT_NE(d, nullptr);
  for (int i = 0; i < d->vertices; ++i) EXPECT_NEAR(std::sqrt(dot(d->vertex[i].position, d->vertex[i].position)), 30.0, 1e-9);

  core_settings.assume_poly = 0;  // centroids lie closer in
  object* plain = make_dual();
  ASSERT_NE(plain, nullptr);
  EXPECT_NEAR(std::sqrt(dot(plain->vertex[0].position, plain->vertex[0].position)), 30.0 / std::sqrt(3.0), 1e-9);
}

TEST_F(dual_test, a_face_balanced_about_the_centre_keeps_its_centroid) {
  core_settings.assume_poly = 1;
  corpus_mesh square{"square", {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {{0, 1, 2, 3}}, {}};
  object* d = dual_of(square);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->vertices, 1);
  EXPECT_TRUE(d->vertex[0].position == (vec3{0, 0, 0}));
}

// Two fans of two triangles that meet only at the centre vertex: its four
// polys share no edge across the fans, so the chain cannot close and that
// vertex gives nothing; the two fan edges give a line each.
TEST_F(dual_test, a_vertex_whose_polys_do_not_close_gets_no_poly) {
  corpus_mesh bowtie{"bowtie",
                     {{0, 0, 0}, {10, 0, 5}, {12, 0, 0}, {10, 0, -5}, {-10, 0, 5}, {-12, 0, 0}, {-10, 0, -5}},
                     {{0, 1, 2}, {0, 2, 3}, {0, 4, 5}, {0, 5, 6}},
                     {}};
  object* d = dual_of(bowtie);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->vertices, 4);
  EXPECT_EQ(d->lines, 2);
  EXPECT_EQ(d->polys, 0);
}

TEST_F(dual_test, nothing_without_polys) {
  add(1, 2, 3);
  const int objects = object_list.object_count;
  EXPECT_EQ(make_dual(&status), nullptr);
  EXPECT_EQ(status, st_ok);
  EXPECT_EQ(object_list.object_count, objects);
}

// One vertex per poly: up to the model's limit less the one free slot the
// array keeps, the dual fits; beyond it, it fails cleanly.
TEST_F(dual_test, capacity_is_capped_at_the_model_limit) {
  struct row {
    int polys;
    bool made;
  };
  for (const row r : {row{700, true}, row{max_vertices() - 1, true}, row{max_vertices(), false},
                      row{7000, false}}) {
    SCOPED_TRACE(r.polys);
    reset_object_list();
    set_current_object(new_object(20));
    vertex* a = add(0, 0, 0);
    vertex* b = add(1, 0, 0);
    vertex* c = add(0, 0, 1);
    vertex* corners[3] = {a, b, c};
    for (int i = 0; i < r.polys; ++i) add_poly(obj(), 3, rgb{}, corners, 1);
    const int objects = object_list.object_count;
    object* d = make_dual(&status);
    EXPECT_EQ(d != nullptr, r.made);
    EXPECT_EQ(status, r.made ? st_ok : st_out_of_memory);
    EXPECT_EQ(object_list.object_count, objects + (r.made ? 1 : 0));
    if (d) {
      EXPECT_EQ(d->vertices, r.polys);
    }
  }
}

}  // namespace
