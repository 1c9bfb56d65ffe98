// Transforms of the current object's selection.
#pragma once

// Lets the selection be duplicated again (select all / none do this).
void clear_copy_made();
