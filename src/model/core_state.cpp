// The core's state record, the names its fields go by, and its reset.
#include "model/core_state.h"

#include "base/base_state.h"

constinit core_state_record core_state{};

constinit feedback_record& feedback = core_state.feedback;
constinit core_settings_record& core_settings = core_state.settings;
constinit object_list_record& object_list = core_state.objects;

// Quiet first: freeing the objects must reach no program around the core.
void reset_core_state() {
  core_state.feedback = feedback_record{};
  reset_object_list();
  core_state = core_state_record{};
  reset_base_state();
}
