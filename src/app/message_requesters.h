// The small requesters described in the resource file: the journal overflow
// and unsaved-changes warnings, the about and shortcuts windows, and the name
// prompt. Modal ones set their window's `answer` to 0 before waiting and
// their callback sets it to 1 when the user accepts.
#pragma once
#include <optional>
#include <string>
#include <vector>

// Gadgets of "warn_overflow" and "warn_unsaved" (1 goes on, 2 cancels),
// "about_gim", "shortcuts" and "get_name".
enum : int { question_accept = 1, question_cancel = 2 };
enum : int { about_ok = 1 };
enum : int { shortcuts_close = 1 };
enum : int { name_field = 1, name_accept = 2, name_cancel = 3 };

// 1 when the user chose to go on without undo (journalling is then off for
// the current object), else 0.
int warn_overflow();
// 1 when the user chose to lose the current object's unsaved changes.
int warn_unsaved();
// 1 when the user chose to lose the unsaved changes of the objects named
// (the first few are listed, the rest counted).
int warn_unsaved_objects(const std::vector<std::string>& names);
void open_about();
void open_shortcuts();
// Asks for a name, starting from `initial`: the accepted text, or nothing
// when cancelled or missing.
std::optional<std::string> get_name(const char* initial);
