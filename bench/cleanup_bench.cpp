// Clean-up operations, statistics and the dual on the largest object the
// model holds: the 761-vertex sphere of 1518 triangles. The merge runs once
// on the sphere (nothing to merge: the search alone) and once on a "soup"
// in which every sphere vertex below slot 380 is doubled and the triangles use
// both copies (380 merges). Journalling is off so that the journal's own
// overflow never decides what is measured.
#include <benchmark/benchmark.h>

#include "app/stats_colors.h"
#include "bench_meshes.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertex_limit.h"
#include "model/vertices.h"
#include "operations/cleanup.h"
#include "operations/dual.h"
#include "toolkit/headless/headless.h"
#include "views/editor_state.h"

namespace {

object* fresh_object() {
  reset_object_list();
  object* o = new_object(max_vertices());
  set_current_object(o);
  set_undo_active(o, 0);
  return o;
}

object* sphere_object(int rings = largest_rings, int segments = largest_segments) {
  object* o = fresh_object();
  build_sphere(o, 250.0, rings, segments);
  return o;
}

// 380 sphere points, each twice (slots i and 380 + i), triangles alternating
// between the copies: 760 vertices, 380 pairs to merge.
object* soup_object() {
  object* o = fresh_object();
  object* sphere = new_object(max_vertices());
  build_sphere(sphere, 250.0, 19, 20);  // 382 vertices
  const int points = 380;
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < points; ++i) add_vertex(o, sphere->vertex[i].position, nullptr, nullptr, 0, 1);
  int t = 0;
  for (const poly* p = sphere->poly; p; p = p->next, ++t) {
    vertex* corners[3];
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
      const int slot = vertex_slot(sphere, p->vertices[k]);
      inside = inside && slot < points;
      corners[k] = &o->vertex[slot + ((t + k) % 2) * points];
    }
    if (inside) add_poly(o, 3, p->color, corners, 1);
  }
  delete_object(sphere);
  return o;
}

void BM_merge(benchmark::State& state, bool soup, int by_grid) {
  open_bench_display();
  core_settings.merge_connected = 0;
  object* o = soup ? soup_object() : sphere_object();
  const int vertices = o->vertices;
  for (auto _ : state) {
    state.PauseTiming();
    if (soup) o = soup_object();
    hl_reset();
    state.ResumeTiming();
    merge_vertices(by_grid);
  }
  state.counters["vertices"] = vertices;
  state.counters["left"] = o->vertices;
  close_bench_display();
}

void BM_remove_redundant_polys(benchmark::State& state) {
  open_bench_display();
  object* o = nullptr;
  int polys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    o = sphere_object();
    // Every triangle again, reversed: 1518 redundant polys among 3036.
    for (poly* p = o->poly; p; p = p->next) {  // copies go to the head, before p
      vertex* corners[3] = {p->vertices[2], p->vertices[1], p->vertices[0]};
      add_poly(o, 3, p->color, corners, 1);
    }
    polys = o->polys;
    hl_reset();
    state.ResumeTiming();
    remove_redundant_polys();
  }
  state.counters["polys"] = polys;
  state.counters["left"] = o->polys;
  close_bench_display();
}

void BM_orient_polys(benchmark::State& state) {
  open_bench_display();
  object* o = sphere_object();
  for (auto _ : state) {
    orient_polys();  // every other run finds them all turned
    for (poly* p = o->poly; p; p = p->next) std::swap(p->vertices[1], p->vertices[2]);
    hl_reset();
  }
  state.counters["polys"] = o->polys;
  close_bench_display();
}

void BM_object_stats(benchmark::State& state) {
  open_bench_display();
  ui_build_window(editor.display, "object_stats", "Object Statistics", 0, 0, 48, 34, wf_requester | wf_modeless);
  object* o = sphere_object();
  for (auto _ : state) {
    show_object_stats();
    state.PauseTiming();
    hl_reset();
    state.ResumeTiming();
  }
  state.counters["polys"] = o->polys;
  close_bench_display();
}

// The largest dual the model holds has a vertex per poly: a sphere of 19
// rings of 20 segments has 760 triangles.
void BM_make_dual(benchmark::State& state) {
  open_bench_display();
  object* o = sphere_object(19, 20);
  for (auto _ : state) {
    object* d = make_dual();
    state.PauseTiming();
    delete_object(d);
    hl_reset();
    state.ResumeTiming();
  }
  state.counters["polys"] = o->polys;
  close_bench_display();
}

BENCHMARK_CAPTURE(BM_merge, sphere_grid, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_merge, sphere_pairwise, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_merge, soup_grid, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_merge, soup_pairwise, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_remove_redundant_polys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_orient_polys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_object_stats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_make_dual)->Unit(benchmark::kMillisecond);

}  // namespace
