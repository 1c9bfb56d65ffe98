// Building blocks for lines: two-vertex edges in an object's line list
// (newest first), each end carrying a ref_line node on its vertex.
#pragma once
#include "model/object.h"

line* new_line(vertex* a, vertex* b, rgb color);
line* add_line(object* obj, vertex* a, vertex* b, rgb color, int no_undo);
void link_line(object* obj, line* l, int no_undo);
void unlink_line(object* obj, line* l);
void remove_line(object* obj, line* l, int no_undo);
line* copy_line(const line* l);
void free_line(line* l);
