// glTF 2.0: JSON (.gltf, buffers as data URIs or files beside it) or the
// binary container (.glb). Every object is a mesh with a node of its name;
// positions map between the editor's axes convention and glTF's +Y up by
// sign changes and swaps only, so coordinates that are floats come back
// exactly.
#pragma once
#include "base/status.h"
#include "model/vec3.h"

struct object;

// The editor's world (axes convention 1 to 3: Y up, -Y up, Z up) to glTF's
// right-handed +Y up, one unit a metre: 1 (x, y, z), 2 (x, -y, -z), 3 (x, z,
// -y). Each is a rotation, so windings and normals keep their sense. Any
// other value counts as 1.
vec3 world_to_gltf(vec3 p, int axes);
vec3 gltf_to_world(vec3 p, int axes);

// Every object with polys or lines (every_object) or the current object:
// binary writes .glb, else .gltf with its buffer as a data URI or, with
// core_settings.external_buffer, in a .bin file of the same stem beside it.
// Axes from core_settings.file_axes. 0, 2001 (nothing to write), 1002, 1003.
status_code write_gltf_file(int every_object, const char* path, bool binary);

// Reads .gltf or .glb (told apart by content): one object per node of the
// default scene that has a mesh. Corners at one position are welded into one
// vertex per object; triangles pair into planar convex quads unless
// core_settings.keep_triangles. The last object, or none with the load
// status set (2019 a file that does not hold together, 2020 a feature not
// read) and no object of the file kept.
object* read_gltf_file(const char* path);
