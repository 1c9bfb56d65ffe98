// The options file: "gim.ini" (read only) or "gim.opt" (read and written),
// one key and value per line, and the colour text used for ui_color values.
// Where the files are looked for and saved: app/file_places.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/status.h"
#include "toolkit/color.h"

// Reads the first options file that opens into settings and remembers its
// path. 1002 when none opens (settings untouched); unknown keys and bad
// remembered values get a pop-up, a bad scale a console line once the
// console opens (file_places).
status_code read_options();
// Writes the 36 keyed settings, then the remembered lines (recent files,
// window places: app/remembered_options.h), to "gim.opt" where the options
// were read from (or into the config folder, made when missing). 1002 when it cannot be
// created, 1003 when writing fails; the previous file is then left as it was.
status_code write_options();
// The "scale" the options file gives (0 for auto, also when there is no file
// or no good value), read quietly: the Qt layer fixes its factor before the
// program proper starts and reads the whole file.
int16_t scale_in_options_file();

// Colour text of c: pens as "0x000000%02x", others byte by byte from the lowest.
void format_color_text(ui_color c, char* out, size_t size);
// Reads a colour value as the options file writes or hand-edits it.
ui_color parse_color_text(const char* text);
