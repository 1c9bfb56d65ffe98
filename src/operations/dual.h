// The dual of the current object as a new object: a vertex per source poly,
// a poly (or, for two polys, a line) per source vertex joining the new
// vertices of the polys around it. The source is unchanged and stays current.
#pragma once
#include "base/status.h"

struct object;

// The new object, named "dual_" + the source's name and appended to the
// object list unjournalled; none when the source has no polys (status 0) or
// the dual cannot be made (status 1001; nothing is left in the object list).
object* make_dual(status_code* status = nullptr);
