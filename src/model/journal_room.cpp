// The journal-room question of the commands, holding the object by handle
// across the wait for the answer.
#include "model/journal_room.h"

#include "model/feedback.h"
#include "model/journal.h"

int journal_fits(object* obj, const journal_sizes& s) {
  return journal_fits(obj, s.add_vertices, s.add_polys, s.add_lines, s.remove_vertices, s.remove_polys,
                      s.remove_lines, s.moves);
}

object* current_after_wait(object_handle held) {
  object* obj = held_current_object(held);
  if (!obj) console_print(" the object changed while waiting: Canceled.\n");
  return obj;
}

object* journal_room(object* obj, const journal_sizes& sizes) {
  if (!obj || journal_fits(obj, sizes)) return obj;
  const object_handle held = hold_object(obj);
  if (!feedback.ask_overflow()) return nullptr;
  obj = current_after_wait(held);
  // Accepting switched journalling off for the object current at that
  // moment; the check again makes sure that was this one.
  if (obj && !journal_fits(obj, sizes)) {
    console_print(" undo is still on for this object: Canceled.\n");
    return nullptr;
  }
  return obj;
}
