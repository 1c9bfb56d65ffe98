// The views' handle and settings records and their resets.
#include "views/editor_state.h"

editor_record editor;
view_settings_record view_settings;

void reset_editor_handles() { editor = editor_record{}; }

void reset_view_settings() { view_settings = view_settings_record{}; }
