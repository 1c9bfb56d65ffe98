// Full redraws of the largest object the model holds (see sphere_scene.h)
// into a headless main window: with the default overlays, with everything
// switched on, without a grid and with the densest dot grid still drawn.
// Each redraw ends by showing what it drew, as the program does when it
// goes back to wait for events.
#include <benchmark/benchmark.h>

#include "sphere_scene.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"

namespace {

void BM_redraw_largest_object(benchmark::State& state, scene_overlays overlays) {
  sphere_scene scene;
  if (!scene.ok()) state.SkipWithError("sphere not built");
  set_scene_overlays(overlays);
  for (auto _ : state) {
    redraw_scene();
    ui_present_changes(editor.display);
    benchmark::DoNotOptimize(editor.main_window->fb.pixels.data());
  }
}

BENCHMARK_CAPTURE(BM_redraw_largest_object, default_overlays, scene_overlays::standard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_redraw_largest_object, everything_on, scene_overlays::everything)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_redraw_largest_object, no_grid, scene_overlays::no_grid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_redraw_largest_object, densest_dot_grid, scene_overlays::densest_dots)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
