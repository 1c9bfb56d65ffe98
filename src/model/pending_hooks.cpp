// Stand-ins for the view, app, operations and format functions the model
// calls, until their owners provide the real ones. Delete each definition as
// its owner's lands; delete the file when it is empty.
#include "formats/load_save.h"

void set_load_status(status_code) {}
