// The mesh core's program-wide state in one record with one reset: what the
// core tells the program (feedback), the settings it reads, the object list,
// the vertex-array limit, the duplicated-selection flag and the status the
// last read left. Invariant: the record is constant-initialised to its
// start-up state, so the core works before any code runs; `feedback`,
// `core_settings` and `object_list` are names for its fields.
#pragma once
#include <cstdint>

#include "base/status.h"
#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/object.h"
#include "model/vertex_limit.h"

struct core_state_record {
  feedback_record feedback;  // the do-nothing defaults until a program fills it
  core_settings_record settings;
  object_list_record objects;
  // The most slots one vertex array may have (model/vertex_limit.h).
  int max_vertices = default_max_vertices;
  // How the program's user raises it, for vertex_limit_text.
  const char* vertex_limit_hint = "raise max_vertices in gim.opt";
  // The selection was just duplicated: duplicating it again is refused until
  // it is moved, flipped or swapped, or select all / none is used.
  uint8_t copy_made = 0;
  // The status the last mesh read left for the load message (formats/load_save.h).
  status_code load_status = st_ok;
};

extern core_state_record core_state;

// Frees every object without telling anyone, returns every field to its
// start-up state and forgets the base word reader's file and the last file
// problem. The rest of the readers' state lasts one read: the line scanner
// forgets everything when it closes its file, and read_mesh_file starts and
// ends the load messages' counts.
void reset_core_state();
