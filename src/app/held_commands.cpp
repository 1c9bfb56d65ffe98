// The unsaved-changes question of the commands, holding the object by handle
// across the requester's wait.
#include "app/held_commands.h"

#include "app/message_requesters.h"
#include "model/journal_room.h"

object* unsaved_changes_may_go(object* obj) {
  if (!obj || obj->unsaved_changes == 0) return obj;
  const object_handle held = hold_object(obj);
  if (!warn_unsaved()) return nullptr;
  return current_after_wait(held);
}
