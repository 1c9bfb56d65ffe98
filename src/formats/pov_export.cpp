// POV export: every poly as triangles in poly-list order (newest first): a
// triangle as it is, a larger poly as the triangles of ear clipping (a fan
// when it is convex, exact cover when concave). Lines are left out with a
// notice. With the scene setting a camera and a light looking at the object
// come first, so the file renders on its own.
#include "formats/pov_export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/text_writer.h"
#include "formats/file_output.h"
#include "formats/write_losses.h"
#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/object.h"
#include "model/poly_triangles.h"

namespace {

void write_point(text_writer& text, const char* before, vec3 v, const char* after) {
  text.text(before).ch('<').fixed(v.x).text(", ").fixed(v.y).text(", ").fixed(v.z).ch('>').text(after);
}

void write_triangle(text_writer& text, const vec3 (&corners)[3], rgb color) {
  text.text("triangle {\n");
  for (const vec3& v : corners) write_point(text, "\t", v, "\n");
  text.text(" pigment {color rgb <").fixed(color.red / 255.0).text(", ").fixed(color.green / 255.0);
  text.text(", ").fixed(color.blue / 255.0).text(">}\n}\n");
}

void write_poly(text_writer& text, const poly* p, std::vector<vec3>& corners, std::vector<std::uint32_t>& tris) {
  corners.clear();
  for (int i = 0; i < p->n; ++i) corners.push_back(p->vertices[i]->position);
  if (p->n == 3) {
    tris.assign({0, 1, 2});
  } else {
    triangulate_poly(corners, tris);  // a poly that is not simple gets its fan
  }
  for (size_t t = 0; t + 2 < tris.size(); t += 3)
    write_triangle(text, {corners[tris[t]], corners[tris[t + 1]], corners[tris[t + 2]]}, p->color);
}

// A camera in front of the object's bounding box (looking along +Y, Z up as
// in the editor's front view, right-handed like the model), a little above
// it, with a light over its shoulder; the view takes in the whole box.
void write_scene(text_writer& text, const object* obj) {
  vec3 lo = obj->vertex[0].position, hi = lo;
  for (int i = 1; i < obj->vertices; ++i) {
    const vec3& v = obj->vertex[i].position;
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  vec3 centre = (lo + hi) / 2.0, half = (hi - lo) / 2.0;
  double radius = std::max(std::sqrt(dot(half, half)), 1e-6), distance = 2.2 * radius;
  text.text("global_settings { assumed_gamma 1.0 }\n");
  text.text("background { color rgb <0.1, 0.1, 0.15> }\n");
  write_point(text, "camera {\n location ", centre + vec3{0.3 * distance, -distance, 0.5 * distance}, "\n");
  text.text(" sky <0, 0, 1>\n right -x * image_width / image_height\n");
  write_point(text, " look_at ", centre, "\n}\n");
  write_point(text, "light_source { ", centre + vec3{distance, -distance, 2.0 * distance}, " color rgb <1, 1, 1> }\n");
  write_point(text, "light_source { ", centre + vec3{-distance, -2.0 * distance, 0.0},
              " color rgb <0.4, 0.4, 0.4> shadowless }\n\n");
}

}  // namespace

status_code write_pov_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  if (status_code st = note_write_losses(obj, {"POV", false, false})) return st;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  text_writer& text = out.stream;
  text.text("// Persistence Of Vision raytracer file\n\n");
  if (core_settings.pov_scene) write_scene(text, obj);
  std::vector<vec3> corners;
  std::vector<std::uint32_t> tris;
  for (const poly* p = obj->poly; p; p = p->next) write_poly(text, p, corners, tris);
  text.ch('\n');
  return finish_output(out);
}
