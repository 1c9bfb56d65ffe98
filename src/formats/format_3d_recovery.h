// The ".3d" reader's side of recovery files: the "#gimblet " comment lines,
// each applying to the object read so far (the last point, the last poly).
#pragma once
#include "base/status.h"
#include "formats/format_3d.h"

struct object;

// The prefix of every recovery line; other readers skip it as a comment.
inline constexpr char recovery_line_prefix[] = "#gimblet ";

// Takes one recovery line (the text after the prefix, line end included).
// 0, or 2013 for a line naming a point that is not there, 1001 when an
// element cannot be made; words it does not know are skipped.
status_code read_recovery_line(object* obj, const char* rest, object_origin* origin);
