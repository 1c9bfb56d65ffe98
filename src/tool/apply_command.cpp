// gimblet-tool apply: one mesh operation on every object of a file, the
// result written to another. Operations run as the editor's do on the
// current object with nothing selected, so they act on the whole object.
#include <string>
#include <vector>

#include "model/journal.h"
#include "model/object.h"
#include "operations/cleanup.h"
#include "operations/dual.h"
#include "operations/extrude.h"
#include "operations/flip_swap.h"
#include "operations/poly_split.h"
#include "operations/reshape.h"
#include "operations/spin.h"
#include "operations/stellate.h"
#include "operations/tesselate.h"
#include "tool/progress_bar.h"
#include "tool/tool_commands.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace {

// Runs one named mesh operation over every object read from IN and writes the result to OUT. Each
// entry of the operations table gives a name, an operand count, a usage form, the operation's own
// options and a runner. operation_named picks the entry and checks the operand count and the
// options. run_apply reads the file, and apply_to_each makes each object current in turn and calls
// the runner with the operands between the name and IN; the objects are then written. Runners
// parse their operands, may throw usage_error, and return a status; a nonzero status stops the
// loop with a tool_failure.
const char* const help_text =
    "Usage: gimblet-tool apply OPERATION [ARGUMENT]... IN -o OUT [OPTION]...\n"
    "Runs the operation on every object of IN and writes the result to OUT\n"
    "(formats by extension, or --in-type and --type; several objects as for\n"
    "convert). The arguments are those of the operation's requester:\n\n"
    "  tesselate F           each triangle and quad into F*F (F 2 to 20)\n"
    "  stellate HEIGHT       a pyramid on each poly; --direction normal|radial\n"
    "                        (radial), --from face|mean: height from the face's\n"
    "                        own distance or the mean radius (face)\n"
    "  extrude DISTANCE      polys pushed out with walls; --direction\n"
    "                        depth|radial|flat (depth), --walls all|outline|open\n"
    "                        (outline), --axis x|y|z the depth axis (y)\n"
    "  spin TURNS STEPS      edges swept about an axis; --axis x|y|z (z)\n"
    "  merge                 merge close vertices; --distance D (0.000001),\n"
    "                        --connected: also those sharing a poly or line,\n"
    "                        --pairwise: compare every pair, not by grid\n"
    "  redundant             remove polys that repeat another\n"
    "  orient                turn every poly to face away from the origin\n"
    "  centre                move the centre (vertex average) to the origin\n"
    "  spherize              every vertex onto the sphere of the mean radius\n"
    "  flip x|y|z            mirror along an axis; --about origin|centre (origin)\n"
    "  swap xy|xz|yz         exchange two coordinates; --about origin|centre\n"
    "  split-quads           each quad into two triangles\n"
    "  triangulate           each poly that is not flat into triangles\n"
    "  dual                  the dual object, named dual_NAME, in place of each\n\n"
    "  -o OUT            the file to write (required)\n"
    "  --type FORMAT     write OUT as FORMAT; --in-type FORMAT: read IN as FORMAT\n"
    "  --object NAME     write only the object NAME\n"
    "  --keep-going      when reading IN stops at an error after complete objects,\n"
    "                    still work on and write those (the exit status stays 1)\n"
    "  --rings N, --segments N  classic NFF spheres and cones: rings from pole\n"
    "                    to pole (2 to 256, 8 unless given) and segments around\n"
    "                    (3 to 256, 16 unless given)\n"
    "  --scene           a POV file also gets a camera and lights\n"
    "  -v, --verbose     the core's messages on stderr\n"
    "  --max-vertices N  the most vertex slots an object may take (20 to 65535;\n"
    "                    65535 unless given)\n\n"
    "Exit status 0 on success, 1 when IN cannot be read whole, the operation fails\n"
    "(for instance the result would pass the vertex limit) or OUT cannot be\n"
    "written (the status code and message on stderr), 2 for a usage error.\n";

using operands = std::vector<std::string>;

// One operation. count is the number of operands between the operation's name and IN, so its
// command line has count + 2 operands. options lists the entries of operation_options this
// operation accepts, and run gets the parsed arguments and those count operands.
struct operation_entry {
  const char* name;
  int count;                        // operands before IN
  const char* form;                 // for usage errors
  std::vector<const char*> options;  // the operation's own options
  status_code (*run)(const tool_arguments& a, const operands& v);
};

// The position of the letter in x, y, z, so x gives 0 and z gives 2; run_flip adds 1 to it, while
// extrude and spin pass it as it is.
int axis_of(const std::string& text, const char* field) { return choice_operand(text, field, {"x", "y", "z"}); }

// Both spellings of centre sit after origin in the list, so either selects about_center; without
// --about the default is origin.
int about_of(const tool_arguments& a) {
  return choice_operand(a.value("--about", "origin"), "--about", {"origin", "centre", "center"}) ? about_center
                                                                                                   : about_origin;
}

// A raw operation in its own undo bracket, which also brings the poly
// normals up to date.
template <typename F>
status_code bracketed(F operation) {
  // The object is fetched once so the object that opened the bracket also closes it; end_operation
  // runs whatever status the operation returns, but not if the operation throws.
  object* obj = object_list.current_object;
  begin_operation(obj);
  const status_code st = operation();
  end_operation(obj);
  return st;
}

status_code run_tesselate(const tool_arguments&, const operands& v) {
  const long f = count_operand(v[0], "F");
  // F is range-checked before the narrowing cast, so the int passed on stays within min_frequency
  // to max_frequency; F of 3 turns each triangle into 9.
  if (f < min_frequency || f > max_frequency) throw usage_error{"F must be 2 to 20, not " + v[0]};
  return tesselate_command(static_cast<int>(f));
}

status_code run_stellate(const tool_arguments& a, const operands& v) {
  const double height = number_operand(v[0], "HEIGHT");
  // Both choices are positions in their lists, so radial gives 1 and mean gives 1; stellate_polys
  // takes from before direction.
  const int direction = choice_operand(a.value("--direction", "radial"), "--direction", {"normal", "radial"});
  const int from = choice_operand(a.value("--from", "face"), "--from", {"face", "mean"});
  return bracketed([&] { return stellate_polys(height, from, direction); });
}

status_code run_extrude(const tool_arguments& a, const operands& v) {
  const double distance = number_operand(v[0], "DISTANCE");
  // The core numbers directions from 1: depth 1, radial 2, flat 3.
  const int direction = 1 + choice_operand(a.value("--direction", "depth"), "--direction", {"depth", "radial", "flat"});
  // Walls count down from the list order: all 2, outline 1, open 0.
  const int walls = 2 - choice_operand(a.value("--walls", "outline"), "--walls", {"all", "outline", "open"});
  // Without --axis the depth axis comes from startup_depth_axis instead of a parsed letter.
  const int axis = a.has("--axis") ? axis_of(a.value("--axis"), "--axis") : startup_depth_axis;
  return bracketed([&] { return extrude_polys(distance, direction, walls, axis); });
}

status_code run_spin(const tool_arguments& a, const operands& v) {
  const double turns = number_operand(v[0], "TURNS");
  const long steps = count_operand(v[1], "STEPS");
  // STEPS of 0 or below is rejected here; the long is then narrowed to int32_t for spin_edges.
  if (steps < 1) throw usage_error{"STEPS must be at least 1"};
  const int axis = a.has("--axis") ? axis_of(a.value("--axis"), "--axis") : startup_vertical_axis;
  return bracketed([&] { return spin_edges(axis, turns, static_cast<int32_t>(steps)); });
}

status_code run_merge(const tool_arguments& a, const operands&) {
  // Without --distance the default is 1e-06; zero passes, and only negatives are refused.
  const double distance = a.has("--distance") ? number_operand(a.value("--distance"), "--distance") : 1e-06;
  if (distance < 0) throw usage_error{"--distance must not be negative"};
  // The choices are set before merging. The third argument is the inverse of --pairwise, and
  // merge_vertices gets 0 for pairwise and 1 otherwise, so both calls agree on the mode.
  set_merge_choices(distance, a.has("--connected"), !a.has("--pairwise"));
  merge_vertices(a.has("--pairwise") ? 0 : 1);
  return st_ok;
}

status_code run_flip(const tool_arguments& a, const operands& v) {
  // Flip codes are 1 to 3 by axis: x 1, y 2, z 3.
  flip_swap_command(1 + axis_of(v[0], "AXIS"), about_of(a));
  return st_ok;
}

status_code run_swap(const tool_arguments& a, const operands& v) {
  // Swap codes follow the flips: xy 4, xz 5, yz 6, so both go through flip_swap_command.
  flip_swap_command(4 + choice_operand(v[0], "AXES", {"xy", "xz", "yz"}), about_of(a));
  return st_ok;
}

// Adapts a core operation that returns nothing to the runner signature; nothing reports failure
// here, so the status is always st_ok.
template <void (*operation)()>
status_code plain(const tool_arguments&, const operands&) {
  operation();
  return st_ok;
}

// The same as plain, for operations that return an int; the returned value is discarded and the
// status is always st_ok.
template <int (*operation)()>
status_code counted(const tool_arguments&, const operands&) {
  operation();
  return st_ok;
}

// make_dual reports through its status argument, which starts as st_ok, so a value it leaves
// untouched means success.
status_code run_dual(const tool_arguments&, const operands&) {
  status_code st = st_ok;
  make_dual(&st);
  return st;
}

// Names must be unique, since lookup takes the first match; centre and center are two entries for
// the same operation. An option that only some operations take must also be listed in
// operation_options, or other operations will accept it unchecked.
const operation_entry operations[] = {
    {"tesselate", 1, "tesselate F", {}, run_tesselate},
    {"stellate", 1, "stellate HEIGHT", {"--direction", "--from"}, run_stellate},
    {"extrude", 1, "extrude DISTANCE", {"--direction", "--walls", "--axis"}, run_extrude},
    {"spin", 2, "spin TURNS STEPS", {"--axis"}, run_spin},
    {"merge", 0, "merge", {"--distance", "--connected", "--pairwise"}, run_merge},
    {"redundant", 0, "redundant", {}, plain<remove_redundant_polys>},
    {"orient", 0, "orient", {}, plain<orient_polys>},
    {"centre", 0, "centre", {}, plain<center_object>},
    {"center", 0, "center", {}, plain<center_object>},
    {"spherize", 0, "spherize", {}, plain<spherize_object>},
    {"flip", 1, "flip x|y|z", {"--about"}, run_flip},
    {"swap", 1, "swap xy|xz|yz", {"--about"}, run_swap},
    {"split-quads", 0, "split-quads", {}, counted<split_quads>},
    {"triangulate", 0, "triangulate", {}, counted<triangulate_nonplanar>},
    {"dual", 0, "dual", {}, run_dual},
};

// The options only some operations take.
const char* const operation_options[] = {"--direction", "--from",      "--walls",    "--axis",
                                         "--distance",  "--connected", "--pairwise", "--about"};

const operation_entry& operation_named(const tool_arguments& a) {
  if (a.operands.empty()) throw usage_error{"which operation? the form is: gimblet-tool apply OPERATION ... IN -o OUT"};
  for (const operation_entry& op : operations) {
    if (a.operands[0] != op.name) continue;
    if (a.operands.size() != static_cast<size_t>(op.count) + 2)
      throw usage_error{std::string("the form is: gimblet-tool apply ") + op.form + " IN -o OUT"};
    for (const char* option : operation_options) {
      bool own = false;
      // Compared as strings, since the two lists hold separate char pointers.
      for (const char* o : op.options) own |= std::string(o) == option;
      if (a.has(option) && !own) throw usage_error{std::string(option) + " is not an option of " + op.name};
    }
    return op;
  }
  throw usage_error{"unknown operation '" + a.operands[0] + "'"};
}

void apply_to_each(const operation_entry& op, const tool_arguments& a) {
  // The operands between the operation's name and IN, for example 1 and 12 for spin 1 12 in.nff;
  // the runners index these from 0.
  const operands values(a.operands.begin() + 1, a.operands.end() - 1);
  std::vector<object*> objects;
  // The list is copied first because dual adds its dual_NAME objects while the loop runs. Walking
  // the live list would reach those, and the copy keeps the originals for deleting afterwards.
  for (object* obj = object_list.first_object; obj; obj = obj->next) objects.push_back(obj);
  for (size_t i = 0; i < objects.size(); ++i) {
    const double n = static_cast<double>(objects.size());
    // The operation takes progress 0.1 to 0.9, split evenly; with 4 objects, object 0 gets 0.1 to
    // 0.3 and object 3 gets 0.7 to 0.9.
    progress_part(0.1 + 0.8 * static_cast<double>(i) / n, 0.1 + 0.8 * static_cast<double>(i + 1) / n);
    set_current_object(objects[i]);
    begin_core_step();
    // The first failing object stops the whole command: the objects after it are not touched and
    // nothing is written.
    if (status_code st = op.run(a, values))
      throw tool_failure{st, std::string("cannot ") + op.name + " object '" + objects[i]->name + "'", ""};
  }
  // The duals stand in for their objects.
  if (std::string(op.name) == "dual") {
    // Every original is deleted, so only the duals are written; when none was made the list ends
    // empty, and that is reported as st_nothing_in_file.
    for (object* obj : objects) delete_object(obj);
    if (object_list.object_count == 0) throw tool_failure{st_nothing_in_file, "no object has polys to make a dual of", ""};
  }
}

// The operation is checked before -o, so a bad operation name is reported first. Both formats are
// chosen before reading, so a format usage error comes before any file work.
int run_apply(const tool_arguments& a) {
  const operation_entry& op = operation_named(a);
  if (!a.has("-o")) throw usage_error{"no output file: add -o OUT"};
  const std::string& in = a.operands.back();
  const std::string out = a.value("-o");
  const int in_type = chosen_format(in, a, "--in-type", false);
  const int out_type = chosen_format(out, a, "--type", true);
  progress_begin(std::string(op.name) + " " + in);
  begin_core_step();
  progress_part(0.0, 0.1);
  // whole is false when read_objects reports that reading stopped after complete objects; the
  // operation and the write still run, and the exit status becomes 1.
  const bool whole = !read_objects(in, in_type, a, "apply");
  apply_to_each(op, a);
  begin_core_step();
  progress_part(0.9, 1.0);
  write_objects(out, out_type, a);
  return whole ? 0 : 1;
}

}  // namespace

// The first list holds options read with a value, such as -o, and the second holds flags only
// tested for presence, such as --connected.
const tool_command apply_command = {
    "apply",
    "run a mesh operation on every object of a file",
    help_text,
    {"-o", "--type", "--in-type", "--object", "--direction", "--from", "--walls", "--axis", "--distance", "--about",
     "--rings", "--segments"},
    {"--connected", "--pairwise", "--keep-going", "--scene"},
    run_apply};
