// The program-wide limit on an object's vertex array (the `max_vertices`
// setting, kept in core_state.max_vertices): the most slots one array may have. An object holds at most one
// vertex fewer, as the array always keeps a free slot. Invariant: the value
// stays within [min_max_vertices, max_max_vertices]; 762 keeps the classic
// 64 KiB array.
#pragma once
#include <string>

constexpr int default_max_vertices = 762;
constexpr int min_max_vertices = 20;
constexpr int max_max_vertices = 65535;  // vertex counts and indices are 16-bit

// Capacity limit of a vertex array in slots.
int max_vertices();
// The most vertices one object can hold: max_vertices() - 1.
int max_vertices_per_object();
// Sets the limit, clamped into range; existing objects keep their arrays.
void set_max_vertices(long value);
// The text inside the parentheses of a "too many vertices" message: the
// object limit and, below the widest setting, how to raise it.
std::string vertex_limit_text();
// How the user raises the limit in this program ("raise max_vertices in
// gim.opt" unless set); a string that lives as long as the program.
void set_vertex_limit_hint(const char* hint);
