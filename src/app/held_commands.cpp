// The unsaved-changes question of the commands, holding the object by handle
// across the requester's wait.
#include "app/held_commands.h"

#include "app/message_requesters.h"
#include "model/journal_room.h"
#include "model/object.h"

#include <string>
#include <vector>

// Collects the name of every object with unsaved changes and notes whether any of them is not the
// current one, which picks the listing requester over the single-object one; with none unsaved it
// returns true without asking.
bool unsaved_work_may_go() {
  std::vector<std::string> names;
  bool others = false;
  for (const object* o = object_list.first_object; o; o = o->next) {
    if (o->unsaved_changes == 0) continue;
    names.emplace_back(object_name(o));
    others = others || o != object_list.current_object;
  }
  if (names.empty()) return true;
  return (others ? warn_unsaved_objects(names) : warn_unsaved()) != 0;
}

object* unsaved_changes_may_go(object* obj) {
  if (!obj || obj->unsaved_changes == 0) return obj;
  // Events keep flowing during the requester's wait, so the object is held by handle and given
  // back through current_after_wait rather than by the raw pointer taken before it.
  const object_handle held = hold_object(obj);
  if (!warn_unsaved()) return nullptr;
  return current_after_wait(held);
}
