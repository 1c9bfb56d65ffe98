// Vertex selection on the current object and the "counts as selected" rules
// for polys and lines, which follow the require_allv setting.
#pragma once
#include "model/mesh.h"

int select_vertex(vertex* v);  // 1 when newly selected
void deselect_vertex(vertex* v);
// Select all and select none also clear core_state.copy_made.
void select_all();
void deselect_all();
// Forgets that the selection was just duplicated (core_state.copy_made), so
// duplicating it is allowed again.
void clear_copy_made();
void select_connected();  // spreads the selection through polys, not lines
void toggle_vertex(vertex* v, int buttons);  // buttons: mouse button code, +4 for a double click
int count_selected();
int any_selected();
int count_visible();
int count_selected_visible();

int poly_all_selected(const poly* p);
int poly_partly_selected(const poly* p);
int poly_selected(const poly* p);
int count_selected_polys();

int line_all_selected(const line* l);
int line_half_selected(const line* l);
int line_selected(const line* l);
int count_selected_lines();
