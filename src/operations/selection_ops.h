// Operations on the current object's selection as a whole: copying or
// cutting it into a new object, appending one object's elements to another,
// deleting, duplicating, splitting and hiding it, adding a vertex at its
// centre; and duplicating a whole object.
#pragma once

struct object;

// A new object holding copies of the selected vertices and of the polys and
// lines whose vertices are all selected. Nothing is journalled and the
// current object is unchanged. nullptr when nothing is selected or the object
// cannot be made.
object* copy_selection_to_object();
// copy_selection_to_object, then delete_selection when a copy was made.
object* cut_selection_to_object();
// Adds copies of every vertex, poly and line of source to target, source
// vertex i becoming target vertex (old count + i). Journalled when `journal`
// is 1. Source and target may be the same object.
void append_object(object* target, object* source, int journal);
// Deletes the selected vertices and the polys and lines that count as
// selected, as one journalled operation.
void delete_selection();
// One journalled operation adding a vertex at the selection's centre.
void add_center_vertex();
// Journalled copies of the selected vertices (and, when with_polys is 1, of
// the polys and lines that count as selected, sharing their unselected
// corners); the selection moves to the copies. Refused while core_state.copy_made is set.
void duplicate_selection(int with_polys);
// Cuts the selection off the rest of the mesh: polys and lines that cross its
// border are given copies of their selected vertices. One journalled operation.
void split_selection();
// Hide the unselected (or the selected) vertices and the polys and lines that
// do not (or do) count as selected. The caller redraws.
void hide_unselected();
void hide_selected();
// An unjournalled copy of the current object appended to the object list
// (vertex positions and normal values, polys, lines). 1, or 0 when the new
// object cannot be made.
int duplicate_object();
// " %d vert%s", then ", %d poly%s" and ", %d line%s" for non-zero counts, ".\n".
void print_selection_counts(int verts, int polys, int lines);
// Every poly and line that counts as selected takes the current colour. Not
// journalled, not a change to save, no redraw.
void color_selection();
