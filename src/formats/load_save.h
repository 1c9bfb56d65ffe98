// The load and save front end.
#pragma once
#include "model/status.h"

// The status a reader leaves for the load message (2018 from add_triangle).
void set_load_status(status_code code);
