// Stand-ins for functions of the options file until its owner's work is
// merged. Delete each definition as the real one lands; delete the file when
// it is empty.
#include "app/options_file.h"
#include "app/options_requesters.h"

status_code read_options() { return st_cant_open; }
status_code write_options() { return 0; }
void open_disp_options() {}
void open_more_options() {}
