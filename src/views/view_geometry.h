// View geometry: projection of world points and vertices into the main
// window's view area.
#pragma once

struct vertex;

// Stores the vertex's screen position and clip code.
void project_vertex(vertex* v);

struct object;
void project_object(object* o);
enum zoom_target { zoom_selection, zoom_all };
void zoom_fit(zoom_target target);
