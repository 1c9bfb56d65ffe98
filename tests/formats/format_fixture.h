// Fixture for the mesh-format tests: the core on its own with an empty
// object list, a scratch folder, and the console text since the last look.
#pragma once
#include <string>

#include "support/core_fixture.h"
#include "support/mesh_builders.h"
#include "support/scratch_files.h"

class format_fixture : public core_fixture, public scratch_files {
 protected:
  // Console text since the last call (or since SetUp).
  std::string take_console();

 private:
  size_t console_seen = 0;
};
