// The redraw benchmarks of redraw_bench.cpp through the Qt platform layer
// (run on the offscreen platform): each full redraw is shown as the editor
// shows it, the changed area handed to Qt once and painted by Qt's loop, so
// the figure is what a redraw costs the real editor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include "sphere_scene.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"

namespace {

void BM_qt_redraw_largest_object(benchmark::State& state, scene_overlays overlays) {
  sphere_scene scene;
  if (!scene.ok()) state.SkipWithError("sphere not built");
  set_scene_overlays(overlays);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    redraw_scene();
    ui_present_changes(editor.display);
    QCoreApplication::processEvents();  // Qt paints the changed area
  }
}

BENCHMARK_CAPTURE(BM_qt_redraw_largest_object, default_overlays, scene_overlays::standard)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_qt_redraw_largest_object, no_grid, scene_overlays::no_grid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_qt_redraw_largest_object, densest_dot_grid, scene_overlays::densest_dots)
    ->Unit(benchmark::kMicrosecond);

// The largest object max_vertices allows (65,002 vertices, 130,000
// triangles) with the default overlays.
void BM_qt_redraw_65k_object(benchmark::State& state) {
  large_sphere_scene scene;
  if (!scene.ok()) state.SkipWithError("sphere not built");
  QCoreApplication::processEvents();
  for (auto _ : state) {
    redraw_scene();
    ui_present_changes(editor.display);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_qt_redraw_65k_object)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The benchmarks measure drawing, not a window system: offscreen unless
  // the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
