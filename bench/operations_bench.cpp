// Mesh operations on the largest objects the model holds: a closed
// latitude/longitude sphere of 761 vertices and 1518 triangles, and a
// 27 x 28 quad grid (756 vertices, 702 quads). Operations that add vertices
// are refused on those (the refusal is timed: for tesselate it includes the
// whole shared-edge search) and are also timed on the largest input whose
// result still fits. Journalling is off except in the rows marked
// "journalled" (a 32767-byte ring, the largest, holds 761 moves).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "app/settings.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/extrude.h"
#include "operations/flip_swap.h"
#include "operations/poly_split.h"
#include "operations/reshape.h"
#include "operations/spin.h"
#include "operations/stellate.h"
#include "operations/tesselate.h"
#include "views/view_state.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// A closed sphere of rings x segments + 2 vertices, all triangles.
void sphere(object* o, int rings, int segments) {
  add_vertex(o, {0, 10, 0}, nullptr, nullptr, 0, 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const double lat = pi * (r + 1) / (rings + 1), lon = 2 * pi * s / segments;
      add_vertex(o, {10 * std::sin(lat) * std::cos(lon) + 0.5, 10 * std::cos(lat), 10 * std::sin(lat) * std::sin(lon)},
                 nullptr, nullptr, 0, 1);
    }
  add_vertex(o, {0, -10, 0}, nullptr, nullptr, 0, 1);
  auto at = [&](int r, int s) { return &o->vertex[1 + r * segments + s % segments]; };
  vertex* south = &o->vertex[o->vertices - 1];
  for (int s = 0; s < segments; ++s) {
    add_triangle(o, &o->vertex[0], at(0, s + 1), at(0, s), rgb{}, 1);
    add_triangle(o, south, at(rings - 1, s), at(rings - 1, s + 1), rgb{}, 1);
    for (int r = 0; r + 1 < rings; ++r) {
      add_triangle(o, at(r, s), at(r, s + 1), at(r + 1, s + 1), rgb{}, 1);
      add_triangle(o, at(r, s), at(r + 1, s + 1), at(r + 1, s), rgb{}, 1);
    }
  }
}

// A columns x rows grid of quads' corners, gently bent so no quad is flat.
void quad_grid(object* o, int columns, int rows) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) add_vertex(o, {c * 1.0, 0.01 * c * r, r * 1.0}, nullptr, nullptr, 0, 1);
  auto at = [&](int c, int r) { return &o->vertex[r * columns + c]; };
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      vertex* q[4] = {at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)};
      add_poly(o, 4, rgb{}, q, 1);
    }
}

// A profile of n vertices joined by lines, to be spun.
void profile(object* o, int n) {
  for (int i = 0; i < n; ++i) add_vertex(o, {5 + std::sin(i * 0.3), i * 0.5, 0}, nullptr, nullptr, 0, 1);
  for (int i = 0; i + 1 < n; ++i) add_line(o, &o->vertex[i], &o->vertex[i + 1], rgb{}, 1);
}

object* fresh(const std::function<void(object*)>& build, bool journalled) {
  reset_object_list();
  reset_settings();
  core_settings.default_undo = journalled ? 1 : 0;
  core_settings.action_buf = 32767;
  object* o = new_object(max_object_vertices);
  set_current_object(o);
  build(o);
  return o;
}

void run(benchmark::State& state, const std::function<void(object*)>& build, const std::function<void()>& op,
         bool journalled) {
  for (auto _ : state) {
    state.PauseTiming();
    fresh(build, journalled);
    state.ResumeTiming();
    op();
  }
  reset_object_list();
  reset_settings();
}

const auto full_sphere = [](object* o) { sphere(o, 23, 33); };     // 761 vertices
const auto full_grid = [](object* o) { quad_grid(o, 27, 28); };    // 756 vertices
const auto stellate_sphere = [](object* o) { sphere(o, 11, 23); };  // 255 + 506 apexes
const auto tesselate_sphere = [](object* o) { sphere(o, 9, 21); };  // 191 + 567 edge points
const auto extrude_grid = [](object* o) { quad_grid(o, 19, 20); };  // 380 + 380 copies
const auto spin_profile = [](object* o) { profile(o, 84); };        // 84 + 8 rings of 84

struct case_row {
  const char* name;
  std::function<void(object*)> build;
  std::function<void()> op;
  bool journalled = false;
};

const case_row cases[] = {
    {"Sphere761/center", full_sphere, [] { center_object(); }},
    {"Sphere761/spherize", full_sphere, [] { spherize_object(); }},
    {"Sphere761/flatten", full_sphere, [] { flatten_vertices(view_state.d.axis); }},
    {"Sphere761/square_edges", full_sphere, [] { square_edges(); }},
    {"Sphere761/flip", full_sphere, [] { flip_swap_command(1, about_center); }},
    {"Sphere761/swap", full_sphere, [] { flip_swap_command(6, about_origin); }},
    {"Sphere761/triangulate", full_sphere, [] { triangulate_nonplanar(); }},
    {"Sphere761/stellate_refused", full_sphere, [] { stellate_command(1, 0, 1); }},
    {"Sphere761/extrude_refused", full_sphere, [] { extrude_command(1, 1, 1, view_state.d.axis); }},
    {"Sphere761/spin_refused", full_sphere, [] { spin_command(1, 8, view_state.v.axis); }},
    {"Sphere761/tesselate_refused", full_sphere, [] { tesselate_command(2); }},
    {"Grid756/square_edges", full_grid, [] { square_edges(); }},
    {"Grid756/split_quads", full_grid, [] { split_quads(); }},
    {"Grid756/triangulate", full_grid, [] { triangulate_nonplanar(); }},
    {"Grid756/tesselate_refused", full_grid, [] { tesselate_command(2); }},
    {"Sphere255/stellate", stellate_sphere, [] { stellate_command(1, 0, 1); }},
    {"Sphere191/tesselate2", tesselate_sphere, [] { tesselate_command(2); }},
    {"Grid380/extrude_outline", extrude_grid, [] { extrude_command(1, 1, 1, view_state.d.axis); }},
    {"Grid380/extrude_open", extrude_grid, [] { extrude_command(1, 1, 0, view_state.d.axis); }},
    {"Profile84/spin8", spin_profile, [] { spin_command(1, 8, view_state.v.axis); }},
    {"Sphere761/spherize_journalled", full_sphere, [] { spherize_object(); }, true},
    {"Sphere761/flip_journalled", full_sphere, [] { flip_swap_command(1, about_center); }, true},
};

[[maybe_unused]] const bool registered = [] {
  for (const case_row& c : cases)
    benchmark::RegisterBenchmark((std::string("BM_Operation/") + c.name).c_str(),
                                 [&c](benchmark::State& state) { run(state, c.build, c.op, c.journalled); })
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
