// The object's vertex array: allocation within the 64 KiB limit and growth.
// Growth moves the array, so every vertex pointer the object keeps (poly
// corners and line ends, also of the lines and polys the journal holds) is
// carried to the same slot of the new block.
#include <cstdint>
#include <new>

#include "model/feedback.h"
#include "model/model_internal.h"

vertex* allocate_vertex_array(int capacity) {
  if (capacity < 1 || capacity > max_object_vertices) return nullptr;
  return new (std::nothrow) vertex[capacity]();
}

namespace {

struct array_move {
  const vertex* old_base;
  int old_max;
  vertex* new_base;
};

// Translates a pointer into the old block to the same slot of the new one;
// anything else (already translated, or not ours) is left alone.
void carry(vertex*& v, const array_move& m) {
  auto addr = reinterpret_cast<uintptr_t>(v);
  auto lo = reinterpret_cast<uintptr_t>(m.old_base);
  auto hi = reinterpret_cast<uintptr_t>(m.old_base + m.old_max);
  if (addr >= lo && addr < hi) v = m.new_base + (addr - lo) / sizeof(vertex);
}

void carry_poly(poly* p, const array_move& m) {
  for (int i = 0; i < p->n; i++) carry(p->vertices[i], m);
}

void carry_line(line* l, const array_move& m) {
  carry(l->a, m);
  carry(l->b, m);
}

void carry_held(int kind, void* element, void* context) {
  const auto& m = *static_cast<const array_move*>(context);
  if (kind == ref_poly)
    carry_poly(static_cast<poly*>(element), m);
  else
    carry_line(static_cast<line*>(element), m);
}

}  // namespace

status_code grow_vertex_space(object* obj, int new_capacity) {
  if (!obj) return st_out_of_memory;
  int least = obj->vertices + 1 > min_vertex_capacity ? obj->vertices + 1 : min_vertex_capacity;
  vertex* block = new_capacity < least ? nullptr : allocate_vertex_array(new_capacity);
  if (!block) {
    console_printf("Object %s currently has %d vertices,\n", obj->name, obj->vertices);
    console_printf(" not enough memory for %d more vertices!\n",
                   new_capacity - obj->vertices);
    return st_out_of_memory;
  }
  for (int i = 0; i < obj->vertices; i++) block[i] = obj->vertex[i];
  array_move m{obj->vertex, obj->vertex_max, block};
  for (poly* p = obj->poly; p; p = p->next) carry_poly(p, m);
  for (line* l = obj->line; l; l = l->next) carry_line(l, m);
  for_each_held_element(obj, carry_held, &m);
  delete[] obj->vertex;
  obj->vertex = block;
  obj->vertex_max = static_cast<uint16_t>(new_capacity);
  if (obj == object_list.current_object) object_list.current_vertices = block;
  console_printf(" (increased vertex space to %d)\n", new_capacity);
  return st_ok;
}

status_code size_empty_vertex_space(object* obj, int capacity) {
  if (!obj || obj->vertices != 0 || capacity < min_vertex_capacity) return st_out_of_memory;
  vertex* block = allocate_vertex_array(capacity);
  if (!block) return st_out_of_memory;
  delete[] obj->vertex;
  obj->vertex = block;
  obj->vertex_max = static_cast<uint16_t>(capacity);
  if (obj == object_list.current_object) object_list.current_vertices = block;
  return st_ok;
}
