// Default buttons of the requesters, by window name: Return typed in a
// requester presses its create, apply or OK gadget (Escape cancels every
// requester alike and needs no table). The ids are the ones each
// requester's callback acts on.
#include "app/requester_keys.h"

#include <cstring>

#include "app/generator_requesters.h"
#include "app/merge_requester.h"
#include "app/message_requesters.h"
#include "app/operation_requesters.h"
#include "app/options_requesters.h"
#include "app/recover_work.h"
#include "app/stats_colors.h"

namespace {
struct requester_default {
  const char* name;
  int gadget;
};

constexpr requester_default defaults[] = {
    // Questions that can lose work (changes, the undo kept) answer Return
    // with their safe choice.
    {"warn_overflow", question_cancel},  {"warn_unsaved", question_cancel},  {"about_gim", about_ok},
    {"shortcuts", shortcuts_close},      {"get_name", name_accept},          {"disp_options", dp_apply},
    {"more_options", mo_apply},          {"create_poly", poly_create},       {"create_globe", globe_create},
    {"create_torus", torus_create},      {"create_cylinder", round_create},  {"create_box", box_create},
    {"move", move_apply},                {"stellate", st_apply},             {"extrude", ex_apply},
    {"flip_swap", fs_apply},             {"spin", sp_apply},                 {"merge_verts", mv_apply},
    {"object_stats", stats_close},       {"set_colors", sc_apply},           {"tesselate", tesselate_apply},
    {"nff_scene", scene_read},
    {"warn_unsaved_objects", question_accept}, {"recover_work", recover_accept},
};

int requester_default_gadget(const char* name) {
  if (!name) return 0;
  for (const requester_default& r : defaults)
    if (std::strcmp(r.name, name) == 0) return r.gadget;
  return 0;
}
}  // namespace

void set_requester_defaults(ui_display* d) {
  if (!d) return;
  for (ui_window* w = d->windows; w; w = w->next)
    if (w->flags & wf_requester) ui_set_default_gadget(w, requester_default_gadget(w->name));
}

bool return_applies(ui_window* w, const int* chain, int length, int field) {
  for (int i = 0; i < length; ++i) {
    if (chain[i] != field) continue;
    if (i + 1 == length) return true;
    ui_activate_gadget(w, chain[i + 1]);
    return false;
  }
  return false;
}
