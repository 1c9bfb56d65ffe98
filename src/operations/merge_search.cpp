// Finding close vertex pairs for merge_vertices: the exact pairwise search and
// the 10 x 10 grid search. The grid search chains each cell's vertices
// through their `twin` links; a merge moves the array's last vertex into the
// removed one's slot, so every link, cell head and walk pointer to that last
// slot is turned to the new slot at once and no link ever names a freed slot.
#include <algorithm>
#include <cmath>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "operations/cleanup.h"
#include "operations/transforms.h"
#include "operations/vertex_merge.h"

namespace {

constexpr int grid_cells = 10;

struct merge_counts {
  int found = 0, removed = 0;
  journal_sizes journalled;  // what the merges so far recorded, at most
};

// The search cannot know beforehand how many pairs it welds. Before each weld
// it checks that the operation so far plus this weld still fits the undo
// ring; when not, undo is switched off for the object with a console line,
// because a ring overflowing inside one operation would end the program.
int merge_within_journal(object* obj, vertex* kept, vertex* removed, int connected, merge_counts* c) {
  if (obj->undo_active) {
    const journal_sizes step = merge_journal_sizes(removed);
    journal_sizes& j = c->journalled;
    const journal_sizes total{j.add_vertices + step.add_vertices, j.add_polys + step.add_polys,
                              j.add_lines + step.add_lines,       j.remove_vertices + step.remove_vertices,
                              j.remove_polys + step.remove_polys, j.remove_lines + step.remove_lines,
                              j.moves + step.moves};
    if (journal_fits(obj, total)) {
      j = total;
    } else {
      console_print(" too many merges for the undo buffer: undo is off for this object.\n");
      set_undo_active(obj, 0);
    }
  }
  return merge_vertex_pair(kept, removed, connected);
}

bool considered(const vertex& v, bool selection_only) { return !selection_only || (v.flags & vf_selected); }

bool near_enough(const vec3& a, const vec3& b, double d) {
  return std::fabs(a.x - b.x) <= d && std::fabs(a.y - b.y) <= d && std::fabs(a.z - b.z) <= d;
}

// The earlier vertex of each pair is kept; a merge fills slot i with the last
// vertex, so slot i is examined again.
void pairwise_search(object* obj, bool selection_only, int considered_count, merge_counts* c) {
  const double d = core_settings.merge_distance;
  const int connected = core_settings.merge_connected;
  const double half_square = static_cast<double>(considered_count) * considered_count / 2.0;
  const long refresh = std::max(static_cast<long>(half_square / 100.0), 10L);
  long compared = 0;
  for (int j = 0; j < obj->vertices - 1; ++j) {
    if (!considered(obj->vertex[j], selection_only)) continue;
    for (int i = j + 1; i < obj->vertices; ++i) {
      if (!considered(obj->vertex[i], selection_only)) continue;
      if (++compared % refresh == 0) feedback.progress(compared / half_square);
      if (!near_enough(obj->vertex[j].position, obj->vertex[i].position, d)) continue;
      ++c->found;
      if (merge_within_journal(obj, &obj->vertex[j], &obj->vertex[i], connected, c)) {
        ++c->removed;
        --i;
      }
    }
  }
}

double axis(const vec3& p, int a) { return a == 0 ? p.x : a == 1 ? p.y : p.z; }

// Kept within the grid whatever the coordinates (a NaN goes to cell 0).
int cell_of(double p, double min, double size) {
  if (!(size > 0.0)) return 0;
  const double cell = std::floor((p - min) / size * 0.999 * grid_cells);
  if (!(cell >= 0.0)) return 0;
  return cell >= grid_cells - 1 ? grid_cells - 1 : static_cast<int>(cell);
}

struct bucket_grid {
  vertex* cell[grid_cells][grid_cells] = {};
  int first = 0, second = 0;  // axes: 0 x, 1 y, 2 z
};

void choose_axes(bucket_grid* g, const vec3& size) {
  if (size.x > size.y) {
    g->first = 0;
    g->second = size.y > size.z ? 1 : 2;
  } else {
    g->first = 1;
    g->second = 2;
  }
}

// Pushes every considered vertex, in array order, at the head of its cell, so
// each cell's list runs in falling array order. Every other twin is cleared:
// a stale twin must not look like a list link when links are redirected.
void fill_grid(object* obj, bool selection_only, bucket_grid* g) {
  vec3 min, max;
  if (selection_only) selection_extents(&min, &max);
  else object_extents(obj, 0, &min, &max);
  const vec3 size = max - min;
  choose_axes(g, size);
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* v = &obj->vertex[i];
    v->twin = nullptr;
    if (!considered(*v, selection_only)) continue;
    const int row = cell_of(axis(v->position, g->first), axis(min, g->first), axis(size, g->first));
    const int col = cell_of(axis(v->position, g->second), axis(min, g->second), axis(size, g->second));
    v->twin = g->cell[row][col];
    g->cell[row][col] = v;
  }
}

// The pointers of a cell walk that may name the vertex moved by a merge.
struct cell_walk {
  vertex* r;     // the vertex kept
  vertex* prev;  // the list element before the next candidate
  vertex* next;  // the next candidate
};

void redirect(vertex*& link, const vertex* from, vertex* to) {
  if (link == from) link = to;
}

// The record in `from` (the old last slot) now lives in `to`.
void redirect_links(object* obj, bucket_grid* g, cell_walk* w, const vertex* from, vertex* to) {
  redirect(w->r, from, to);
  redirect(w->prev, from, to);
  redirect(w->next, from, to);
  for (auto& row : g->cell)
    for (vertex*& head : row) redirect(head, from, to);
  for (int i = 0; i < obj->vertices; ++i) redirect(obj->vertex[i].twin, from, to);
}

void search_cell(object* obj, bucket_grid* g, int row, int col, merge_counts* c) {
  const double d = core_settings.merge_distance;
  const int connected = core_settings.merge_connected;
  for (vertex* r = g->cell[row][col]; r; r = r->twin) {
    cell_walk w{r, r, r->twin};
    while (vertex* q = w.next) {
      w.next = q->twin;
      if (!near_enough(w.r->position, q->position, d)) {
        w.prev = q;
        continue;
      }
      w.prev->twin = w.next;  // out of the list whether merged or not
      ++c->found;
      const vertex* last = &obj->vertex[obj->vertices - 1];
      if (!merge_within_journal(obj, w.r, q, connected, c)) continue;
      ++c->removed;
      if (last != q) redirect_links(obj, g, &w, last, q);
    }
    r = w.r;
  }
}

void grid_search(object* obj, bool selection_only, merge_counts* c) {
  bucket_grid g;
  fill_grid(obj, selection_only, &g);
  for (int row = 0; row < grid_cells; ++row)
    for (int col = 0; col < grid_cells; ++col) {
      feedback.progress((row * grid_cells + col) / static_cast<double>(grid_cells * grid_cells));
      search_cell(obj, &g, row, col, c);
    }
}

}  // namespace

int merge_vertices(int by_grid) {
  object* obj = object_list.current_object;
  if (!obj) return 0;
  const int selected = count_selected();
  if (selected == 1 || (selected == 0 && obj->vertices < 2)) return 0;
  console_print("Looking for redundant vertices:\n");
  begin_operation(obj);
  merge_counts c;
  if (by_grid) grid_search(obj, selected > 0, &c);
  else pairwise_search(obj, selected > 0, selected > 0 ? selected : obj->vertices, &c);
  end_operation(obj);
  feedback.progress(1.0);
  if (c.found > 0) console_printf(" found %d, removed %d of them.\n", c.found, c.removed);
  else console_print(" nope, didn't find any sufficiently close.\n");
  return c.removed > 0;
}
