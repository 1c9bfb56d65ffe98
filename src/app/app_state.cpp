// The program's run flag.
#include "app/app_state.h"

app_record app;

void reset_app_state() { app = app_record{}; }
