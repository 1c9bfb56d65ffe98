// The per-object undo journal: a byte ring of packed action records and a
// ring of operation entries. Vertices are named in records by slot index,
// lines and polys by an entry of the object's journal_elements table, so a
// growth of the vertex array needs no fix-up here.
#pragma once
#include <cstdint>

#include "model/object.h"

// Action record kinds and sizes in bytes (kind byte included).
enum : uint8_t {
  act_add_vertex = 1,
  act_remove_vertex = 2,
  act_add_line = 3,
  act_remove_line = 4,
  act_add_poly = 5,
  act_remove_poly = 6,
  act_move_vertex = 7,
};
constexpr int act_size_vertex_add = 67;  // also the unit of every room test
constexpr int act_size_vertex = 29;      // removal and move
constexpr int act_size_element = 5;      // line and poly records

void begin_operation(object* obj);
void end_operation(object* obj);
void undo(object* obj);
void redo(object* obj);
// 1 when an operation of these sizes fits in the action ring (always 1 while
// journalling is off).
int journal_fits(object* obj, int add_vertices, int add_polys, int add_lines, int remove_vertices,
                 int remove_polys, int remove_lines, int moves);
void set_undo_active(object* obj, int on);
void reset_journal(object* obj);

void journal_add_vertex(object* obj, vec3 position, const vec3* normal, const double* uv, uint16_t flags);
void journal_remove_vertex(object* obj, vertex* v);
void journal_add_line(object* obj, line* l);
// The journal owns the line from here on; returns 0 when it could not take it
// (journalling off or the ring failed), in which case the caller frees it.
int journal_remove_line(object* obj, line* l);
void journal_add_poly(object* obj, poly* p);
int journal_remove_poly(object* obj, poly* p);  // as journal_remove_line
void journal_move_vertex(object* obj, vertex* v, vec3 offset);
int action_size(object* obj, int position);
