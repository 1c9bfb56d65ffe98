// The fault hook of the OS boundary, shared by every system: a small table of
// armed faults, each counting down the calls of its operation. Invariant:
// every entry below `armed` has a countdown of at least 1.
#include "base/os.h"

namespace {
struct armed_fault {
  os_op op;
  int countdown;
  int error;
};

struct fault_table {
  armed_fault faults[os_max_faults];
  int armed = 0;
};
fault_table table;
}  // namespace

void os_fault_at(os_op op, int nth, int error) {
  if (nth >= 1 && table.armed < os_max_faults) table.faults[table.armed++] = {op, nth, error};
}

void os_reset_faults() { table.armed = 0; }

int os_fault_for(os_op op) {
  if (table.armed == 0) return 0;
  int error = 0;
  for (int i = 0; i < table.armed;) {
    armed_fault& f = table.faults[i];
    if (f.op == op && --f.countdown == 0) {
      if (!error) error = f.error;
      f = table.faults[--table.armed];  // fired: the last entry takes its place
      continue;
    }
    ++i;
  }
  return error;
}

int os_write_fault(size_t& size) {
  int error = os_fault_for(os_op::write);
  if (error != os_short_write) return error;
  size -= size / 2;  // the first half, rounded up: some progress is always made
  return 0;
}
