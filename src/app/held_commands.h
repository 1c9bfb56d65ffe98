// Asking the user before a command on the current object: the journal-room
// question lives in the core (model/journal_room.h); the unsaved-changes one
// is the editor's. Both hold the object by handle across the wait.
#pragma once

struct object;

// obj when it has no unsaved changes, or the user chose through
// "warn_unsaved" to lose them and obj is still current; else none.
object* unsaved_changes_may_go(object* obj);
// true when no object has unsaved changes, or the user chose to lose them:
// "warn_unsaved" when only the current object has any, else
// "warn_unsaved_objects" naming every object that has.
bool unsaved_work_may_go();
