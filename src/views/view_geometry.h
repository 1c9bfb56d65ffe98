// View geometry: projection of world points and vertices into the main
// window's view area.
#pragma once

struct vertex;

// Stores the vertex's screen position and clip code.
void project_vertex(vertex* v);
