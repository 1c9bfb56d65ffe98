// What the benchmarks share: a headless display with a full-screen main
// window, and a closed latitude/longitude sphere of triangles
// (rings * segments + 2 vertices, 2 * rings * segments triangles).
#pragma once

struct object;

// With 23 rings of 33 segments: 761 vertices, the largest object the model holds.
constexpr int largest_rings = 23, largest_segments = 33;

// Adds the sphere to o, unjournalled, white triangles facing outwards.
void build_sphere(object* o, double radius, int rings = largest_rings, int segments = largest_segments);

// Resets the program-wide records and opens the display, the default screen
// and a 1024 x 703 main window "gim" laid out as the view.
void open_bench_display();
// Deletes every object, closes the display and resets the records.
void close_bench_display();
