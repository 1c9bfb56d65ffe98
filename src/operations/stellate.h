// Stellate: a pyramid raised on each chosen poly of the current object, the
// poly replaced by one triangle per edge meeting at a new apex vertex.
#pragma once
#include "base/status.h"

// Direction choices: along the poly normal, or radial from the origin.
enum : int { stellate_normal = 0, stellate_radial = 1 };
// Radius choices for the radial apex: the apex's own distance, or the
// object's average radius.
enum : int { stellate_own_radius = 0, stellate_mean_radius = 1 };

// The raw operation inside an open undo operation: every poly that counts as
// selected (every poly when no vertex is selected). Refuses with 1001 and
// changes nothing when the apexes do not fit under the vertex limit.
status_code stellate_polys(double height, int radius_choice, int direction_choice);
// The whole command: "There are no polys to stellate." when nothing qualifies,
// the journal check, one undo step, redraw.
void stellate_command(double height, int radius_choice, int direction_choice);
