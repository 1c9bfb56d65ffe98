// Replaces the global nothrow allocation functions of the test program. They
// allocate through the ordinary operator new, so every delete still matches
// (and the sanitizers see ordinary allocations).
#include "support/allocation_failure.h"

#include <cstddef>
#include <new>

namespace {
long remaining = -1;  // successes left; -1: never fail
long counted = 0;

bool allocation_allowed() {
  ++counted;
  if (remaining < 0) return true;
  if (remaining == 0) return false;
  --remaining;
  return true;
}
}  // namespace

void fail_allocations_after(long successes) { remaining = successes; }
void fail_allocations_off() { remaining = -1; }
long take_allocation_count() {
  long n = counted;
  counted = 0;
  return n;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (!allocation_allowed()) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (!allocation_allowed()) return nullptr;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}
