// The largest objects max_vertices allows: a closed sphere of 65,002 vertices
// and 130,000 triangles (250 rings of 260 segments) with max_vertices at
// 65535, in a headless main window. Redraw, the searches of picking, area
// selection and merge with nearest, select_connected, select all and none
// with the view drawing every box, the grid merge search, rotating every
// vertex with its undo, and tesselating a selection with its undo. Reading
// an NFF file of 8,663 vertices and 15,000 triangles needs no display.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/editor_feedback.h"
#include "bench_meshes.h"
#include "formats/load_save.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertex_limit.h"
#include "model/vertices.h"
#include "operations/cleanup.h"
#include "operations/selection_ops.h"
#include "operations/tesselate.h"
#include "operations/transforms.h"
#include "sphere_scene.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"
#include "views/vertex_search.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"
#include "views/view_hooks.h"
#include "views/view_state.h"

namespace {

using large_scene = large_sphere_scene;

void BM_large_redraw(benchmark::State& state) {
  large_scene scene;
  if (!scene.ok()) state.SkipWithError("sphere not built");
  for (auto _ : state) {
    project_object(scene.obj);
    redraw_view();
    ui_present_changes(editor.display);
  }
}
BENCHMARK(BM_large_redraw)->Unit(benchmark::kMillisecond);

// Clicks all over the view: the grid is built once, as between edits.
void BM_large_pick(benchmark::State& state) {
  large_scene scene;
  int x = view_state.left, y = view_state.top;
  for (auto _ : state) {
    x = view_state.left + (x - view_state.left + 37) % (view_state.right - view_state.left);
    y = view_state.top + (y - view_state.top + 23) % (view_state.bottom - view_state.top);
    benchmark::DoNotOptimize(nearest_on_screen(scene.obj, x, y, nullptr));
  }
}
BENCHMARK(BM_large_pick)->Unit(benchmark::kMicrosecond);

// The first search after an edit builds the grids.
void BM_large_search_after_edit(benchmark::State& state) {
  large_scene scene;
  for (auto _ : state) {
    project_vertex(&scene.obj->vertex[0]);
    benchmark::DoNotOptimize(nearest_on_screen(scene.obj, view_state.center_x, view_state.center_y, nullptr));
    benchmark::DoNotOptimize(nearest_in_space_to(scene.obj, &scene.obj->vertex[5], 100000.0));
  }
}
BENCHMARK(BM_large_search_after_edit)->Unit(benchmark::kMillisecond);

void BM_large_area_select(benchmark::State& state) {
  large_scene scene;
  const int x = view_state.center_x, y = view_state.center_y;
  for (auto _ : state) {
    int n = 0;
    for_vertices_on_screen_in(scene.obj, x - 100, y - 80, x + 100, y + 80, [&](vertex* v) { n += select_vertex(v); });
    state.PauseTiming();
    deselect_all();
    state.ResumeTiming();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_large_area_select)->Unit(benchmark::kMicrosecond);

void BM_large_nearest_in_space(benchmark::State& state) {
  large_scene scene;
  int i = 0;
  for (auto _ : state) {
    i = (i + 7919) % scene.obj->vertices;
    benchmark::DoNotOptimize(nearest_in_space_to(scene.obj, &scene.obj->vertex[i], 100000.0));
  }
}
BENCHMARK(BM_large_nearest_in_space)->Unit(benchmark::kMicrosecond);

void BM_large_select_connected(benchmark::State& state) {
  large_scene scene;
  for (auto _ : state) {
    select_vertex(&scene.obj->vertex[0]);
    select_connected();
    state.PauseTiming();
    deselect_all();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_large_select_connected)->Unit(benchmark::kMillisecond);

// Select all, then deselect all, as the Edit menu does it, with the view
// drawing each box as it changes (the editor's feedback), over a view that
// shows the sphere; with the crosshair through the sphere's middle too.
void BM_large_select_all_and_none(benchmark::State& state, bool crosshair) {
  large_scene scene;
  if (!scene.ok()) state.SkipWithError("sphere not built");
  view_settings.crosshair = crosshair ? 1 : 0;
  view_state.cursor_point = {};
  project_object(scene.obj);
  redraw_view();
  fill_editor_callbacks();
  for (auto _ : state) {
    select_all();
    deselect_all();
    ui_present_changes(editor.display);
  }
  feedback = feedback_record{};
  reset_view_hooks();
}
BENCHMARK_CAPTURE(BM_large_select_all_and_none, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_large_select_all_and_none, crosshair, true)->Unit(benchmark::kMillisecond);

void BM_large_rotate_and_undo(benchmark::State& state) {
  large_scene scene;
  select_all();
  for (auto _ : state) {
    rotate_vertices(vec3{}, 0.1, current_view_axes());
    undo(scene.obj);
  }
  if (scene.obj->action_bufsize < 29 * scene.obj->vertices) state.SkipWithError("ring did not grow");
}
BENCHMARK(BM_large_rotate_and_undo)->Unit(benchmark::kMillisecond);

void BM_large_tesselate_selection_and_undo(benchmark::State& state) {
  large_scene scene;
  // The pole and 150 of the first ring: the sphere leaves only 532 slots.
  for (int i = 0; i <= 150; ++i) select_vertex(&scene.obj->vertex[i]);
  for (auto _ : state) {
    if (status_code st = tesselate_command(2)) state.SkipWithError(("tesselate failed: " + std::to_string(st)).c_str());
    undo(scene.obj);
  }
}
BENCHMARK(BM_large_tesselate_selection_and_undo)->Unit(benchmark::kMillisecond);

// Nothing to merge on the sphere: the search itself.
void BM_large_merge_grid_search(benchmark::State& state) {
  large_scene scene;
  select_all();
  for (auto _ : state) merge_vertices(1);
}
BENCHMARK(BM_large_merge_grid_search)->Unit(benchmark::kMillisecond);

// A grid of points 100 wide, two triangles per square, cut at 8,663 vertices
// and 15,000 triangles: the size of the largest NFF test files found.
void BM_read_nff_8663_vertices(benchmark::State& state) {
  reset_object_list();
  set_max_vertices(max_max_vertices);
  constexpr int vertices = 8663, triangles = 15000, width = 100;
  object* obj = new_object(vertices + 20);
  set_current_object(obj);
  for (int i = 0; i < vertices; ++i) add_vertex(obj, vec3{i % width * 1.0, i / width * 1.0, 0.0}, nullptr, nullptr, 0, 1);
  for (int t = 0; obj->triangles < triangles; ++t) {
    const int a = t / 2 + (t / 2) / (width - 1), b = a + 1, c = a + width, d = c + 1;
    vertex* v = obj->vertex;
    if (t % 2 == 0) add_triangle(obj, &v[a], &v[b], &v[d], rgb{200, 100, 50}, 1);
    else add_triangle(obj, &v[a], &v[d], &v[c], rgb{200, 100, 50}, 1);
  }
  const std::string path = (std::filesystem::temp_directory_path() / "gimblet_large_bench.nff").string();
  if (write_mesh_file(ft_nff, 0, path.c_str()) != st_ok) state.SkipWithError("write failed");
  reset_object_list();
  for (auto _ : state) {
    const object* read = read_mesh_file(ft_nff, path.c_str());
    if (!read || read->vertices != vertices || read->polys != triangles) state.SkipWithError("read failed");
    state.PauseTiming();
    reset_object_list();
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  set_max_vertices(default_max_vertices);
}
BENCHMARK(BM_read_nff_8663_vertices)->Unit(benchmark::kMillisecond);

}  // namespace
