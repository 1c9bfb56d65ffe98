// The mesh files of a run: the format a path's extension or a --type option
// names, reading a file into the (otherwise empty) object list, and writing
// the list's objects to one file, to one file per object ("%n" in the path
// is the object's name) or, with --object, just the one named.
#pragma once
#include <optional>
#include <string>

#include "tool/tool_arguments.h"

// A name usable as part of a file name: folder separators of this system
// become '_', an empty name "object".
std::string file_name_part(const char* name);
// The pattern with every "%n" replaced by file_name_part(name).
std::string with_name(const std::string& pattern, const char* name);

// "nff, 3d, geo, plg, pov, obj, stl, ply", for help texts.
const char* tool_format_names();

// The format of `path` by its extension, or the one `option` names when it
// was given; a usage error when there is none or it cannot be read (or
// written, for `writing`).
int chosen_format(const std::string& path, const tool_arguments& a, const char* option, bool writing);

// Every object of the file into the object list, each without undo, the
// last current. A tool_failure with the reader's status when it refuses;
// nothing of the file is left then. A reader that stops at an error after
// complete objects (NFF) fails the same way, unless --keep-going was given:
// then those objects stay, the reader's lines and the failure go to stderr
// at once as "gimblet-tool COMMAND: ..." and the failure is returned. The
// run goes on with the kept objects but must end with exit status 1.
std::optional<tool_failure> read_objects(const std::string& path, int type, const tool_arguments& a,
                                         const char* command);
// "gimblet-tool COMMAND: WHAT: MESSAGE (error N); REASON" on stderr.
void report_failure(const char* command, const tool_failure& f);
// The failure's status in words, naming the failed file's own format.
std::string failure_text(const tool_failure& f);
// The first "Line N: what" (or "Line N." with the report on the next line)
// among a reader's messages: true with the number and what it says.
bool reader_line_of(const std::string& messages, long& line, std::string& detail);

// Writes the list's objects to `out` in format `type`: all of them when the
// format holds several; else the one named by --object; else one file per
// object when `out` holds "%n"; else the only object. A usage error when
// that does not decide it, a tool_failure with the writer's status when it
// fails (the target is never left half written).
void write_objects(const std::string& out, int type, const tool_arguments& a);
