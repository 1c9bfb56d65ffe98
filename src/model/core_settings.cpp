// The colour of new polys, from the core's settings.
#include "model/core_settings.h"

rgb current_color() { return core_settings.current_colour; }
