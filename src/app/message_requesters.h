// The small requesters described in the resource file: the journal overflow
// and unsaved-changes warnings, the about and shortcuts windows, and the name
// prompt. Modal ones set their window's `answer` to 0 before waiting and
// their callback sets it to 1 when the user accepts.
#pragma once
#include <optional>
#include <string>

// 1 when the user chose to go on without undo (journalling is then off for
// the current object), else 0.
int warn_overflow();
// 1 when the user chose to lose the current object's unsaved changes.
int warn_unsaved();
void open_about();
void open_shortcuts();
// Asks for a name, starting from `initial`: the accepted text, or nothing
// when cancelled or missing.
std::optional<std::string> get_name(const char* initial);
