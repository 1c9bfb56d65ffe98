// Room in the undo journal before a command on the current object. When the
// journal cannot hold the command the core asks (feedback.ask_overflow) and
// the user may answer while other commands run, so the object may be
// deleted, emptied or replaced as current meanwhile: these helpers hold it by
// handle and hand it back only when it is still the current object after.
#pragma once

#include "model/object.h"

// What a command will journal, in the terms of journal_fits.
struct journal_sizes {
  int add_vertices = 0;
  int add_polys = 0;
  int add_lines = 0;
  int remove_vertices = 0;
  int remove_polys = 0;
  int remove_lines = 0;
  int moves = 0;
};

int journal_fits(object* obj, const journal_sizes& sizes);
// obj when the command may go on: its journal holds the command, or the user
// chose through the overflow question to go on without undo and obj is still
// current. None when the user declined or obj changed meanwhile (a console
// line says so).
object* journal_room(object* obj, const journal_sizes& sizes);
// After a wait: the held object if it is still current, else none with a
// console line.
object* current_after_wait(object_handle held);
