// The object list window.
#pragma once

// Redraws the rows of the open window; with current_only set only the
// current object's row.
void refresh_object_list(int current_only);
