// Operations on the current object's selection as a whole: copying or
// cutting it into a new object, appending one object's elements to another,
// deleting it, and adding a vertex at its centre.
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
