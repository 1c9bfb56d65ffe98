// Default buttons of the requesters, by window name: Return typed in a
// requester presses its create, apply or OK gadget (Escape cancels every
// requester alike and needs no table). The ids are the ones each
// requester's callback acts on.
#include "app/requester_keys.h"

#include <cstring>

namespace {
struct requester_default {
  const char* name;
  int gadget;
};

constexpr requester_default defaults[] = {
    {"warn_overflow", 1},  {"warn_unsaved", 1},  {"about_gim", 1},    {"shortcuts", 1},
    {"get_name", 2},       {"disp_options", 12}, {"more_options", 13}, {"create_poly", 4},
    {"create_globe", 4},   {"create_torus", 5},  {"create_cylinder", 7}, {"create_box", 4},
    {"move", 4},           {"stellate", 6},      {"extrude", 8},      {"flip_swap", 9},
    {"spin", 5},           {"merge_verts", 4},   {"object_stats", 1}, {"set_colors", 7},
    {"tesselate", 2},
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
