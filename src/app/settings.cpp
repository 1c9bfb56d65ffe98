// The live settings record and its reset.
#include "app/settings.h"

#include "model/vertex_limit.h"

settings_record settings;

void reset_settings() {
  settings = settings_record{};
  set_max_vertices(default_max_vertices);
}
