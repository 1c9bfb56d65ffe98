// gimblet-tool generate: one solid of the Create menu, made with the
// numbers its requester asks for, written to a file.
#include <cstring>
#include <string>

#include "generators/globe.h"
#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "tool/progress_bar.h"
#include "tool/tool_commands.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace {

// Builds one solid of a named kind into a fresh object and writes it. run_generate checks the
// output and the kind-specific options, then creates the object. generate_kind parses the operands
// for the kind and calls its generator. A refused value becomes a usage error carrying the core's
// messages, and other failures become a tool_failure. Polyhedra are matched by table position, the
// other kinds by name.
const char* const help_text =
    "Usage: gimblet-tool generate KIND ARGUMENT... -o OUT [OPTION]...\n"
    "Makes one solid, centred on the origin with its axis along Y, and writes\n"
    "it to OUT (format by extension, or --type). The arguments are those of\n"
    "the Create menu's requesters (sizes are numbers from 0 up):\n\n"
    "  tetrahedron SIZE, octahedron SIZE, cube SIZE, icosahedron SIZE,\n"
    "  dodecahedron SIZE, rhombic-dodecahedron SIZE, cuboctahedron SIZE\n"
    "                    SIZE is the edge length (--radius: the radius)\n"
    "  globe RADIUS RINGS SEGMENTS        rings at least 2, segments at least 3\n"
    "  torus MAJOR MINOR POINTS RINGS     tube points and rings at least 3\n"
    "  cylinder RADIUS HEIGHT SEGMENTS    segments at least 3\n"
    "  cone RADIUS HEIGHT SEGMENTS        segments at least 3\n"
    "  box WIDTH HEIGHT DEPTH\n\n"
    "  -o OUT            the file to write (required)\n"
    "  --type FORMAT     write OUT as FORMAT (nff, 3d, geo, plg, pov, obj, stl, ply)\n"
    "  --radius          polyhedra: SIZE is the circumscribed radius\n"
    "  --caps KIND       cylinder and cone ends: flat (one polygon, the default),\n"
    "                    fan (triangles about a centre vertex) or none\n"
    "  --scene           a POV file also gets a camera and lights looking at the\n"
    "                    object, so povray renders it as it is\n"
    "  -v, --verbose     the generator's and writer's messages on stderr\n"
    "  --max-vertices N  the most vertex slots an object may take (20 to 65535;\n"
    "                    65535 unless given)\n\n"
    "Exit status 0 on success, 1 when the solid cannot be made or written (the\n"
    "status code and message on stderr), 2 for a usage error or a value the\n"
    "generator refuses.\n";

// Each name's position is the solid type passed to generate_polyhedron, so the order must follow
// the core's numbering; polyhedron_of looks only at the first solid_type_count entries.
const char* const polyhedron_kinds[] = {"tetrahedron",  "octahedron",           "cube",         "icosahedron",
                                        "dodecahedron", "rhombic-dodecahedron", "cuboctahedron"};

// Gives the table position, or -1 for a kind that is no polyhedron; both generate_kind and the
// --radius check rely on that -1.
int polyhedron_of(const std::string& kind) {
  for (int type = 0; type < solid_type_count; ++type)
    if (kind == polyhedron_kinds[type]) return type;
  return -1;
}

// Sizes, as the requesters' fields take them: numbers from 0 up.
double size_operand(const std::string& text, const char* field) {
  const double v = number_operand(text, field);
  // Zero passes and only negatives are refused; -1 for RADIUS gives "RADIUS must not be negative,
  // not -1".
  if (v < 0) throw usage_error{std::string(field) + " must not be negative, not " + text};
  return v;
}

cap_kind caps_of(const tool_arguments& a) {
  // flat gives caps_polygon and fan gives caps_fan; none, the only other choice, reaches default
  // and gives caps_off.
  switch (choice_operand(a.value("--caps", "flat"), "--caps", {"flat", "fan", "none"})) {
    case 0: return caps_polygon;
    case 1: return caps_fan;
    default: return caps_off;
  }
}

// The operands after KIND, checked for their count.
const std::vector<std::string>& values_for(const tool_arguments& a, size_t count, const char* form) {
  // KIND is operand 0, so count arguments need count + 1 operands, and callers read values from
  // index 1; globe 2 8 16 has four operands, with v[1] the radius.
  if (a.operands.size() != count + 1)
    throw usage_error{std::string("generate ") + a.operands[0] + " takes " + std::to_string(count) +
                      " arguments: " + form};
  return a.operands;
}

status_code generate_kind(const tool_arguments& a) {
  const std::string& kind = a.operands[0];
  // Polyhedra are tried first, so a polyhedron name never reaches the named kinds below.
  if (const int type = polyhedron_of(kind); type >= 0) {
    const auto& v = values_for(a, 1, "SIZE");
    return generate_polyhedron(type, size_operand(v[1], "SIZE"), a.has("--radius") ? size_radius : size_edge);
  }
  if (kind == "globe") {
    const auto& v = values_for(a, 3, "RADIUS RINGS SEGMENTS");
    // RINGS and SEGMENTS are only parsed as counts here, with no bound checked; a value the
    // generator will not take comes back as gen_refused.
    return generate_globe(size_operand(v[1], "RADIUS"), count_operand(v[2], "RINGS"),
                          count_operand(v[3], "SEGMENTS"));
  }
  if (kind == "torus") {
    const auto& v = values_for(a, 4, "MAJOR MINOR POINTS RINGS");
    return generate_torus(size_operand(v[1], "MAJOR"), size_operand(v[2], "MINOR"),
                          count_operand(v[3], "POINTS"), count_operand(v[4], "RINGS"));
  }
  if (kind == "cylinder" || kind == "cone") {
    const auto& v = values_for(a, 3, "RADIUS HEIGHT SEGMENTS");
    const double radius = size_operand(v[1], "RADIUS"), height = size_operand(v[2], "HEIGHT");
    const long segments = count_operand(v[3], "SEGMENTS");
    // The same three operands serve both kinds; only the generator called differs.
    return kind == "cone" ? generate_cone(radius, height, segments, caps_of(a))
                          : generate_cylinder(radius, height, segments, caps_of(a));
  }
  if (kind == "box") {
    const auto& v = values_for(a, 3, "WIDTH HEIGHT DEPTH");
    return generate_box(size_operand(v[1], "WIDTH"), size_operand(v[2], "HEIGHT"),
                        size_operand(v[3], "DEPTH"));
  }
  throw usage_error{"unknown kind '" + kind + "'"};
}

int run_generate(const tool_arguments& a) {
  if (a.operands.empty()) throw usage_error{"which solid? the form is: gimblet-tool generate KIND ARGUMENT... -o OUT"};
  if (!a.has("-o")) throw usage_error{"no output file: add -o OUT"};
  const std::string out = a.value("-o");
  const int out_type = chosen_format(out, a, "--type", true);
  // Kind-specific options are checked before the object is made, so a misplaced --caps or --radius
  // creates nothing.
  if (a.has("--caps") && a.operands[0] != "cylinder" && a.operands[0] != "cone")
    throw usage_error{"--caps is for a cylinder or a cone"};
  if (a.has("--radius") && polyhedron_of(a.operands[0]) < 0) throw usage_error{"--radius is for a polyhedron"};
  if (!new_tool_object(a.operands[0].c_str(), 20)) throw tool_failure{st_out_of_memory, "cannot make an object", ""};
  begin_core_step();
  progress_begin("generating " + a.operands[0]);
  progress_part(0.0, 0.8);
  const status_code st = generate_kind(a);
  // A refused value becomes a usage error, exit status 2, worded by the core's messages for this
  // step. Trailing newlines and spaces and leading spaces are trimmed, so " text \n" gives "text".
  if (st == gen_refused) {
    std::string why = step_messages();
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    while (!why.empty() && why.front() == ' ') why.erase(0, 1);
    throw usage_error{why.empty() ? "a value was refused" : why};
  }
  // A cancelled generation is reported as st_out_of_memory; any other failing status is passed on
  // as it is.
  if (st != st_ok) throw tool_failure{st == gen_cancelled ? status_code{st_out_of_memory} : st, "cannot make the " + a.operands[0], ""};
  begin_core_step();
  progress_part(0.8, 1.0);
  // The return is always 0, so a failed write cannot come back through it.
  write_objects(out, out_type, a);
  return 0;
}

}  // namespace

// --caps takes a value; --radius is a flag.
const tool_command generate_command = {"generate",
                                       "make a solid of the Create menu and write it",
                                       help_text,
                                       {"-o", "--type", "--caps"},
                                       {"--radius", "--scene"},
                                       run_generate};
