#include "model/journal_room.h"
// Welding one vertex into another: every poly and line of the removed vertex
// is handed to the kept one, which moves to the midpoint of the two. Shared by
// the merge of close vertices and the weld editing mode.
#pragma once


struct vertex;

// Merges `removed` into `kept` in the current object, journalling every
// change. Polys and lines that join the two are collapsed only when
// `connected` is set; otherwise such a pair is refused with no change.
// 1 when merged, 0 when refused.
int merge_vertex_pair(vertex* kept, vertex* removed, int connected);

// At most what welding `removed` records: each poly and line using it removed
// and added again (a collapsed triangle adds a line instead), the vertex
// removed and the kept one placed.
journal_sizes merge_journal_sizes(const vertex* removed);
