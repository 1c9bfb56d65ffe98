// The solid picture: every vertex is projected once per picture, polys are
// shaded once and split into triangles, and triangles that reach past the
// picture are clipped to it first, so the rasteriser only sees corners inside
// (its fixed-point products then stay within 64 bits at any zoom).
#include "scene/scene_render.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/object.h"
#include "model/poly_triangles.h"

namespace {

constexpr double half_field = 15.0 * M_PI / 180.0;  // half the field of view
constexpr double ambient = 0.3, diffuse = 0.7, back_dim = 0.55;
// Toward the light in the eye's frame: above, to the left, behind the eye.
constexpr vec3 light_direction{-0.4 / 1.0049876, 0.6 / 1.0049876, -0.7 / 1.0049876};
// Lines, edges and marks sit this much nearer than the faces they lie on, so
// they win the tie.
constexpr double overlay_bias = depth_far / 1024.0;
constexpr uint32_t edge_pixel = 0xff000000, mark_pixel = 0xffffff00;

struct eye_space {
  scene_frame frame;
  vec3 eye;
  double focal = 1.0, cx = 0.0, cy = 0.0;
  double inv_near = 1.0, inv_far = 0.5;  // 1 / distance of the sphere's near and far sides
};

struct projected {
  double x = 0.0, y = 0.0, d = 0.0;  // picture pixels (centre of pixel i at i + 0.5), depth 0..depth_far
};

bool object_bounds(std::span<const object* const> objects, vec3& low, vec3& high) {
  bool any = false;
  for (const object* obj : objects)
    for (int i = 0; obj && i < obj->vertices; ++i) {
      const vec3 p = obj->vertex[i].position;
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
      low = any ? vec3{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)} : p;
      high = any ? vec3{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)} : p;
      any = true;
    }
  return any;
}

eye_space place_eye(std::span<const object* const> objects, const scene_view& view, int width, int height) {
  vec3 low, high;
  object_bounds(objects, low, high);
  const vec3 centre = (low + high) * 0.5;
  double radius = std::sqrt(dot(high - centre, high - centre));
  if (!(radius > 0.0) || !std::isfinite(radius)) radius = 1.0;
  eye_space s;
  s.frame = view_frame(view);
  const double distance = radius / std::sin(half_field);
  s.eye = centre - s.frame.f * distance;
  const double zoom = std::clamp(view.zoom, scene_zoom_min, scene_zoom_max);
  s.focal = zoom * 0.5 * std::min(width, height) / std::tan(half_field);
  s.cx = width * 0.5;
  s.cy = height * 0.5;
  s.inv_near = 1.0 / (distance - radius);
  s.inv_far = 1.0 / (distance + radius);
  return s;
}

// Depth is affine in 1 / distance, hence linear across the picture.
projected project(const eye_space& s, vec3 p) {
  const vec3 q = p - s.eye;
  const double xc = dot(q, s.frame.h), yc = dot(q, s.frame.v), zc = std::max(dot(q, s.frame.f), 1e-300);
  projected r;
  r.x = s.cx + s.focal * xc / zc;
  r.y = s.cy - s.focal * yc / zc;
  r.d = depth_far * (s.inv_near - 1.0 / zc) / (s.inv_near - s.inv_far);
  return r;
}

depth_point to_point(const projected& p, double bias = 0.0) {
  constexpr double scale = 1 << depth_subpixel_bits;
  depth_point d;
  d.x = static_cast<int32_t>(std::lround(p.x * scale));
  d.y = static_cast<int32_t>(std::lround(p.y * scale));
  d.z = static_cast<uint32_t>(std::clamp(std::lround(p.d - bias), 0L, static_cast<long>(depth_far)));
  return d;
}

projected mix(const projected& a, const projected& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.d + (b.d - a.d) * t};
}

// Keeps the part of `poly` where side(p) >= 0 (side linear across the picture).
template <class side_fn>
void clip_against(std::vector<projected>& poly, std::vector<projected>& out, side_fn side) {
  out.clear();
  for (size_t i = 0; i < poly.size(); ++i) {
    const projected& a = poly[i];
    const projected& b = poly[(i + 1) % poly.size()];
    const double sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    if ((sa >= 0) != (sb >= 0)) out.push_back(mix(a, b, sa / (sa - sb)));
  }
  poly.swap(out);
}

void draw_clipped(depth_picture& pic, const projected& a, const projected& b, const projected& c, uint32_t pixel) {
  const double right = pic.width + 1.0, bottom = pic.height + 1.0;
  std::vector<projected> poly{a, b, c}, spare;
  clip_against(poly, spare, [](const projected& p) { return p.x + 1.0; });
  clip_against(poly, spare, [right](const projected& p) { return right - p.x; });
  clip_against(poly, spare, [](const projected& p) { return p.y + 1.0; });
  clip_against(poly, spare, [bottom](const projected& p) { return bottom - p.y; });
  for (size_t i = 2; i < poly.size(); ++i)
    depth_triangle(pic, to_point(poly[0]), to_point(poly[i - 1]), to_point(poly[i]), pixel);
}

// A vertex at an infinite or undefined place (or so far off that its
// projection overflows) draws nothing of what it is part of.
bool finite(const projected& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.d); }

bool inside_picture(const depth_picture& pic, const projected& p) {
  return p.x >= -1.0 && p.y >= -1.0 && p.x <= pic.width + 1.0 && p.y <= pic.height + 1.0;
}

void draw_triangle(depth_picture& pic, const projected& a, const projected& b, const projected& c, uint32_t pixel) {
  if (!finite(a) || !finite(b) || !finite(c)) return;
  if (inside_picture(pic, a) && inside_picture(pic, b) && inside_picture(pic, c))
    depth_triangle(pic, to_point(a), to_point(b), to_point(c), pixel);
  else
    draw_clipped(pic, a, b, c, pixel);
}

uint32_t shaded_pixel(rgb c, int shade) {
  const auto part = [shade](int v) { return static_cast<uint32_t>((v * shade + 127) / 255); };
  return 0xff000000u | part(c.red) << 16 | part(c.green) << 8 | part(c.blue);
}

uint32_t plain_pixel(rgb c) { return 0xff000000u | uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue; }

struct object_picture {
  const eye_space& eye;
  const scene_view& view;
  depth_picture& pic;
  std::vector<projected> at;  // by vertex slot
  std::vector<vec3> corners;
  std::vector<uint32_t> triangles;
};

// The poly's own normal, or when its first corners coincide (a quad with
// two corners on a globe's pole) the sum over all its edges (Newell's).
vec3 face_normal(const poly* p) {
  if (dot(p->normal, p->normal) > 0.0) return p->normal;
  vec3 n;
  for (int i = 0; i < p->n; ++i) {
    const vec3 a = p->vertices[i]->position, b = p->vertices[(i + 1) % p->n]->position;
    n = n + vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
  }
  return n;
}

void draw_poly(object_picture& o, const object* obj, const poly* p) {
  const vec3 normal = face_normal(p);
  const bool back = dot(normal, o.eye.eye - p->center) < 0.0;
  if (back && !(p->flags & pf_both_sides)) return;
  const scene_frame& fr = o.eye.frame;
  vec3 n{dot(normal, fr.h), dot(normal, fr.v), dot(normal, fr.f)};
  if (back) n = vec3{} - n;
  const uint32_t pixel = shaded_pixel(p->color, face_shade(n, back));
  const auto corner = [&](uint32_t k) -> const projected& { return o.at[vertex_slot(obj, p->vertices[k])]; };
  if (p->n == 3) {
    draw_triangle(o.pic, corner(0), corner(1), corner(2), pixel);
    return;
  }
  // Concave polys too: the ear clipper splits in the poly's own plane (a fan
  // when the corners do not make a simple polygon).
  o.corners.clear();
  for (int k = 0; k < p->n; ++k) o.corners.push_back(p->vertices[k]->position);
  triangulate_poly(o.corners, o.triangles);
  for (size_t t = 0; t + 2 < o.triangles.size(); t += 3)
    draw_triangle(o.pic, corner(o.triangles[t]), corner(o.triangles[t + 1]), corner(o.triangles[t + 2]), pixel);
}

bool drawable(const poly* p) {
  if ((p->flags & pf_hidden) || p->n < 3) return false;
  for (int i = 0; i < p->n; ++i)
    if (!p->vertices[i]) return false;
  return true;
}

// Lines and overlays stay inside the picture's guard band so the line's
// integer steps stay small.
void draw_edge(depth_picture& pic, const projected& a, const projected& b, uint32_t pixel, double bias) {
  if (!finite(a) || !finite(b)) return;
  std::vector<projected> seg{a, b};
  if (!inside_picture(pic, a) || !inside_picture(pic, b)) {
    const double right = pic.width + 1.0, bottom = pic.height + 1.0;
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x + 1.0, right - a.x, a.y + 1.0, bottom - a.y};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0.0) {
        if (q[i] < 0.0) return;
        continue;
      }
      const double r = q[i] / p[i];
      if (p[i] < 0.0) t0 = std::max(t0, r);
      else t1 = std::min(t1, r);
    }
    if (t0 > t1) return;
    seg = {mix(a, b, t0), mix(a, b, t1)};
  }
  depth_line(pic, to_point(seg[0], bias), to_point(seg[1], bias), pixel);
}

void draw_object(object_picture& o, const object* obj) {
  o.at.resize(obj->vertices);
  for (int i = 0; i < obj->vertices; ++i) o.at[i] = project(o.eye, obj->vertex[i].position);
  for (const poly* p = obj->poly; p; p = p->next)
    if (drawable(p)) draw_poly(o, obj, p);
  for (const line* l = obj->line; l; l = l->next)
    if (!(l->flags & lf_hidden) && l->a && l->b)
      draw_edge(o.pic, o.at[vertex_slot(obj, l->a)], o.at[vertex_slot(obj, l->b)], plain_pixel(l->color), overlay_bias);
  if (o.view.wireframe)
    for (const poly* p = obj->poly; p; p = p->next) {
      if (!drawable(p)) continue;
      for (int k = 0; k < p->n; ++k)
        draw_edge(o.pic, o.at[vertex_slot(obj, p->vertices[k])], o.at[vertex_slot(obj, p->vertices[(k + 1) % p->n])],
                  edge_pixel, overlay_bias);
    }
  if (o.view.mark_selected)
    for (int i = 0; i < obj->vertices; ++i) {
      const vertex& v = obj->vertex[i];
      if (!(v.flags & vf_selected) || (v.flags & vf_hidden) || !inside_picture(o.pic, o.at[i])) continue;
      const depth_point d = to_point(o.at[i], overlay_bias);
      depth_square(o.pic, d.x >> depth_subpixel_bits, d.y >> depth_subpixel_bits, 1, d.z, mark_pixel);
    }
}

}  // namespace

int face_shade(vec3 n, bool back) {
  const double length = std::sqrt(dot(n, n));
  const double lit = length > 0.0 ? std::max(0.0, dot(n, light_direction) / length) : 0.0;
  const double shade = (ambient + diffuse * lit) * (back ? back_dim : 1.0);
  return static_cast<int>(std::lround(255.0 * shade));
}

void render_scene(std::span<const object* const> objects, const scene_view& view, int width, int height,
                  depth_picture& pic) {
  depth_clear(pic, width, height, view.background);
  if (pic.width == 0 || pic.height == 0) return;
  const eye_space eye = place_eye(objects, view, pic.width, pic.height);
  object_picture o{eye, view, pic, {}, {}, {}};
  for (const object* obj : objects)
    if (obj && obj->vertices > 0) draw_object(o, obj);
}
