// Room for an operation before it changes anything: space in the object's
// vertex array under the model's vertex limit, and space in its undo journal.
// Counts are wide integers so a huge request is refused, never wrapped.
#pragma once
#include "base/status.h"

struct object;

// Makes sure `more` vertices can be added to obj without the array moving, so
// vertex pointers held during the operation stay valid. Grows the array (with
// some slack, never past the model's limit) when needed. 0, or 1001 with the
// console lines of a failed growth and nothing changed.
status_code reserve_vertices(object* obj, long long more);

// Sizes of an operation for the journal check.
struct journal_estimate {
  long long add_vertices = 0, add_polys = 0, add_lines = 0;
  long long remove_vertices = 0, remove_polys = 0, remove_lines = 0;
  long long moves = 0;
};

// 1 when the operation fits obj's journal or the user chose (through the
// overflow warning) to go on without undo and obj is still the current
// object; 0 when the user refused or obj changed while the warning waited
// (obj must not be touched then).
int journal_room(object* obj, const journal_estimate& size);
