// Journalled editing throughput of the mesh model: vertex additions, moves
// and removals inside operations, and undo/redo of one 500-vertex operation.
// No display is open, so console output and drawing cost nothing here.
#include <benchmark/benchmark.h>

#include "app/settings.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {

// Number of vertex changes inside each begin_operation/end_operation pair. Items processed are
// counted per change, so the reported rate is per vertex.
constexpr int per_operation = 20;

// Clears every object and resets the settings before making the object, so no benchmark sees what
// an earlier one left.
object* fresh_object(int capacity) {
  reset_object_list();
  reset_settings();
  object* obj = new_object(capacity);
  set_current_object(obj);
  return obj;
}

void add_unjournalled(object* obj, int n) {
  for (int i = 0; i < n; i++) add_vertex(obj, vec3{double(i), double(i % 7), 1.0}, nullptr, nullptr, 0, 1);
}

void BM_JournalledAdd(benchmark::State& state) {
  object* obj = fresh_object(750);
  for (auto _ : state) {
    // Each iteration adds 20 vertices, and a new object is made, untimed, once the count passes
    // 700. The count therefore peaks at 720 and never reaches the capacity of 750.
    if (obj->vertices > 700) {
      state.PauseTiming();
      obj = fresh_object(750);
      state.ResumeTiming();
    }
    begin_operation(obj);
    for (int i = 0; i < per_operation; i++) add_vertex(obj, vec3{1, 2, 3}, nullptr, nullptr, 0, 0);
    end_operation(obj);
  }
  state.SetItemsProcessed(state.iterations() * per_operation);
  reset_object_list();
}
BENCHMARK(BM_JournalledAdd);

void BM_JournalledMove(benchmark::State& state) {
  object* obj = fresh_object(750);
  add_unjournalled(obj, 500);
  int next = 0;
  for (auto _ : state) {
    begin_operation(obj);
    // next cycles through the 500 vertices, 20 per iteration, so it returns to slot 0 after 25
    // iterations.
    for (int i = 0; i < per_operation; i++, next = (next + 1) % 500) move_vertex(&obj->vertex[next], vec3{0, 0, 1});
    end_operation(obj);
  }
  state.SetItemsProcessed(state.iterations() * per_operation);
  reset_object_list();
}
BENCHMARK(BM_JournalledMove);

void BM_JournalledRemove(benchmark::State& state) {
  object* obj = fresh_object(750);
  add_unjournalled(obj, 400);
  for (auto _ : state) {
    state.PauseTiming();
    // The 20 vertices are refilled with timing paused, so every timed removal starts from a larger
    // object.
    add_unjournalled(obj, per_operation);
    state.ResumeTiming();
    begin_operation(obj);
    // The slots removed run from 0 to 19 * 7 = 133, all below the 400 vertices that remain between
    // iterations.
    for (int i = 0; i < per_operation; i++) remove_vertex(obj, &obj->vertex[i * 7], 0);
    end_operation(obj);
  }
  state.SetItemsProcessed(state.iterations() * per_operation);
  reset_object_list();
}
BENCHMARK(BM_JournalledRemove);

// One operation moving 500 vertices (14500 bytes of records) in an object
// with 300 triangles; each iteration undoes and redoes it.
void BM_UndoRedo500VertexOperation(benchmark::State& state) {
  // 500 moves make 14500 bytes of records, 29 per move, so a 16000-byte buffer keeps the whole
  // operation for undo and redo.
  core_settings.action_buf = 16000;
  reset_object_list();
  object* obj = new_object(750);
  set_current_object(obj);
  add_unjournalled(obj, 500);
  // The triangles use vertices 0 to 301, all among the 500 just added.
  for (int i = 0; i < 300; i++)
    add_triangle(obj, &obj->vertex[i], &obj->vertex[i + 1], &obj->vertex[i + 2], rgb{}, 1);
  begin_operation(obj);
  for (int i = 0; i < 500; i++) move_vertex(&obj->vertex[i], vec3{1, 0, 0});
  end_operation(obj);
  for (auto _ : state) {
    undo(obj);
    redo(obj);
  }
  // Undo and redo each replay all 500 moves, so each iteration counts 1000 items.
  state.SetItemsProcessed(state.iterations() * 2 * 500);
  reset_object_list();
  reset_settings();
}
BENCHMARK(BM_UndoRedo500VertexOperation);

}  // namespace
