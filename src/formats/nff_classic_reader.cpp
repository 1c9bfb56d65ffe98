// The classic NFF reader: the ray-tracing scene dialect without an "nff"
// magic word, told by its first entry. Polygons ("p", "pp") become polys,
// spheres ("s") globes and cones ("c") open cones or cylinders of the
// tessellation in core_settings; every poly takes the colour of the fill
// ("f") before it. The viewpoint, lights and background have no place in a
// model and are ignored with one console line. The whole file is staged
// first and becomes one object named after the file, so a refusal leaves
// nothing behind.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "formats/load_save.h"
#include "formats/mesh_staging.h"
#include "formats/nff_format.h"
#include "model/core_settings.h"
#include "model/feedback.h"

namespace {

struct word {
  std::string_view text;
  long line;
};

// Blank-separated words with their line numbers; "#" starts a comment that
// runs to the line's end.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::vector<word> split_words(const std::string& text) {
  std::vector<word> words;
  long line = 1;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      ++line, ++i;
    } else if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (is_blank(c)) {
      ++i;
    } else {
      // Any other byte, a NUL too, is part of a word: a word is never empty.
      size_t start = i;
      while (i < text.size() && text[i] != '\n' && text[i] != '#' && !is_blank(text[i])) ++i;
      words.push_back({std::string_view(text).substr(start, i - start), line});
    }
  }
  return words;
}

// A word as a message shows it: control bytes (a NUL too) as '?'.
std::string shown(std::string_view w) {
  std::string text(w);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = '?';
  return text;
}

bool is_entry(std::string_view w) {
  return w == "v" || w == "b" || w == "l" || w == "f" || w == "c" || w == "s" || w == "p" || w == "pp";
}

struct classic_reading {
  std::vector<word> words;
  size_t at = 0;
  staged_mesh mesh;
  rgb color = staged_default_color;
  long viewpoints = 0, lights = 0, backgrounds = 0;
  status_code refusal = st_ok;

  long line() const { return at < words.size() ? words[at].line : words.empty() ? 1 : words.back().line; }

  bool refuse(const std::string& message) {
    refusal = refuse_at_line(st_nff_problem, line(), message.c_str());
    return false;
  }

  // The next word as a finite number; false with a refusal naming `what`.
  bool number(double& value, const char* what) {
    if (at >= words.size()) return refuse(std::string(what) + " missing at the end of the file");
    if (!parse_real_word(std::string(words[at].text), value))
      return refuse(std::string(what) + " expected, not '" + shown(words[at].text) + "'");
    ++at;
    return true;
  }

  bool point(vec3& p, const char* what) { return number(p.x, what) && number(p.y, what) && number(p.z, what); }

  // Words left on the line of the word before: optional values this reader
  // has no use for (a fill's surface values, a light's colour).
  void skip_rest_of_line() {
    if (at == 0) return;
    long here = words[at - 1].line;
    while (at < words.size() && words[at].line == here) ++at;
  }

  staged_object& object() { return mesh.objects.back(); }

  int add_point(vec3 p) {
    mesh.points.push_back(p);
    object().own_points.push_back(static_cast<int>(mesh.points.size() - 1));
    return static_cast<int>(mesh.points.size() - 1);
  }

  void add_poly(std::vector<int> corners) { object().polys.push_back({std::move(corners), color}); }
};

// "v" and the lines of the view that follow it: from, at, up (three numbers
// each), angle, hither (one), resolution (two).
bool read_viewpoint(classic_reading& r) {
  ++r.viewpoints;
  static const std::pair<std::string_view, int> fields[] = {{"from", 3},  {"at", 3},     {"up", 3},
                                                            {"angle", 1}, {"hither", 1}, {"resolution", 2}};
  for (;;) {
    if (r.at >= r.words.size()) return true;
    auto field = std::find_if(std::begin(fields), std::end(fields),
                              [&](const auto& f) { return f.first == r.words[r.at].text; });
    if (field == std::end(fields)) return true;
    ++r.at;
    double ignored;
    for (int i = 0; i < field->second; ++i)
      if (!r.number(ignored, "a viewpoint number")) return false;
  }
}

bool read_fill(classic_reading& r) {
  double c[3];
  for (double& v : c)
    if (!r.number(v, "a fill colour")) return false;
  auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  r.color = rgb{byte(c[0]), byte(c[1]), byte(c[2])};
  r.skip_rest_of_line();
  return true;
}

// "p N" and N points, or "pp N" and N points each with a normal (not kept).
bool read_polygon(classic_reading& r, bool with_normals) {
  double count;
  if (!r.number(count, "a polygon's corner count")) return false;
  if (count < 3 || count != std::floor(count) || count > 1e7) {
    --r.at;
    return r.refuse("a polygon needs a whole number of at least 3 corners");
  }
  std::vector<int> corners;
  for (long i = 0; i < static_cast<long>(count); ++i) {
    vec3 p, normal;
    if (!r.point(p, "a polygon corner coordinate")) return false;
    if (with_normals && !r.point(normal, "a polygon corner normal")) return false;
    corners.push_back(r.add_point(p));
  }
  r.add_poly(std::move(corners));
  return true;
}

// Two unit vectors square to each other and to the axis d (unit length).
void square_to(vec3 d, vec3& u, vec3& v) {
  vec3 other = std::fabs(d.x) < 0.9 ? vec3{1, 0, 0} : vec3{0, 1, 0};
  u = cross(d, other);
  u = u / std::sqrt(dot(u, u));
  v = cross(d, u);
}

// A ring of points about `centre` in the plane of u and v; one point when
// the radius is 0.
std::vector<int> add_ring(classic_reading& r, vec3 centre, vec3 u, vec3 v, double radius, int segments) {
  if (radius == 0.0) return std::vector<int>(segments, r.add_point(centre));
  std::vector<int> ring;
  for (int j = 0; j < segments; ++j) {
    double a = 2.0 * M_PI * j / segments;
    ring.push_back(r.add_point(centre + u * (radius * std::cos(a)) + v * (radius * std::sin(a))));
  }
  return ring;
}

// Polys between two rings of points (lower first), facing out; a ring of one
// point gives triangles.
void add_band(classic_reading& r, const std::vector<int>& lower, const std::vector<int>& upper) {
  size_t n = lower.size();
  for (size_t j = 0; j < n; ++j) {
    size_t k = (j + 1) % n;
    std::vector<int> corners{lower[j], lower[k], upper[k], upper[j]};
    if (upper[j] == upper[k]) corners.pop_back();
    else if (lower[j] == lower[k]) corners.erase(corners.begin());
    r.add_poly(std::move(corners));
  }
}

// "s": centre and radius; a globe of core_settings' rings and segments.
bool read_sphere(classic_reading& r) {
  vec3 centre;
  double radius;
  if (!r.point(centre, "a sphere's centre coordinate") || !r.number(radius, "a sphere's radius")) return false;
  radius = std::fabs(radius);
  if (radius == 0.0) return r.refuse("a sphere needs a radius");
  const int rings = std::max<int>(core_settings.nff_rings, 2), segments = std::max<int>(core_settings.nff_segments, 3);
  std::vector<int> below = add_ring(r, centre - vec3{0, 0, radius}, {1, 0, 0}, {0, 1, 0}, 0.0, segments);
  for (int k = 1; k <= rings; ++k) {
    double a = M_PI * k / rings;
    vec3 ring_centre = centre - vec3{0, 0, radius * std::cos(a)};
    std::vector<int> ring = add_ring(r, ring_centre, {1, 0, 0}, {0, 1, 0}, k == rings ? 0.0 : radius * std::sin(a),
                                     segments);
    add_band(r, below, ring);
    below = std::move(ring);
  }
  return true;
}

// "c": base point and radius, apex point and radius; an open cone or
// cylinder (classic NFF cones have no caps) of core_settings' segments.
bool read_cone(classic_reading& r) {
  vec3 base, apex;
  double base_radius, apex_radius;
  if (!r.point(base, "a cone's base coordinate") || !r.number(base_radius, "a cone's base radius") ||
      !r.point(apex, "a cone's apex coordinate") || !r.number(apex_radius, "a cone's apex radius"))
    return false;
  vec3 axis = apex - base;
  double length = std::sqrt(dot(axis, axis));
  base_radius = std::fabs(base_radius), apex_radius = std::fabs(apex_radius);
  if (length == 0.0 || (base_radius == 0.0 && apex_radius == 0.0))
    return r.refuse("a cone needs two different ends and a radius");
  vec3 u, v;
  square_to(axis / length, u, v);
  const int segments = std::max<int>(core_settings.nff_segments, 3);
  add_band(r, add_ring(r, base, u, v, base_radius, segments), add_ring(r, apex, u, v, apex_radius, segments));
  return true;
}

bool read_entry(classic_reading& r) {
  std::string_view w = r.words[r.at].text;
  if (!is_entry(w)) return r.refuse("'" + shown(w) + "' is no classic NFF entry (v, b, l, f, c, s, p or pp)");
  ++r.at;
  vec3 ignored;
  if (w == "v") return read_viewpoint(r);
  if (w == "b") return ++r.backgrounds, r.point(ignored, "a background colour");
  if (w == "l") {
    ++r.lights;
    if (!r.point(ignored, "a light's position")) return false;
    r.skip_rest_of_line();
    return true;
  }
  if (w == "f") return read_fill(r);
  if (w == "s") return read_sphere(r);
  if (w == "c") return read_cone(r);
  return read_polygon(r, w == "pp");
}

// "viewpoint, 2 lights and background"
std::string scene_parts(const classic_reading& r) {
  std::vector<std::string> parts;
  if (r.viewpoints) parts.push_back("viewpoint");
  if (r.lights) parts.push_back(std::to_string(r.lights) + (r.lights == 1 ? " light" : " lights"));
  if (r.backgrounds) parts.push_back("background");
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return text;
}

}  // namespace

bool is_classic_nff_file(const char* path) {
  std::string text;
  if (read_whole_text(path, text) != st_ok) return false;
  text.resize(std::min<size_t>(text.size(), 4096));
  // A first word cut by the end of the piece is still told apart: no entry is longer.
  std::vector<word> words = split_words(text);
  return !words.empty() && is_entry(words[0].text);
}

object* read_classic_nff_file(const char* path) {
  std::string text;
  if (status_code st = read_whole_text(path, text)) {
    set_load_status(st);
    return nullptr;
  }
  classic_reading r;
  r.words = split_words(text);
  if (r.words.empty() || !is_entry(r.words[0].text)) {
    set_load_status(r.words.empty() ? st_nothing_in_file : st_not_nff);
    return nullptr;
  }
  r.mesh.objects.push_back({file_stem(path), {}, {}, {}});
  while (r.at < r.words.size())
    if (!read_entry(r)) {
      set_load_status(r.refusal);
      return nullptr;
    }
  if (std::string parts = scene_parts(r); !parts.empty())
    console_printf("Classic NFF scene: %s ignored (a model holds no camera or lighting).\n", parts.c_str());
  return build_staged_mesh(r.mesh);
}
