// The views' hook record and its do-nothing defaults.
#include "views/view_hooks.h"

namespace {
void nothing() {}
constexpr view_hooks_record do_nothing = {.current_counts_changed = nothing};
}  // namespace

// Constant-initialised: the defaults hold before any code runs.
view_hooks_record view_hooks = do_nothing;

void reset_view_hooks() { view_hooks = do_nothing; }
