// Tesselate. Faces are found in poly-list order; a face's edge is matched to
// the faces after it through a hash of its (unordered) vertex pair, so the
// neighbour search is linear in the number of edges.
//
// Shared edges, also non-manifold ones (three or more faces): an edge of face
// i takes the points of the LAST later face j that has the same vertex pair
// (on j's first such edge). That face has no later face on the pair, so it
// always makes its own points, and every face on the edge ends up using the
// same points: the edge is split once and all its faces stay joined.
//
// The vertices are counted exactly and reserved before anything changes, so
// the slot indices and pointers held here never move.
#include "operations/tesselate.h"

#include <cstdint>
#include <new>
#include <unordered_map>
#include <vector>

#include "model/feedback.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/operation_room.h"

namespace {

constexpr int progress_every = 3;

struct face_edge {
  bool has_neighbour = false;
  bool reversed = false;
  int neighbour = 0;       // table index
  int neighbour_edge = 0;  // 0..3
  vertex* points[max_frequency + 1] = {};  // this face's own points, 1..f-1
};

struct face {
  poly* p;
  face_edge edges[4];
};

using grid = vertex* [max_frequency + 1][max_frequency + 1];

bool is_face(const poly* p, bool selection_only) {
  return (p->n == 3 || p->n == 4) && (!selection_only || poly_selected(p));
}

bool any_selected_in(const object* obj) {
  for (int i = 0; i < obj->vertices; ++i)
    if (obj->vertex[i].flags & vf_selected) return true;
  return false;
}

uint64_t pair_key(const object* obj, const vertex* a, const vertex* b) {
  uint64_t i = static_cast<uint32_t>(vertex_slot(obj, a)), j = static_cast<uint32_t>(vertex_slot(obj, b));
  return i < j ? (i << 32 | j) : (j << 32 | i);
}

void step_progress(int* counter, int faces) {
  if (++*counter % progress_every == 0) feedback.progress(static_cast<double>(*counter) / faces);
}

// Records for every face edge the neighbour chosen by the rule above.
void find_neighbours(const object* obj, std::vector<face>& table, bool progress) {
  const int faces = static_cast<int>(table.size());
  std::unordered_map<uint64_t, std::vector<int>> users;  // key -> face indices, ascending
  for (int i = 0; i < faces; ++i) {
    const poly* p = table[i].p;
    for (int u = 0; u < p->n; ++u) {
      std::vector<int>& list = users[pair_key(obj, p->vertices[u], p->vertices[(u + 1) % p->n])];
      if (list.empty() || list.back() != i) list.push_back(i);
    }
  }
  int counter = 0;
  for (int i = 0; i < faces; ++i) {
    if (progress && i + 1 < faces) step_progress(&counter, faces);
    const poly* p = table[i].p;
    for (int u = 0; u < p->n; ++u) {
      const vertex* a = p->vertices[u];
      const vertex* b = p->vertices[(u + 1) % p->n];
      const int j = users[pair_key(obj, a, b)].back();
      if (j <= i) continue;
      const poly* q = table[j].p;
      for (int v = 0; v < q->n; ++v) {
        const vertex* c = q->vertices[v];
        const vertex* d = q->vertices[(v + 1) % q->n];
        if (!((a == c && b == d) || (a == d && b == c))) continue;
        face_edge& e = table[i].edges[u];
        e = face_edge{true, a == d && b == c, j, v, {}};
        break;
      }
    }
  }
}

long long interior_points(int n, int f) { return n == 3 ? (f - 1LL) * (f - 2) / 2 : (f - 1LL) * (f - 1); }

long long new_vertex_count(const std::vector<face>& table, int f) {
  long long total = 0;
  for (const face& x : table) {
    total += interior_points(x.p->n, f);
    for (int u = 0; u < x.p->n; ++u)
      if (!x.edges[u].has_neighbour) total += f - 1;
  }
  return total;
}

struct builder {
  object* obj;
  std::vector<face>& table;
  int f;

  vertex* new_point(vec3 at) { return add_vertex(obj, at, nullptr, nullptr, 0, 0); }

  vertex* edge_point(face& x, int u, int k, vec3 at) {
    face_edge& e = x.edges[u];
    if (e.has_neighbour) return table[e.neighbour].edges[e.neighbour_edge].points[e.reversed ? f - k : k];
    e.points[k] = new_point(at);
    return e.points[k];
  }

  void add_cell(const face& x, vertex* const* corners, int n) {
    poly* q = copy_poly(x.p);  // same corner count as the face: colour, flags, attributes
    if (!q) return;
    for (int i = 0; i < n; ++i) q->vertices[i] = corners[i];
    compute_poly_normal(q);
    link_poly(obj, q, 0);
  }

  void add_cells(const face& x, grid& g, int r, int c) {
    if (x.p->n == 4) {
      vertex* quad[4] = {g[r - 1][c - 1], g[r][c - 1], g[r][c], g[r - 1][c]};
      add_cell(x, quad, 4);
      return;
    }
    if (c >= 2) {
      vertex* up[3] = {g[r - 1][c - 2], g[r][c - 1], g[r - 1][c - 1]};
      add_cell(x, up, 3);
    }
    vertex* down[3] = {g[r - 1][c - 1], g[r][c - 1], g[r][c]};
    add_cell(x, down, 3);
  }

  vertex* grid_vertex(face& x, int r, int c, vec3 at) {
    const bool quad = x.p->n == 4;
    const int last = quad ? f : r;
    vertex* const* q = x.p->vertices;
    if (c == 0) return r == 0 ? q[0] : r == f ? q[1] : edge_point(x, 0, r, at);
    if (r == f && c == last) return q[2];
    if (quad && r == 0 && c == f) return q[3];
    if (r == f) return edge_point(x, 1, c, at);
    if (r > 0 && c == last) return edge_point(x, 2, f - r, at);
    if (quad && r == 0) return edge_point(x, 3, f - c, at);
    return new_point(at);
  }

  void build(face& x) {
    grid g = {};
    vertex* const* q = x.p->vertices;
    const vec3 q0 = q[0]->position, q1 = q[1]->position, q2 = q[2]->position;
    const vec3 q3 = x.p->n == 4 ? q[3]->position : vec3{};
    for (int r = 0; r <= f; ++r) {
      const double t = static_cast<double>(r) / f;
      const vec3 start = q0 + (q1 - q0) * t;
      const vec3 span = x.p->n == 4 ? (q3 + (q2 - q3) * t) - start : q2 - q1;
      const int last = x.p->n == 4 ? f : r;
      for (int c = 0; c <= last; ++c) {
        g[r][c] = grid_vertex(x, r, c, start + span * (static_cast<double>(c) / f));
        if (r >= 1 && c >= 1) add_cells(x, g, r, c);
      }
    }
  }
};

// The face table with its neighbours; 1001 (with the console line) when it
// cannot be made. `progress` moves the read-out through the neighbour pass.
status_code plan(object* obj, std::vector<face>* table, bool progress) {
  const bool selection_only = any_selected_in(obj);
  try {
    for (poly* p = obj->poly; p; p = p->next)
      if (is_face(p, selection_only)) table->push_back(face{p, {}});
    find_neighbours(obj, *table, progress);
  } catch (const std::bad_alloc&) {
    console_print("Not enough memory for that frequency");
    return st_out_of_memory;
  }
  return st_ok;
}

}  // namespace

status_code tesselate_polys(object* obj, int f) {
  if (!obj || f < min_frequency || f > max_frequency) return st_ok;
  std::vector<face> table;
  feedback.progress(0.0);
  status_code st = plan(obj, &table, true);
  if (st == st_ok) st = reserve_vertices(obj, new_vertex_count(table, f));
  if (st != st_ok) {
    feedback.progress(1.0);
    return st;
  }
  builder b{obj, table, f};
  int counter = 0;
  const int faces = static_cast<int>(table.size());
  for (int i = faces - 1; i >= 0; --i) {
    step_progress(&counter, faces);
    b.build(table[i]);
  }
  for (face& x : table) remove_poly(obj, x.p, 0);
  feedback.object_moved(obj);
  feedback.progress(1.0);
  return st_ok;
}

status_code tesselate_command(int f) {
  object* obj = object_list.current_object;
  if (!obj || (obj->triangles == 0 && obj->quads == 0)) return st_ok;
  journal_estimate size;
  status_code st = st_ok;
  if (f >= min_frequency && f <= max_frequency) {
    // Exact sizes: the points of shared edges are counted once. The table is
    // made again for the operation itself, since the overflow warning lets
    // events through to the main window while it waits.
    std::vector<face> table;
    st = plan(obj, &table, false);
    if (st == st_ok) size.add_vertices = new_vertex_count(table, f);
    size.add_polys = static_cast<long long>(f) * f * static_cast<long long>(table.size());
    size.remove_polys = static_cast<long long>(table.size());
    // A result past the vertex limit is refused before the user is asked to
    // give up undo for it.
    if (st == st_ok) st = reserve_vertices(obj, size.add_vertices);
  }
  if (st == st_ok && !journal_room(obj, size)) return st_ok;
  begin_operation(obj);
  if (st == st_ok) st = tesselate_polys(obj, f);
  end_operation(obj);
  feedback.object_changed(0);
  return st;
}
