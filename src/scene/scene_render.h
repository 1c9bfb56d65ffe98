// The solid picture of objects, the same for the editor's preview window and
// gimblet-tool render: perspective from a scene_view, each poly flat-shaded in
// its own colour by a light above and left of the eye plus ambient light,
// back faces of two-sided polys darker and of one-sided polys left out, lines
// in their colour, hidden surfaces removed by the depth buffer
// (raster/depth_raster.h). Hidden polys and lines are not drawn.
#pragma once
#include <span>

#include "raster/depth_raster.h"
#include "scene/scene_view.h"

struct object;

// Draws `objects` into pic, sized width x height. The eye looks at the centre
// of the objects' box from far enough that their bounding sphere fills the
// smaller side at zoom 1. Objects without vertices draw nothing.
void render_scene(std::span<const object* const> objects, const scene_view& view, int width, int height,
                  depth_picture& pic);

// The shade (0..255 of the poly's colour) a face gets whose outward normal,
// in the eye's frame (x right, y up, z into the picture), is n; back faces of
// two-sided polys get `back` set.
int face_shade(vec3 n, bool back);
