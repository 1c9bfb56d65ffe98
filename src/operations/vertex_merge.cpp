// Welding a vertex pair. The removed vertex's users are collected before any
// of them changes, because replacing a poly or line edits the very reference
// list being walked; the kept vertex is found again by slot after the removal,
// since removing a vertex moves the array's last vertex into its slot.
#include "operations/vertex_merge.h"

#include <algorithm>
#include <vector>

#include "model/lines.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {

bool uses(const poly* p, const vertex* v) {
  return std::find(p->vertices, p->vertices + p->n, v) != p->vertices + p->n;
}

bool joins(const line* l, const vertex* a, const vertex* b) {
  return (l->a == a && l->b == b) || (l->a == b && l->b == a);
}

// The users of v of one kind, each once, in reference-list order.
template <class T>
std::vector<T*> users(const vertex* v, int kind) {
  std::vector<T*> found;
  for (const vertex_ref* r = v->references; r; r = r->next) {
    T* t = static_cast<T*>(r->target);
    if (r->kind == kind && std::find(found.begin(), found.end(), t) == found.end()) found.push_back(t);
  }
  return found;
}

poly* poly_joining(const vertex* k, const vertex* q) {
  for (poly* p : users<poly>(q, ref_poly))
    if (uses(p, k)) return p;
  return nullptr;
}

line* line_joining(const vertex* k, const vertex* q) {
  for (line* l : users<line>(q, ref_line))
    if (joins(l, k, q)) return l;
  return nullptr;
}

// A triangle through both becomes the line of its other two corners; a larger
// poly loses the removed corner.
void collapse(object* obj, poly* p, vertex* q) {
  if (p->n > 3) {
    int index = static_cast<int>(std::find(p->vertices, p->vertices + p->n, q) - p->vertices);
    remove_poly_vertex(p, index, 0);
    return;
  }
  vertex* ends[3];
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (p->vertices[i] != q) ends[count++] = p->vertices[i];
  rgb color = p->color;
  remove_poly(obj, p, 0);  // may free p
  if (count == 2) add_line(obj, ends[0], ends[1], color, 0);
}

void hand_over(object* obj, vertex* k, vertex* q) {
  for (poly* p : users<poly>(q, ref_poly)) {
    poly* copy = copy_poly(p);
    if (!copy) continue;
    std::replace(copy->vertices, copy->vertices + copy->n, q, k);
    compute_poly_normal(copy);
    remove_poly(obj, p, 0);
    link_poly(obj, copy, 0);
  }
  for (line* l : users<line>(q, ref_line)) {
    vertex* a = l->a == q ? k : l->a;
    vertex* b = l->b == q ? k : l->b;
    rgb color = l->color;
    remove_line(obj, l, 0);
    add_line(obj, a, b, color, 0);
  }
}

}  // namespace

int merge_vertex_pair(vertex* kept, vertex* removed, int connected) {
  object* obj = object_list.current_object;
  if (!obj || !kept || !removed || kept == removed) return 0;
  const vec3 target = (kept->position + removed->position) * 0.5;
  while (poly* p = poly_joining(kept, removed)) {
    if (!connected) return 0;
    collapse(obj, p, removed);
  }
  while (line* l = line_joining(kept, removed)) {
    if (!connected) return 0;
    remove_line(obj, l, 0);
  }
  hand_over(obj, kept, removed);
  const int kept_slot = vertex_slot(obj, kept), removed_slot = vertex_slot(obj, removed);
  const int last_slot = obj->vertices - 1;
  remove_vertex(obj, removed, 0);
  vertex* k = &obj->vertex[kept_slot == last_slot ? removed_slot : kept_slot];
  place_vertex(k, target);
  return 1;
}

journal_sizes merge_journal_sizes(const vertex* removed) {
  int polys = 0, lines = 0;
  for (const vertex_ref* r = removed->references; r; r = r->next) (r->kind == ref_poly ? polys : lines)++;
  return {.add_polys = polys, .add_lines = polys + lines, .remove_vertices = 1, .remove_polys = polys,
          .remove_lines = lines, .moves = 1};
}
