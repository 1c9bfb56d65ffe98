// gimblet-tool convert: one mesh file to another format, both chosen by
// extension unless named.
#include <string>

#include "tool/progress_bar.h"
#include "tool/tool_commands.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace {

// Reads one mesh file and writes its objects to another, with each format chosen from the file's
// name or from --in-type and --type. run_convert requires exactly two operands, settles both
// formats before touching any file, then reads and writes as the two halves of the progress bar.
const char* const help_text =
    "Usage: gimblet-tool convert [OPTION]... IN OUT\n"
    "Reads IN and writes its objects to OUT, each format chosen by the file's\n"
    "extension: .nff .3d .geo .plg .obj .stl .ply, and .pov (written only).\n"
    "NFF and OBJ hold several objects; for the other formats name one object\n"
    "with --object, or write one file per object with %n (the object's name)\n"
    "in OUT. OUT is replaced only when the whole file was written.\n\n"
    "  --type FORMAT     write OUT as FORMAT (nff, 3d, geo, plg, pov, obj, stl, ply)\n"
    "  --in-type FORMAT  read IN as FORMAT\n"
    "  --object NAME     write only the object NAME\n"
    "  --keep-going      when reading IN stops at an error after complete objects,\n"
    "                    still write those objects (the exit status stays 1)\n"
    "  --rings N         classic NFF spheres: N rings from pole to pole (2 to\n"
    "                    256; 8 unless given)\n"
    "  --segments N      classic NFF spheres and cones: N segments around (3 to\n"
    "                    256; 16 unless given)\n"
    "  --scene           a POV file also gets a camera and lights looking at the\n"
    "                    object, so povray renders it as it is\n"
    "  -v, --verbose     the readers' and writers' messages on stderr\n"
    "  --max-vertices N  the most vertex slots an object may take (20 to 65535;\n"
    "                    65535 unless given)\n\n"
    "Exit status 0 on success, 1 when IN cannot be read whole or OUT written\n"
    "(the status code and message on stderr), 2 for a usage error.\n";

int run_convert(const tool_arguments& a) {
  expect_operands(a, 2, 2, "gimblet-tool convert IN OUT");
  const std::string& in = a.operands[0];
  const std::string& out = a.operands[1];
  const int in_type = chosen_format(in, a, "--in-type", false);
  // Both formats are settled before reading, so a bad extension or --type fails as a usage error
  // without IN being read.
  const int out_type = chosen_format(out, a, "--type", true);
  progress_begin("converting " + in);
  begin_core_step();
  progress_part(0.0, 0.5);
  // whole is false when reading stopped after complete objects; those are still written and the
  // exit status is 1.
  const bool whole = !read_objects(in, in_type, a, "convert");
  progress_part(0.5, 1.0);
  begin_core_step();
  write_objects(out, out_type, a);
  return whole ? 0 : 1;
}

}  // namespace

// Value options in the first list, flags in the second; -o is absent because OUT is an operand
// here.
const tool_command convert_command = {
    "convert", "convert a mesh file to another format", help_text, {"--type", "--in-type", "--object", "--rings", "--segments"},
    {"--keep-going", "--scene"},
    run_convert};
