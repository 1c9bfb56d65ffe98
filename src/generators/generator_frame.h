// The frame every generator runs in: the values are checked before anything
// is added, room for the whole solid is reserved in the undo journal and in
// the vertex array, and the solid is added to the current object as one
// undoable operation. Either the whole solid is added or nothing is.
#pragma once
#include <cstdint>
#include <functional>

#include "base/status.h"

// What a generator announces before it runs: the vertices it adds and the
// faces it adds at most. 64-bit, so typed counts cannot wrap.
struct solid_size {
  int64_t vertices = 0;
  int64_t faces = 0;
};

// Results of the frame besides st_ok (added) and st_out_of_memory (the
// solid cannot fit in the object). Never shown to the user.
enum : status_code {
  gen_refused = -1,    // a value was refused on the console
  gen_cancelled = -2,  // the user cancelled the journal warning, or no object
};

// Sizes (radii, heights, sides) beyond this magnitude would give vertices
// or face normals that are not finite numbers.
constexpr double max_generator_size = 1.0e30;

// 1 when the value can be used; else one console line naming the field.
int size_usable(const char* field, double value);
int count_usable(const char* field, int64_t value, int least);

// Runs generate() inside the frame for a solid of the given size.
status_code run_generator(solid_size size, const std::function<void()>& generate);
