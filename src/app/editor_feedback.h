// The editor's answers to the core's feedback record: console text to the
// console window, element changes to the views' projection and drawing, the
// current object to the title and the object list, the overflow question to
// the "warn_overflow" requester; the views' hooks to the object list.
#pragma once

// Points every field of `feedback` and of `view_hooks` at the editor.
// reset_program_state calls it after the resets, so start-up and the tests'
// resets share it.
void fill_editor_callbacks();
