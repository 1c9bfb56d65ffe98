// Redraws of the preview window (the shaded picture, drawn and shown) at
// 400 x 300 pixels: the largest object the editor's default limit allows
// (761 vertices) and the largest the model holds (65,002 vertices, 130,000
// triangles), each the current object, from the default view.
#include <benchmark/benchmark.h>

#include "app/preview_window.h"
#include "sphere_scene.h"
#include "toolkit/platform.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

namespace {

constexpr int picture_w = 400, picture_h = 300;

// Builds the preview window of the size that leaves a 400 x 300 picture and
// opens it as the Display menu does; false when the picture has another size.
bool open_preview() {
  const int h = picture_h + preview_picture_top();
  ui_window* w = ui_build_window(editor.display, "preview", "Preview", 0, 0, picture_w, h, wf_pixel);
  toggle_preview();
  ui_deliver_resize(w, picture_w, h);  // the client area itself, whatever the frame takes
  return preview_window.open && preview_window.picture.width == picture_w &&
         preview_window.picture.height == picture_h;
}

template <class scene_type>
void BM_preview_redraw(benchmark::State& state) {
  scene_type scene;
  if (!scene.ok() || !open_preview()) state.SkipWithError("scene or preview window not built");
  for (auto _ : state) {
    preview_window.drawn = 0;  // out of date: the next refresh draws
    refresh_preview();
    ui_present_changes(editor.display);
    benchmark::DoNotOptimize(preview_window.picture.pixels.data());
  }
}

BENCHMARK_TEMPLATE(BM_preview_redraw, sphere_scene)->Name("BM_preview_redraw/761_vertices")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_preview_redraw, large_sphere_scene)
    ->Name("BM_preview_redraw/65002_vertices")
    ->Unit(benchmark::kMicrosecond);

// The check itself when nothing changed: the hash over the object.
void BM_preview_unchanged_large(benchmark::State& state) {
  large_sphere_scene scene;
  if (!scene.ok() || !open_preview()) state.SkipWithError("scene or preview window not built");
  for (auto _ : state) refresh_preview();
}
BENCHMARK(BM_preview_unchanged_large)->Unit(benchmark::kMicrosecond);

}  // namespace
