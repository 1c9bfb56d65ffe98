// Per-kind message counts of the load in progress. Kinds are few (a reader
// has a handful of messages), so a short list searched in order is enough.
#include "formats/load_messages.h"

#include <string>
#include <utility>
#include <vector>

#include "model/feedback.h"


namespace {
std::vector<std::pair<std::string, long>> counts;
}

void begin_load_messages() { counts.clear(); }

bool load_message_allowed(const char* kind) {
  const char* name = kind ? kind : "";
  for (auto& [k, n] : counts) {
    if (k == name) return ++n <= load_messages_per_kind;
  }
  counts.emplace_back(name, 1);
  return true;
}

void end_load_messages() {
  for (const auto& [kind, n] : counts) {
    if (n <= load_messages_per_kind) continue;
    std::string shown = kind;  // kinds are often whole messages: drop their line end
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '.')) shown.pop_back();
    console_printf("%ld more \"%s\" messages not shown.\n", n - load_messages_per_kind,
                   shown.c_str());
  }
  counts.clear();
}
