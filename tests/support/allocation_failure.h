// Makes the program's nothrow allocations (every model record is made with
// new (std::nothrow)) fail after a given number of successes, to test how
// code copes when memory runs out part-way.
#pragma once

// Lets `successes` more nothrow allocations succeed, then fails every one
// until fail_allocations_off.
void fail_allocations_after(long successes);
void fail_allocations_off();
// Nothrow allocations made since the last call (counted whether or not failing).
long take_allocation_count();

// Turns failing off again at the end of a scope.
struct allocation_failure_scope {
  explicit allocation_failure_scope(long successes) { fail_allocations_after(successes); }
  ~allocation_failure_scope() { fail_allocations_off(); }
};
