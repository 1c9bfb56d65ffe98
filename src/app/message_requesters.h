// The small modal message requesters.
#pragma once

// 1 when the user chose to lose the current object's unsaved changes.
int warn_unsaved();
