// The core's settings record and its reset.
#include "model/core_settings.h"

core_settings_record core_settings;

void reset_core_settings() { core_settings = core_settings_record{}; }

rgb current_color() { return core_settings.current_colour; }
