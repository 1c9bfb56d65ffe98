// Main-window commands and their program-wide choices.
#pragma once
#include "model/mesh.h"

// The colour given to new polys and lines (white at start-up).
rgb current_color();
