// Selection operations. Copies are mapped by vertex slot index, never by a
// pointer held across add_vertex, because adding may move the vertex array.
#include "operations/selection_ops.h"

#include <algorithm>
#include <vector>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/transforms.h"

namespace {

constexpr uint16_t copied_vertex_flags = vf_has_normal | vf_has_uv;
constexpr int no_slot = -1;

bool is_selected(const vertex& v) { return (v.flags & vf_selected) != 0; }

// Adds a copy of source's vertex `index` (position, normal, uv) to target;
// the copy's other flags start cleared. The slot of the copy, or no_slot.
int copy_vertex(object* target, const object* source, int index, int no_undo) {
  const vertex v = source->vertex[index];  // by value: adding may move source's array
  const double uv[2] = {v.u, v.v};
  vertex* copy = add_vertex(target, v.position, &v.normal, uv, v.flags & copied_vertex_flags, no_undo);
  return copy ? vertex_slot(target, copy) : no_slot;
}

// Copies a poly into target with every corner mapped through `slot_of`
// (source slot -> target slot). False when a corner has no copy.
bool copy_poly_into(object* target, const object* source, const poly* p, const std::vector<int>& slot_of,
                    int no_undo) {
  vertex* corners[max_poly_corners];
  if (p->n > max_poly_corners) return false;
  for (int k = 0; k < p->n; ++k) {
    const int slot = slot_of[vertex_slot(source, p->vertices[k])];
    if (slot == no_slot) return false;
    corners[k] = &target->vertex[slot];
  }
  poly* copy = add_poly(target, p->n, p->color, corners, no_undo);
  if (!copy) return false;
  copy->flags = p->flags;
  copy->id = p->id;
  if (p->attributes) copy->attributes = copy_poly_attributes(p->attributes);
  return true;
}

bool copy_line_into(object* target, const object* source, const line* l, const std::vector<int>& slot_of,
                    int no_undo) {
  const int a = slot_of[vertex_slot(source, l->a)];
  const int b = slot_of[vertex_slot(source, l->b)];
  if (a == no_slot || b == no_slot) return false;
  line* copy = add_line(target, &target->vertex[a], &target->vertex[b], l->color, no_undo);
  if (copy) copy->flags = l->flags;
  return copy != nullptr;
}

void draw_selection_marks(object* obj) {
  for (int i = 0; i < obj->vertices; ++i)
    if (is_selected(obj->vertex[i])) feedback.vertex_changed(&obj->vertex[i], change_selected);
}

// Removes the selected vertices that nothing uses, highest slot first (a
// removal moves the last vertex into the hole, which was already looked at).
int remove_unused_selected(object* obj) {
  int removed = 0;
  for (int i = obj->vertices - 1; i >= 0; --i) {
    vertex* v = &obj->vertex[i];
    if (!is_selected(*v) || v->references) continue;
    feedback.vertex_changed(v, change_removed);
    remove_vertex(obj, v, 0);
    ++removed;
  }
  return removed;
}

void remove_selected_polys(object* obj) {
  const int total = obj->polys;
  int visited = 0;
  for (poly* p = obj->poly; p;) {
    poly* next = p->next;
    if (poly_selected(p)) {
      feedback.poly_changed(p, change_removed);
      remove_poly(obj, p, 0);
    }
    if (++visited % 40 == 0) feedback.progress(static_cast<double>(visited) / total);
    p = next;
  }
  feedback.progress(1.0);
}

void remove_selected_lines(object* obj) {
  const int total = obj->lines;
  int visited = 0;
  for (line* l = obj->line; l;) {
    line* next = l->next;
    if (line_selected(l)) {
      feedback.line_changed(l, change_removed);
      remove_line(obj, l, 0);
    }
    if (++visited % 10 == 0) feedback.progress(static_cast<double>(visited) / total);
    l = next;
  }
  feedback.progress(1.0);
}

int count_unused_selected(const object* obj) {
  int n = 0;
  for (int i = 0; i < obj->vertices; ++i) n += is_selected(obj->vertex[i]) && !obj->vertex[i].references;
  return n;
}

// Asks for journal room; " Canceled." when the user declines (a changed
// object has its own line).
object* room_to_delete(object* obj, const journal_sizes& sizes) {
  const object_handle held = hold_object(obj);
  object* room = journal_room(obj, sizes);
  if (!room && held_current_object(held)) console_print(" Canceled.\n");
  return room;
}

void delete_vertices_only(object* obj) {
  obj = room_to_delete(obj, {.remove_vertices = count_unused_selected(obj)});
  if (!obj) return;
  draw_selection_marks(obj);
  begin_operation(obj);
  const int removed = remove_unused_selected(obj);
  end_operation(obj);
  draw_selection_marks(obj);
  console_printf(" removed %d verts.\n", removed);
}

}  // namespace

void print_selection_counts(int verts, int polys, int lines) {
  console_printf(" %d vert%s", verts, verts == 1 ? "" : "s");
  if (polys) console_printf(", %d poly%s", polys, polys < 2 ? "" : "s");
  if (lines) console_printf(", %d line%s", lines, lines < 2 ? "" : "s");
  console_print(".\n");
}

object* copy_selection_to_object() {
  console_print("Copy selection as new object:\n");
  object* source = object_list.current_object;
  const int selected = source ? count_selected() : 0;
  if (selected == 0) {
    console_print(" nothing to duplicate.\n");
    return nullptr;
  }
  // Computed wide and kept within the model's limit: every selected vertex
  // fits, since the source holds them all.
  object* copy = new_object(std::min(selected * 5 / 4, max_object_vertices));
  if (!copy) return nullptr;
  std::vector<int> slot_of(source->vertices, no_slot);
  for (int i = 0; i < source->vertices; ++i)
    if (is_selected(source->vertex[i])) slot_of[i] = copy_vertex(copy, source, i, 1);
  for (const poly* p = source->poly; p; p = p->next)
    if (poly_all_selected(p)) copy_poly_into(copy, source, p, slot_of, 1);
  for (const line* l = source->line; l; l = l->next)
    if (line_all_selected(l)) copy_line_into(copy, source, l, slot_of, 1);
  console_print(" done.\n");
  feedback.object_list_changed(0);
  return copy;
}

object* cut_selection_to_object() {
  object* copy = copy_selection_to_object();
  if (!copy) return nullptr;
  const object_handle held = hold_object(copy);
  delete_selection();  // may wait for the user, who may delete the copy meanwhile
  return held_object(held);
}

void append_object(object* target, object* source, int journal) {
  if (!target || !source) return;
  const int no_undo = journal ? 0 : 1;
  // Counted and headed before anything is added, so appending an object to
  // itself copies only what was there.
  const int count = source->vertices;
  poly* const first_poly = source->poly;
  line* const first_line = source->line;
  std::vector<int> slot_of(count, no_slot);
  for (int i = 0; i < count; ++i) {
    slot_of[i] = copy_vertex(target, source, i, no_undo);
    if (slot_of[i] == no_slot) break;  // the array could not grow
  }
  for (const poly* p = first_poly; p; p = p->next) copy_poly_into(target, source, p, slot_of, no_undo);
  for (const line* l = first_line; l; l = l->next) copy_line_into(target, source, l, slot_of, no_undo);
}

void delete_selection() {
  object* obj = object_list.current_object;
  if (!obj) return;
  console_print("Delete selection:");
  int verts = count_selected();
  if (verts == 0) {
    console_print(" nothing to delete.\n");
    return;
  }
  if (core_settings.vertices_only || (verts == 1 && core_settings.require_allv)) {
    delete_vertices_only(obj);
    return;
  }
  const int polys = count_selected_polys();
  const int lines = count_selected_lines();
  obj = room_to_delete(obj, {.remove_vertices = verts, .remove_polys = polys, .remove_lines = lines});
  if (!obj) return;
  draw_selection_marks(obj);
  begin_operation(obj);
  remove_selected_polys(obj);
  remove_selected_lines(obj);
  if (!core_settings.polys_only) verts = remove_unused_selected(obj);
  end_operation(obj);
  draw_selection_marks(obj);
  print_selection_counts(verts, polys, lines);
}

void add_center_vertex() {
  object* obj = object_list.current_object;
  if (!obj) return;
  begin_operation(obj);
  vertex* v = add_current_vertex(selection_center());
  if (v) feedback.vertex_changed(v, change_added);
  end_operation(obj);
}

void color_selection() {
  const object* obj = object_list.current_object;
  if (!obj) return;
  const rgb c = current_color();
  for (poly* p = obj->poly; p; p = p->next)
    if (poly_selected(p)) p->color = c;
  for (line* l = obj->line; l; l = l->next)
    if (line_selected(l)) l->color = c;
}
